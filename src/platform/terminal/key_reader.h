// The terminal's bytes as the device keys the console reads: the key
// table's strings become named keys (KeyBytes), the other bytes characters
// (UTF-8 or the locale's own), and what came together is decoded together
// (DecodeKeys), so that an escape sequence the table does not know is read
// as one key. The one place where bytes become keys; the host only reads
// the bytes, waits as long as this says, and hands the keys to the game.
//
// A key's bytes may come apart (a slow link, a serial line, ssh over a busy
// network). Once the introducer of a sequence has come (Esc and [ or O),
// the rest is waited for as long as ncurses' ESCDELAY says; an Esc alone
// waits only a moment before it is Esc, so that it still acts promptly.
#pragma once

#include <chrono>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "console/host.h"
#include "platform/terminal/key_bytes.h"
#include "platform/terminal/keys.h"

class KeyReader {
public:
    using Clock = std::chrono::steady_clock;

    struct Waits {
        // An Esc (or another key's first byte) alone, before it is taken as it is.
        std::chrono::milliseconds lone;
        // The rest of a sequence whose introducer has come, after each byte of it.
        std::chrono::milliseconds sequence;
    };
    // The waits for ncurses' ESCDELAY (in milliseconds): the sequence's is
    // ESCDELAY, the lone Esc's the shorter of ESCDELAY and a moment.
    static Waits WaitsFor(int escDelayMs);

    // `utf8`: the locale's characters are UTF-8 (else single bytes of the
    // locale's own set).
    KeyReader(KeyBytes::Lookup lookup, bool utf8, Waits waits);

    // Bytes that came from the terminal: the keys they complete are
    // appended to `keys`. True when one of them was a resize. When they
    // leave a key unfinished (Waiting), Arrived tells when they came.
    bool Take(std::string_view bytes, std::deque<DeviceKey>& keys);
    // The bytes taken last came at `now`: the wait for the rest of a key
    // counts from then. (So the clock is read only when a key waits.)
    void Arrived(Clock::time_point now) { lastByte = now; }
    // Take, with the bytes' time given at once.
    bool Take(std::string_view bytes, Clock::time_point now, std::deque<DeviceKey>& keys) {
        bool resized = Take(bytes, keys);
        Arrived(now);
        return resized;
    }

    // Whether bytes wait for the rest of a key, and how long they may.
    bool Waiting() const;
    Clock::time_point WaitEnds() const;

    // The wait ran out, or the input ended: what waited is taken as it
    // came. True when a resize came with it.
    bool GiveUp(std::deque<DeviceKey>& keys);

private:
    bool StandAlone() const;
    void TakeByte(unsigned char byte);
    std::size_t UnfinishedSequenceStart() const;
    bool Decode(std::size_t count, std::deque<DeviceKey>& keys);
    bool Introduced() const;

    KeyBytes keyBytes;
    bool utf8;
    Waits waits;
    Clock::time_point lastByte{};
    std::vector<CursesKey> ready;     // kept, so that a key allocates little
    std::vector<CursesKey> typed;     // keys read, not yet decoded (an unfinished sequence at the end)
    std::vector<CursesKey> decoding;  // the keys being decoded, kept like `ready`
    std::vector<DeviceKey> decodedKeys;
    std::string partial;  // the first bytes of a character still coming
};
