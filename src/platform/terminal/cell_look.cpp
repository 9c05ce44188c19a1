// How a cell looks on a terminal: glyphs for the Linux console from its
// font's map, and DOS colours on ANSI terminals with their colour pairs.
#include "platform/terminal/cell_look.h"

#include <sys/ioctl.h>
#include <unistd.h>
#ifdef __linux__
#include <linux/kd.h>
#endif

#include <array>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "console/cp437.h"
#include "platform/terminal/terminal_type.h"

namespace {
// Starts as the plain code page table, so ShownCharacter answers before ChooseConsoleGlyphs has
// run and wherever that function returns early. Entries change only on a Linux console in UTF-8
// whose font map could be read.
std::array<char32_t, 256> shown = [] {
    std::array<char32_t, 256> table{};
    for (int code = 0; code < 256; ++code) table[code] = Cp437ToUnicode(static_cast<std::uint8_t>(code));
    return table;
}();
bool lineCharset = true;

// Stand-ins for the blocks, nearest first.
std::u32string_view BlockStandIns(char32_t wanted) {
    // NearestGlyph tries these from left to right and stops at the first the font has, so the
    // order is the preference. For U+2584 and a font with only U+2588, four candidates fail before
    // the full block is taken. An empty list sends the search on to SingleForm.
    switch (wanted) {
    case U'\u2584':
        return U"\u2583\u2585\u2582\u2586\u2588";  // ▄
    case U'\u2580':
        return U"\u2594\u2588";  // ▀
    case U'\u258C':
        return U"\u258D\u258B\u258E\u2588";  // ▌
    case U'\u2590':
        return U"\u2595\u2588";  // ▐
    case U'\u2591':
        return U"\u2592\u2593";  // ░
    case U'\u2592':
        return U"\u2591\u2593";  // ▒
    case U'\u2593':
        return U"\u2592\u2588";  // ▓
    case U'\u2588':
        return U"\u2593";  // █
    default:
        return U"";
    }
}

// The single-line or plain form of a line, corner or sign.
char32_t SingleForm(LineGlyph glyph) {
    switch (glyph) {
    case LineGlyph::HLine:
        return U'\u2500';
    case LineGlyph::VLine:
        return U'\u2502';
    case LineGlyph::ULCorner:
        return U'\u250C';
    case LineGlyph::URCorner:
        return U'\u2510';
    case LineGlyph::LLCorner:
        return U'\u2514';
    case LineGlyph::LRCorner:
        return U'\u2518';
    case LineGlyph::LTee:
        return U'\u251C';
    case LineGlyph::RTee:
        return U'\u2524';
    case LineGlyph::TTee:
        return U'\u252C';
    case LineGlyph::BTee:
        return U'\u2534';
    case LineGlyph::Plus:
        return U'\u253C';
    case LineGlyph::Board:
        return U'\u2592';
    case LineGlyph::Block:
        return U'\u2588';
    case LineGlyph::Bullet:
        return U'\u2022';
    case LineGlyph::Degree:
        return U'\u00B0';
    case LineGlyph::PlusMinus:
        return U'\u00B1';
    case LineGlyph::LessEqual:
        return U'\u2264';
    case LineGlyph::GreaterEqual:
        return U'\u2265';
    case LineGlyph::Pi:
        return U'\u03C0';
    case LineGlyph::Sterling:
        return U'\u00A3';
    case LineGlyph::UArrow:
        return U'\u2191';
    case LineGlyph::DArrow:
        return U'\u2193';
    case LineGlyph::LArrow:
        return U'\u2190';
    case LineGlyph::RArrow:
        return U'\u2192';
    case LineGlyph::None:
        break;
    }
    return 0;
}

// Only the first five characters count, so longer names such as linux-16color match too.
bool OnLinuxConsole() { return std::strncmp(TerminalType(), "linux", 5) == 0; }

// The characters the console's font can show, from its map; empty when the
// terminal is no console (or will not say).
std::unordered_set<char32_t> FontCharacters(int fd) {
    std::unordered_set<char32_t> characters;
#if defined(__linux__) && defined(GIO_UNIMAP)
    unimapdesc map{};
    map.entry_ct = 0;
    map.entries = nullptr;
    // Asked with room for no entries, the console fails with ENOMEM but fills in entry_ct, the
    // size needed for the second call. Any other error means there is no map to read.
    if (ioctl(fd, GIO_UNIMAP, &map) != 0 && errno != ENOMEM) return characters;
    std::vector<unipair> pairs(map.entry_ct);
    if (pairs.empty()) return characters;
    map.entries = pairs.data();
    // A map that has grown since the first call fails here and yields the empty set, not part of a
    // font.
    if (ioctl(fd, GIO_UNIMAP, &map) != 0) return characters;
    for (unsigned i = 0; i < map.entry_ct && i < pairs.size(); ++i) characters.insert(pairs[i].unicode);
#else
    (void)fd;
#endif
    return characters;
}
}  // namespace

