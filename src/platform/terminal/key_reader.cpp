// Bytes to device keys, with the waits for keys whose bytes come apart.
#include "platform/terminal/key_reader.h"

#include <cwchar>

#include "console/utf8.h"

namespace {
constexpr unsigned kEscape = 27;
// An Esc alone is Esc this long after it came, unless ESCDELAY is shorter:
// longer than the gaps of a slow link between a key's first bytes, short
// enough that the key still acts at once to the player.
constexpr std::chrono::milliseconds kLoneEscapeWait{100};

bool IsIntroducer(unsigned code) { return code == '[' || code == 'O'; }
// A parameter or intermediate byte of a control sequence: more is to come.
bool IsSequenceMiddle(unsigned code) { return code >= 0x20 && code <= 0x3F; }
}  // namespace

KeyReader::Waits KeyReader::WaitsFor(int escDelayMs) {
    std::chrono::milliseconds sequence{escDelayMs < 0 ? 0 : escDelayMs};
    return Waits{sequence < kLoneEscapeWait ? sequence : kLoneEscapeWait, sequence};
}

KeyReader::KeyReader(KeyBytes::Lookup lookup, bool utf8Locale, Waits keyWaits)
    : keyBytes(lookup), utf8(utf8Locale), waits(keyWaits) {}

bool KeyReader::Take(std::string_view bytes, std::deque<DeviceKey>& keys) {
    if (bytes.empty()) return false;
    ready.clear();
    keyBytes.Take(bytes, ready);
    if (StandAlone()) {
        // Nothing waits and no key needs another: decoded as they came.
        bool resized = false;
        decodedKeys.clear();
        DecodeKeys(ready, resized, decodedKeys);
        for (const DeviceKey& key : decodedKeys) keys.push_back(key);
        return resized;
    }
    for (const CursesKey& key : ready) {
        if (key.functionKey) {
            partial.clear();  // a character cut short by a key is no character
            typed.push_back(key);
        } else {
            TakeByte(static_cast<unsigned char>(key.code));
        }
    }
    // A sequence the key table does not know, cut where the bytes ended,
    // waits for its rest like one the table knows.
    return Decode(UnfinishedSequenceStart(), keys);
}

bool KeyReader::GiveUp(std::deque<DeviceKey>& keys) {
    ready.clear();
    keyBytes.GiveUpWaiting(ready);
    for (const CursesKey& key : ready) {
        if (key.functionKey) {
            partial.clear();
            typed.push_back(key);
        } else {
            TakeByte(static_cast<unsigned char>(key.code));
        }
    }
    return Decode(typed.size(), keys);
}

// Whether the keys just read are whole by themselves, with nothing read
// before them still waiting: named keys, and in a UTF-8 locale characters of
// one byte other than Esc (which may begin a sequence).
bool KeyReader::StandAlone() const {
    if (!utf8 || !typed.empty() || !partial.empty() || keyBytes.Waiting()) return false;
    for (const CursesKey& key : ready)
        if (!key.functionKey && (key.code >= 0x80 || key.code == kEscape)) return false;
    return true;
}

bool KeyReader::Waiting() const { return keyBytes.Waiting() || !typed.empty(); }

KeyReader::Clock::time_point KeyReader::WaitEnds() const {
    return lastByte + (Introduced() ? waits.sequence : waits.lone);
}

// Whether what waits begins with Esc and [ or O, counting the keys held
// here and the bytes the key table still holds.
bool KeyReader::Introduced() const {
    unsigned first[2] = {0, 0};
    std::size_t have = 0;
    for (std::size_t i = 0; i < typed.size() && have < 2; ++i) {
        if (typed[i].functionKey) return false;
        first[have++] = typed[i].code;
    }
    for (char c : keyBytes.Held()) {
        if (have == 2) break;
        first[have++] = static_cast<unsigned char>(c);
    }
    return have == 2 && first[0] == kEscape && IsIntroducer(first[1]);
}

// A character's bytes become the character, so that a byte that is not
// UTF-8 is dropped alone and the characters after it arrive. A character
// cut at the end of what has come waits for the rest.
void KeyReader::TakeByte(unsigned char byte) {
    if (!utf8) {
        wint_t ch = btowc(byte);
        if (ch != WEOF) typed.push_back(CursesKey{false, static_cast<unsigned>(ch)});
        return;
    }
    if (byte < 0x80 && partial.empty()) {
        typed.push_back(CursesKey{false, byte});
        return;
    }
    partial.push_back(static_cast<char>(byte));
    for (;;) {
        Utf8Decoded decoded = DecodeUtf8(partial);
        if (decoded.status == Utf8Status::Incomplete) return;
        if (decoded.status == Utf8Status::Character)
            typed.push_back(CursesKey{false, static_cast<unsigned>(decoded.ch)});
        partial.erase(0, decoded.length);
    }
}

// Where an escape sequence begins that the keys so far leave unfinished
// (Esc and an introducer, then only parameters and intermediates), or the
// number of keys when none is.
std::size_t KeyReader::UnfinishedSequenceStart() const {
    for (std::size_t i = typed.size(); i-- > 0;) {
        const CursesKey& key = typed[i];
        if (key.functionKey) break;
        if (key.code == kEscape) {
            if (i + 1 >= typed.size()) return i;  // an Esc at the very end
            const CursesKey& next = typed[i + 1];
            if (next.functionKey || !IsIntroducer(next.code)) break;
            for (std::size_t k = i + 2; k < typed.size(); ++k)
                if (typed[k].functionKey || !(next.code == '[' && IsSequenceMiddle(typed[k].code))) return typed.size();
            return i;
        }
        if (!IsSequenceMiddle(key.code) && !IsIntroducer(key.code)) break;
    }
    return typed.size();
}

// The first `count` keys read, decoded together, to the game's queue.
bool KeyReader::Decode(std::size_t count, std::deque<DeviceKey>& keys) {
    if (count == 0) return false;
    bool resized = false;
    decoding.assign(typed.begin(), typed.begin() + static_cast<std::ptrdiff_t>(count));
    typed.erase(typed.begin(), typed.begin() + static_cast<std::ptrdiff_t>(count));
    decodedKeys.clear();
    DecodeKeys(decoding, resized, decodedKeys);
    for (const DeviceKey& key : decodedKeys) keys.push_back(key);
    return resized;
}
