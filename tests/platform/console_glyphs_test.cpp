// The glyphs drawn with a console font that lacks some of the code page's
// characters: the half blocks of Debian's console fonts, lines and shades.
#include "platform/terminal/cell_look.h"

#include <gtest/gtest.h>

#include <string>
#include <unordered_set>

namespace {
// A font map like that of the Lat15 and Terminus console fonts: ASCII, the
// full block and the shades, single and double lines; no half blocks.
const std::unordered_set<char32_t> kNoHalfBlocks = {
    U'\u2588', U'\u2591', U'\u2592', U'\u2593', U'\u2500', U'\u2502', U'\u250C', U'\u2510', U'\u2514',
    U'\u2518', U'\u2550', U'\u2551', U'\u2554', U'\u2557', U'\u255A', U'\u255D', U'\u00E9',
};
// A font with only single lines and ASCII.
const std::unordered_set<char32_t> kSingleLinesOnly = {U'\u2500', U'\u2502', U'\u250C', U'\u2510'};
}  // namespace

TEST(ConsoleGlyphs, NearestGlyphTheFontHas) {
    const struct {
        const char* what;
        const std::unordered_set<char32_t>* font;
        std::uint8_t code;
        char32_t drawn;
    } cases[] = {
        {"lower half block", &kNoHalfBlocks, 220, U'\u2588'},
        {"upper half block", &kNoHalfBlocks, 223, U'\u2588'},
        {"left half block", &kNoHalfBlocks, 221, U'\u2588'},
        {"right half block", &kNoHalfBlocks, 222, U'\u2588'},
        {"what the font holds stays", &kNoHalfBlocks, 177, U'\u2592'},
        {"double line the font holds", &kNoHalfBlocks, 205, U'\u2550'},
        {"an accented letter it holds", &kNoHalfBlocks, 130, U'\u00E9'},
        {"ASCII is always there", &kSingleLinesOnly, 'A', U'A'},
        {"double line as a single one", &kSingleLinesOnly, 205, U'\u2500'},
        {"double corner as a single one", &kSingleLinesOnly, 201, U'\u250C'},
        {"medium shade as ASCII", &kSingleLinesOnly, 177, U':'},
        {"half block as ASCII", &kSingleLinesOnly, 220, U'#'},
        {"a letter the font lacks loses its accent", &kSingleLinesOnly, 130, U'e'},
    };
    for (const auto& c : cases) {
        auto fontHas = [&c](char32_t ch) { return c.font->count(ch) != 0; };
        EXPECT_EQ(static_cast<std::uint32_t>(NearestGlyph(c.code, fontHas)), static_cast<std::uint32_t>(c.drawn))
            << c.what;
    }
}

// With a font that has the nearer stand-ins, those are taken before the
// full block.
TEST(ConsoleGlyphs, NearerStandInsFirst) {
    const std::unordered_set<char32_t> font = {U'\u2588', U'\u2583', U'\u2594', U'\u2595'};
    auto fontHas = [&font](char32_t ch) { return font.count(ch) != 0; };
    EXPECT_EQ(NearestGlyph(220, fontHas), U'\u2583');
    EXPECT_EQ(NearestGlyph(223, fontHas), U'\u2594');
    EXPECT_EQ(NearestGlyph(222, fontHas), U'\u2595');
    EXPECT_EQ(NearestGlyph(221, fontHas), U'\u2588');
}
