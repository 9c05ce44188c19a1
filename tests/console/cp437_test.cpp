// The code page 437 table and its stand-ins for terminals without Unicode.
#include "console/cp437.h"

#include <gtest/gtest.h>

TEST(Cp437, KnownCodesGiveTheirUnicodeForms) {
    struct Case {
        std::uint8_t code;
        char32_t unicode;
    };
    const Case cases[] = {
        {177, U'\u2592'}, {219, U'\u2588'}, {196, U'\u2500'}, {205, U'\u2550'}, {201, U'\u2554'}, {1, U'\u263A'},
        {32, U' '},       {'A', U'A'},      {127, U'\u2302'}, {31, U'\u25BC'},  {130, U'\u00E9'}, {254, U'\u25A0'},
    };
    // The cast to int makes a failure print the code as a number; a std::uint8_t would be streamed
    // as a character.
    for (const Case& c : cases) EXPECT_EQ(Cp437ToUnicode(c.code), c.unicode) << "code " << int(c.code);
}

// The loop starts at 1 because U+0000 must give -1, so code 0 cannot come back through this pair.
TEST(Cp437, EveryCodeComesBackFromItsUnicodeForm) {
    // A duplicate or a slip in the table shows up as a code that maps back
    // to another one.
    for (int code = 1; code < 256; ++code)
        EXPECT_EQ(Cp437FromUnicode(Cp437ToUnicode(static_cast<std::uint8_t>(code))), code) << "code " << code;
    EXPECT_EQ(Cp437FromUnicode(U'\u20AC'), -1);  // the euro sign is not in the code page
    EXPECT_EQ(Cp437FromUnicode(U'\0'), -1);
}

TEST(Cp437, AsciiStandInsArePrintableAndReadable) {
    for (int code = 0; code < 256; ++code) {
        char ascii = Cp437ToAscii(static_cast<std::uint8_t>(code));
        EXPECT_GE(ascii, 32) << "code " << code;
        EXPECT_LE(ascii, 126) << "code " << code;
    }
    struct Case {
        std::uint8_t code;
        char ascii;
    };
    const Case cases[] = {
        {'A', 'A'}, {'~', '~'}, {219, '#'}, {220, '#'}, {223, '#'}, {196, '-'}, {205, '='},
        {179, '|'}, {186, '|'}, {201, '+'}, {217, '+'}, {130, 'e'}, {0, ' '},   {255, ' '},
    };
    for (const Case& c : cases) EXPECT_EQ(Cp437ToAscii(c.code), c.ascii) << "code " << int(c.code);
}

TEST(Cp437, BoxDrawingHasLineGlyphsAndLettersHaveNone) {
    struct Case {
        std::uint8_t code;
        LineGlyph glyph;
    };
    const Case cases[] = {
        {196, LineGlyph::HLine},    {205, LineGlyph::HLine},    {179, LineGlyph::VLine},    {186, LineGlyph::VLine},
        {201, LineGlyph::ULCorner}, {187, LineGlyph::URCorner}, {200, LineGlyph::LLCorner}, {188, LineGlyph::LRCorner},
        {218, LineGlyph::ULCorner}, {217, LineGlyph::LRCorner}, {195, LineGlyph::LTee},     {180, LineGlyph::RTee},
        {194, LineGlyph::TTee},     {193, LineGlyph::BTee},     {197, LineGlyph::Plus},     {219, LineGlyph::Block},
        {177, LineGlyph::Board},    {'A', LineGlyph::None},     {' ', LineGlyph::None},     {220, LineGlyph::None},
    };
    for (const Case& c : cases) EXPECT_EQ(Cp437LineGlyph(c.code), c.glyph) << "code " << int(c.code);
}
