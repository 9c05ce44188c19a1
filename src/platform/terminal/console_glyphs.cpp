// Choosing glyphs for the Linux console from its font's map.
#include "platform/terminal/console_glyphs.h"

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
// Keeps one character to draw for each of the 256 code page bytes, starting from the code page's
// own Unicode characters, so ShownCharacter has an answer even if ChooseConsoleGlyphs never runs.
// On the Linux console that call reads the font's map and replaces each entry with NearestGlyph's
// choice. The table and lineCharset are plain globals without a lock, so the choice has to be made
// before the drawing that reads them.
std::array<char32_t, 256> shown = [] {
    std::array<char32_t, 256> table{};
    for (int code = 0; code < 256; ++code) table[code] = Cp437ToUnicode(static_cast<std::uint8_t>(code));
    return table;
}();
bool lineCharset = true;

// Stand-ins for the blocks, nearest first.
std::u32string_view BlockStandIns(char32_t wanted) {
    switch (wanted) {
        case U'\u2584': return U"\u2583\u2585\u2582\u2586\u2588";  // ▄
        case U'\u2580': return U"\u2594\u2588";  // ▀
        case U'\u258C': return U"\u258D\u258B\u258E\u2588";  // ▌
        case U'\u2590': return U"\u2595\u2588";  // ▐
        case U'\u2591': return U"\u2592\u2593";  // ░
        case U'\u2592': return U"\u2591\u2593";  // ▒
        case U'\u2593': return U"\u2592\u2588";  // ▓
        case U'\u2588': return U"\u2593";  // █
        default: return U"";
    }
}

// The single-line or plain form of a line, corner or sign.
char32_t SingleForm(LineGlyph glyph) {
    switch (glyph) {
        case LineGlyph::HLine: return U'\u2500';
        case LineGlyph::VLine: return U'\u2502';
        case LineGlyph::ULCorner: return U'\u250C';
        case LineGlyph::URCorner: return U'\u2510';
        case LineGlyph::LLCorner: return U'\u2514';
        case LineGlyph::LRCorner: return U'\u2518';
        case LineGlyph::LTee: return U'\u251C';
        case LineGlyph::RTee: return U'\u2524';
        case LineGlyph::TTee: return U'\u252C';
        case LineGlyph::BTee: return U'\u2534';
        case LineGlyph::Plus: return U'\u253C';
        case LineGlyph::Board: return U'\u2592';
        case LineGlyph::Block: return U'\u2588';
        case LineGlyph::Bullet: return U'\u2022';
        case LineGlyph::Degree: return U'\u00B0';
        case LineGlyph::PlusMinus: return U'\u00B1';
        case LineGlyph::LessEqual: return U'\u2264';
        case LineGlyph::GreaterEqual: return U'\u2265';
        case LineGlyph::Pi: return U'\u03C0';
        case LineGlyph::Sterling: return U'\u00A3';
        case LineGlyph::UArrow: return U'\u2191';
        case LineGlyph::DArrow: return U'\u2193';
        case LineGlyph::LArrow: return U'\u2190';
        case LineGlyph::RArrow: return U'\u2192';
        case LineGlyph::None: break;
    }
    // Zero means there is no such form; NearestGlyph tests for it before asking the font.
    return 0;
}

bool OnLinuxConsole() {
    // Only the first five characters count, so a type such as linux-16color matches too.
    return std::strncmp(TerminalType(), "linux", 5) == 0;
}

// The characters the console's font can show, from its map; empty when the
// terminal is no console (or will not say).
std::unordered_set<char32_t> FontCharacters(int fd) {
    std::unordered_set<char32_t> characters;
#if defined(__linux__) && defined(GIO_UNIMAP)
    unimapdesc map{};
    map.entry_ct = 0;
    map.entries = nullptr;
    // With room for no entries, the kernel fails with ENOMEM but puts the needed count in
    // entry_ct, so that one error is the expected answer.
    if (ioctl(fd, GIO_UNIMAP, &map) != 0 && errno != ENOMEM) return characters;
    std::vector<unipair> pairs(map.entry_ct);
    if (pairs.empty()) return characters;
    map.entries = pairs.data();
    if (ioctl(fd, GIO_UNIMAP, &map) != 0) return characters;
    // The second call rewrites entry_ct, so the loop is held to the vector's size as well.
    for (unsigned i = 0; i < map.entry_ct && i < pairs.size(); ++i) characters.insert(pairs[i].unicode);
#else
    (void)fd;
#endif
    return characters;
}
}  // namespace

char32_t NearestGlyph(std::uint8_t code, const std::function<bool(char32_t)>& fontHas) {
    char32_t wanted = Cp437ToUnicode(code);
    if (wanted < 0x80 || fontHas(wanted)) return wanted;
    // For U+2584 and a font with only U+2586 and U+2588 of its list, the fourth try returns
    // U+2586.
    for (char32_t standIn : BlockStandIns(wanted))
        if (fontHas(standIn)) return standIn;
    char32_t single = SingleForm(Cp437LineGlyph(code));
    if (single != 0 && fontHas(single)) return single;
    // The font is not asked about this last resort. The cast keeps a negative char from widening
    // into a huge char32_t.
    return static_cast<unsigned char>(Cp437ToAscii(code));
}

void ChooseConsoleGlyphs(int terminalFd, bool utf8) {
    if (!OnLinuxConsole()) return;
    // Cleared before the early returns, so a console without UTF-8 or a readable font map still
    // gives up the line charset.
    lineCharset = false;
    if (!utf8 || terminalFd < 0) return;
    std::unordered_set<char32_t> font = FontCharacters(terminalFd);
    if (font.empty()) return;
    auto fontHas = [&font](char32_t ch) { return font.count(ch) != 0; };
    for (int code = 0; code < 256; ++code) shown[code] = NearestGlyph(static_cast<std::uint8_t>(code), fontHas);
}

// A byte cannot index past the 256 entries, so no range check is needed.
char32_t ShownCharacter(std::uint8_t code) { return shown[code]; }

bool LineCharsetWanted() { return lineCharset; }
