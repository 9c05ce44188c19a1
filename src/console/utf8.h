// UTF-8: encoding one character, and decoding the first character of some
// bytes in a way that picks up again right after a byte that is not UTF-8.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

inline void AppendUtf8(std::string& out, char32_t ch) {
    if (ch < 0x80) {
        out.push_back(static_cast<char>(ch));
    } else if (ch < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (ch >> 6)));
        out.push_back(static_cast<char>(0x80 | (ch & 0x3F)));
    } else if (ch < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (ch >> 12)));
        out.push_back(static_cast<char>(0x80 | ((ch >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (ch & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (ch >> 18)));
        out.push_back(static_cast<char>(0x80 | ((ch >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((ch >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (ch & 0x3F)));
    }
}

enum class Utf8Status {
    Character,   // `ch` is the first character, `length` bytes long
    Invalid,     // the first byte starts no character: drop it (`length` 1), go on with the next
    Incomplete,  // the bytes end inside a character that may still be completed
};

struct Utf8Decoded {
    Utf8Status status = Utf8Status::Invalid;
    char32_t ch = 0;
    std::size_t length = 1;
};

// The first character of `bytes`. Overlong forms, surrogates and values
// past U+10FFFF are invalid; a sequence broken by a byte that does not
// continue it is invalid at its first byte only, so the byte that broke it
// starts the next character.
inline Utf8Decoded DecodeUtf8(std::string_view bytes) {
    Utf8Decoded out;
    if (bytes.empty()) {
        out.status = Utf8Status::Incomplete;
        out.length = 0;
        return out;
    }
    auto lead = static_cast<std::uint8_t>(bytes[0]);
    if (lead < 0x80) return {Utf8Status::Character, lead, 1};
    std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
    if (length == 0 || lead > 0xF4 || lead == 0xC0 || lead == 0xC1) return out;
    // The range the second byte must fall in, which rules out the overlong
    // forms, the surrogates and what lies past U+10FFFF.
    std::uint8_t low = lead == 0xE0 ? 0xA0 : lead == 0xF0 ? 0x90 : 0x80;
    std::uint8_t high = lead == 0xED ? 0x9F : lead == 0xF4 ? 0x8F : 0xBF;
    char32_t ch = lead & (length == 2 ? 0x1Fu : length == 3 ? 0x0Fu : 0x07u);
    for (std::size_t k = 1; k < length; ++k) {
        if (k >= bytes.size()) {
            out.status = Utf8Status::Incomplete;
            out.length = 0;
            return out;
        }
        auto next = static_cast<std::uint8_t>(bytes[k]);
        if (next < (k == 1 ? low : 0x80) || next > (k == 1 ? high : 0xBF)) return out;
        ch = (ch << 6) | (next & 0x3Fu);
    }
    return {Utf8Status::Character, ch, length};
}
