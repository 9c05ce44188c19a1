// The two logos, drawn with '#' for the full block.
#include "play/logos.h"

#include "play/glyphs.h"

namespace {
// Keeps the logos as plain ASCII drawings and translates one row per call into block characters.
// Each drawing character yields exactly one output character, so a row keeps its drawn width of 13
// or 15 cells.
const char* const kLeftLogo[5] = {
    "#   # ### ###", "#   # #   # #", "#   # ### ###", "#   #   # # #", "### # ### # #",
};
const char* const kRightLogo[5] = {
    "##  ### # # ##^", "# # # # # # # #", "### ### # # # #", "# # # # # # # #", "### # # ### ##v",
};
}  // namespace

std::string Cp437Art(const char* drawing, char block) {
    std::string out;
    for (const char* p = drawing; *p != '\0'; ++p) {
        switch (*p) {
        case '#':
            out.push_back(block);
            break;
        case '^':
            out.push_back(Glyph::LowerHalf);
            break;
        case 'v':
            out.push_back(Glyph::UpperHalf);
            break;
        default:
            out.push_back(*p);
            break;
        }
    }
    return out;
}

// The row is 1-based and indexes the table unchecked, so callers must stay within 1..5.
std::string LeftLogoRow(int row) { return Cp437Art(kLeftLogo[row - 1], Glyph::FullBlock); }
std::string RightLogoRow(int row) { return Cp437Art(kRightLogo[row - 1], Glyph::FullBlock); }
