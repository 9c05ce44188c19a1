// Reading keys from the terminal's bytes with ncurses' key table.
#include "platform/terminal/key_bytes.h"

KeyBytes::KeyBytes(Lookup lookupKey) : lookup(lookupKey) {
    char one[2] = {0, 0};
    for (int byte = 1; byte < 256; ++byte) {
        one[0] = static_cast<char>(byte);
        alone[byte] = lookup(one);
        starts[byte] = alone[byte] != 0;
    }
}

void KeyBytes::Take(std::string_view bytes, std::vector<CursesKey>& ready) {
    if (held.empty()) {
        // The common case, a typed character or a key of one byte (the
        // delete key): no byte begins a longer key.
        bool plain = true;
        for (char c : bytes) plain = plain && alone[static_cast<unsigned char>(c)] >= 0;
        if (plain) {
            for (char c : bytes) {
                auto byte = static_cast<unsigned char>(c);
                if (alone[byte] > 0) ready.push_back(CursesKey{true, static_cast<unsigned>(alone[byte])});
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
        if (!starts[first]) {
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
            int found = alone[first];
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