char32_t NearestGlyph(std::uint8_t code, const std::function<bool(char32_t)>& fontHas) {
    char32_t wanted = Cp437ToUnicode(code);
    // ASCII is taken as present without asking the font.
    if (wanted < 0x80 || fontHas(wanted)) return wanted;
    for (char32_t standIn : BlockStandIns(wanted))
        if (fontHas(standIn)) return standIn;
    char32_t single = SingleForm(Cp437LineGlyph(code));
    if (single != 0 && fontHas(single)) return single;
    // The last resort is not checked against the font. The cast keeps a negative char from
    // widening into a huge char32_t.
    return static_cast<unsigned char>(Cp437ToAscii(code));
}

void ChooseConsoleGlyphs(int terminalFd, bool utf8) {
    if (!OnLinuxConsole()) return;
    // Cleared before the UTF-8 and font checks, so a console that leaves early below still goes
    // without the line charset.
    lineCharset = false;
    if (!utf8 || terminalFd < 0) return;
    std::unordered_set<char32_t> font = FontCharacters(terminalFd);
    if (font.empty()) return;
    auto fontHas = [&font](char32_t ch) { return font.count(ch) != 0; };
    for (int code = 0; code < 256; ++code) shown[code] = NearestGlyph(static_cast<std::uint8_t>(code), fontHas);
}

char32_t ShownCharacter(std::uint8_t code) { return shown[code]; }

bool LineCharsetWanted() { return lineCharset; }

namespace {
// Indexed by DOS colour. The red and blue bits trade places: 1 becomes 4, 3 becomes 6, while 2 and
// 5 stay.
constexpr int kDosToAnsi[8] = {0, 4, 2, 6, 1, 5, 3, 7};
constexpr int kLightGrey = 7;

int Foregrounds(ColourMode mode) { return mode == ColourMode::Sixteen ? 16 : 8; }

// With 8 colours, pair numbers run background-major; light grey on black and
// black on black trade places so that the commonest combination is pair 0,
// which holds the default colours (plain xterm has only 64 pairs).
int SwapWithZero(int pair) {
    // The swap is its own inverse, so LookOf uses it to number a pair and ColoursOfPair to read
    // the number back.
    if (pair == kLightGrey) return 0;
    if (pair == 0) return kLightGrey;
    return pair;
}
}  // namespace

int DosToAnsi(int dos) {
    // Only the low four bits count. A bright colour keeps its offset of 8: 9 gives 8 + 4 = 12.
    dos &= 15;
    return dos < 8 ? kDosToAnsi[dos] : 8 + kDosToAnsi[dos - 8];
}

ColourMode ChooseColourMode(bool hasColours, int colours, int pairs) {
    if (!hasColours) return ColourMode::None;
    // Sixteen needs 129 pairs, so a terminal with 16 colours but 64 pairs falls through to Eight.
    if (colours >= 16 && pairs >= PairCount(ColourMode::Sixteen)) return ColourMode::Sixteen;
    if (colours >= 8 && pairs >= PairCount(ColourMode::Eight)) return ColourMode::Eight;
    return ColourMode::None;
}

int PairCount(ColourMode mode) {
    switch (mode) {
    case ColourMode::Sixteen:
        return 16 * 8 + 1;  // pair 0 left to the terminal
    case ColourMode::Eight:
        return 8 * 8;
    default:
        return 1;
    }
}

PairColours ColoursOfPair(int pair, ColourMode mode) {
    if (mode == ColourMode::None || pair < 0 || pair >= PairCount(mode)) return {};
    if (pair == 0) return mode == ColourMode::Eight ? PairColours{kLightGrey, 0} : PairColours{};
    if (mode == ColourMode::Sixteen) {
        // Undoes the + 1 of LookOf: pair 32 gives 31, so DOS foreground 15 on background 1, which
        // is ANSI 15 on 4.
        int combined = pair - 1;
        return {DosToAnsi(combined % 16), DosToAnsi(combined / 16)};
    }
    int combined = SwapWithZero(pair);
    return {DosToAnsi(combined % Foregrounds(mode)), DosToAnsi(combined / Foregrounds(mode))};
}

TerminalLook LookOf(std::uint8_t attribute, ColourMode mode) {
    int fg = attribute & 0x0F;
    // Three bits only, as the top bit of the attribute is blink; hence 8 backgrounds in every
    // mode.
    int bg = (attribute >> 4) & 0x07;
    TerminalLook look;
    look.blink = (attribute & 0x80) != 0;
    if (mode == ColourMode::None) {
        look.bold = fg >= 8;
        look.reverse = bg != 0;
        return look;
    }
    if (mode == ColourMode::Eight) {
        // Bold must be taken before the mask drops the bright bit. Attribute 0x1F becomes bold,
        // foreground 7 and pair 8 + 7 = 15.
        look.bold = fg >= 8;
        fg &= 7;
    }
    // The highest number is 7 * 16 + 15 + 1 = 128, which fits the 8-bit field.
    look.pair = mode == ColourMode::Sixteen ? bg * 16 + fg + 1 : SwapWithZero(bg * Foregrounds(mode) + fg);
    // Reading the colours back from the pair keeps fg and bg in step with what ColoursOfPair gives
    // for init_pair.
    PairColours colours = ColoursOfPair(look.pair, mode);
    look.fg = colours.fg;
    look.bg = colours.bg;
    return look;
}
