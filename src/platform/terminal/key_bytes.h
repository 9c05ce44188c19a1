// The terminal's bytes as keys, read the way ncurses' keypad reads them but
// without its wgetch: the byte strings its key table binds to keys become
// those keys, every other byte stays a byte. A string that has begun and
// may still become a key waits for the rest; when no more comes in time,
// its bytes are taken as they are.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/terminal/keys.h"

class KeyBytes {
public:
    // What the key table says of a byte string: the key's code (a KEY_
    // constant or one ncurses made for an extended capability), -1 where
    // it is the start of longer ones, 0 where it is no key.
    using Lookup = int (*)(const char* bytes);

    explicit KeyBytes(Lookup lookup);

    // Takes bytes that came and gives, in order, the keys complete so far:
    // named keys as codes, other bytes with functionKey false and the byte
    // as the code.
    void Take(std::string_view bytes, std::vector<CursesKey>& ready);
    // Whether the last bytes are the start of a key that waits for the rest.
    bool Waiting() const { return !held.empty(); }
    // The bytes that wait, from the first.
    std::string_view Held() const { return held; }
    // No more came in time: the waiting bytes as they are, and what follows
    // them read again.
    void GiveUpWaiting(std::vector<CursesKey>& ready);

private:
    void Scan(std::vector<CursesKey>& ready, bool last);
    int Alone(unsigned char byte);
    bool Starts(unsigned char byte);

    Lookup lookup;
    // What the table says of each byte alone, once asked (Lookup's answer).
    int alone[256] = {};
    bool asked[256] = {};
    std::string held;   // bytes not yet given
    std::string probe;  // kept, so that a lookup allocates nothing
};
