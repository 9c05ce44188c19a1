// Reading keys from the terminal's bytes with ncurses' key table.
#include "platform/terminal/key_bytes.h"

KeyBytes::KeyBytes(Lookup lookupKey) : lookup(lookupKey) {}

// Asked of the table the first time the byte comes, not for every byte at
// the start.
int KeyBytes::Alone(unsigned char byte) {
    if (!asked[byte]) {
        const char one[2] = {static_cast<char>(byte), 0};
        alone[byte] = byte != 0 ? lookup(one) : 0;
        asked[byte] = true;
    }
    return alone[byte];
}

bool KeyBytes::Starts(unsigned char byte) { return Alone(byte) != 0; }

void KeyBytes::Take(std::string_view bytes, std::vector<CursesKey>& ready) {
    if (held.empty()) {
        // The common case, a typed character or a key of one byte (the
        // delete key): no byte begins a longer key.
        bool plain = true;
        for (char c : bytes) plain = plain && Alone(static_cast<unsigned char>(c)) >= 0;
        if (plain) {
            for (char c : bytes) {
                auto byte = static_cast<unsigned char>(c);
                if (Alone(byte) > 0) ready.push_back(CursesKey{true, static_cast<unsigned>(Alone(byte))});
                else ready.push_back(CursesKey{false, byte});
            }
            return;
        }
    }
    held.append(bytes);
    Scan(ready, false);
}

void KeyBytes::GiveUpWaiting(std::vector<CursesKey>& ready) { Scan(ready, true); }

// From the front of `held`: the longest string the table binds to a key at
// each place, or the byte there. A string cut off by the end of what came
// stays held (only the last string can be cut), unless this is the `last`
// look, when its first byte is taken as a byte and the rest read again.
void KeyBytes::Scan(std::vector<CursesKey>& ready, bool last) {
    std::size_t at = 0;
    while (at < held.size()) {
        unsigned char first = static_cast<unsigned char>(held[at]);
        if (!Starts(first)) {
            ready.push_back(CursesKey{false, first});
            ++at;
            continue;
        }
        int code = 0;
        std::size_t length = 0;
        bool cut = false;
        for (std::size_t end = at + 1;; ++end) {
            if (end > held.size()) {
                cut = true;
                break;
            }
            if (held[end - 1] == '\0') break;  // no key's string holds a NUL
            int found = Alone(first);
            if (end > at + 1) {
                probe.assign(held, at, end - at);
                found = lookup(probe.c_str());
            }
            if (found > 0) {
                code = found;
                length = end - at;
                break;
            }
            if (found == 0) break;
        }
        if (cut && !last) break;
        if (code > 0) {
            ready.push_back(CursesKey{true, static_cast<unsigned>(code)});
            at += length;
        } else {
            ready.push_back(CursesKey{false, first});
            ++at;
        }
    }
    held.erase(0, at);
}
