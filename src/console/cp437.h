// Code page 437 and the terminal: the byte-to-Unicode table, the way back
// for typed characters, and the plain ASCII and line-drawing stand-ins used
// when the terminal's locale is not UTF-8.
#pragma once

#include <cstdint>

// The Unicode character shown for a code page 437 byte. Codes 1..31 and 127
// give their graphic forms (smileys, arrows, the house) as the PC screen
// showed them; 0 shows as a blank.
char32_t Cp437ToUnicode(std::uint8_t code);

// The code page 437 byte for a Unicode character, or -1 if it has none.
// Never gives 0.
int Cp437FromUnicode(char32_t ch);

// A printable ASCII character (32..126) that stands in for a code page 437
// byte: the letter without its accent, '#' for blocks, '-', '|', '+' for
// lines and corners.
char Cp437ToAscii(std::uint8_t code);

// The terminal's alternate-character-set glyph that best stands in for a
// code page 437 byte when Unicode cannot be used. Double lines fall back to
// single ones.
enum class LineGlyph {
    None,
    HLine,
    VLine,
    ULCorner,
    URCorner,
    LLCorner,
    LRCorner,
    LTee,
    RTee,
    TTee,
    BTee,
    Plus,
    Board,  // the light and medium shades
    Block,  // full block and the dark shade
    Bullet,
    Degree,
    PlusMinus,
    LessEqual,
    GreaterEqual,
    Pi,
    Sterling,
    UArrow,
    DArrow,
    LArrow,
    RArrow,
};
LineGlyph Cp437LineGlyph(std::uint8_t code);
