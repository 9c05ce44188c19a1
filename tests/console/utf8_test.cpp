// Decoding the first character of some bytes: valid forms, and what a byte
// that is not UTF-8 costs (itself alone).
#include "console/utf8.h"

#include <gtest/gtest.h>

#include <string>

TEST(Utf8, FirstCharacterOfBytes) {
    const struct {
        const char* bytes;
        Utf8Status status;
        char32_t ch;
        std::size_t length;
    } cases[] = {
        {"a", Utf8Status::Character, U'a', 1},
        {"\xC3\xA9x", Utf8Status::Character, U'\u00e9', 2},
        {"\xE2\x96\x84", Utf8Status::Character, U'\u2584', 3},
        {"\xF0\x9F\x98\x80", Utf8Status::Character, U'\U0001F600', 4},
        {"\xFF"
         "c",
         Utf8Status::Invalid, 0, 1},
        {"\xB9"
         "c",
         Utf8Status::Invalid, 0, 1},  // a continuation byte first
        {"\xC3"
         "c",
         Utf8Status::Invalid, 0, 1},  // broken by a byte that does not continue it
        {"\xE2\x82"
         "c",
         Utf8Status::Invalid, 0, 1},
        {"\xC0\xAF", Utf8Status::Invalid, 0, 1},          // overlong /
        {"\xE0\x80\xAF", Utf8Status::Invalid, 0, 1},      // overlong /
        {"\xED\xA0\x80", Utf8Status::Invalid, 0, 1},      // a surrogate
        {"\xF4\x90\x80\x80", Utf8Status::Invalid, 0, 1},  // past U+10FFFF
        {"\xC3", Utf8Status::Incomplete, 0, 0},
        {"\xF0\x9F\x98", Utf8Status::Incomplete, 0, 0},
        {"", Utf8Status::Incomplete, 0, 0},
    };
    for (const auto& c : cases) {
        Utf8Decoded got = DecodeUtf8(c.bytes);
        EXPECT_EQ(got.status, c.status) << c.bytes;
        EXPECT_EQ(got.length, c.length) << c.bytes;
        if (c.status == Utf8Status::Character) { EXPECT_EQ(got.ch, c.ch) << c.bytes; }
    }
}

TEST(Utf8, EncodingDecodesBack) {
    for (char32_t ch :
         {U'\u0041', U'\u00e9', U'\u07ff', U'\u0800', U'\u2584', U'\uffff', U'\U00010000', U'\U0010ffff'}) {
        std::string bytes;
        AppendUtf8(bytes, ch);
        Utf8Decoded got = DecodeUtf8(bytes);
        EXPECT_EQ(got.status, Utf8Status::Character);
        EXPECT_EQ(got.ch, ch);
        EXPECT_EQ(got.length, bytes.size());
    }
}
