// Cells, colour pairs and the too-small notice on the ncurses window.
#include "platform/terminal_draw.h"

#include <langinfo.h>
#include <strings.h>

#include <cstdio>

#include "platform/cp437.h"
#include "platform/curses_wide.h"

namespace {
// Turns screen attributes and code page characters into writes on ncurses' standard window.
// SetUpColours has to run first, once ncurses has started: it picks the colour mode and defines
// the pairs. DrawCell must then be given that same mode, because LookOf uses it to turn an
// attribute into a pair number. Each cell goes out as Unicode or, outside UTF-8, as a line-drawing
// or ASCII character. The drawing functions only change the window and leave refreshing to the
// caller.
attr_t AttributesOf(const TerminalLook& look) {
    attr_t attrs = A_NORMAL;
    if (look.bold) attrs |= A_BOLD;
    if (look.blink) attrs |= A_BLINK;
    if (look.reverse) attrs |= A_REVERSE;
    return attrs;
}

// The ACS names read a table that ncurses fills when it starts, so this works only after that. 0
// means no line-drawing form and sends DrawCell to its ASCII fallback.
chtype AcsOf(LineGlyph glyph) {
    switch (glyph) {
        case LineGlyph::HLine: return ACS_HLINE;
        case LineGlyph::VLine: return ACS_VLINE;
        case LineGlyph::ULCorner: return ACS_ULCORNER;
        case LineGlyph::URCorner: return ACS_URCORNER;
        case LineGlyph::LLCorner: return ACS_LLCORNER;
        case LineGlyph::LRCorner: return ACS_LRCORNER;
        case LineGlyph::LTee: return ACS_LTEE;
        case LineGlyph::RTee: return ACS_RTEE;
        case LineGlyph::TTee: return ACS_TTEE;
        case LineGlyph::BTee: return ACS_BTEE;
        case LineGlyph::Plus: return ACS_PLUS;
        case LineGlyph::Board: return ACS_CKBOARD;
        case LineGlyph::Block: return ACS_BLOCK;
        case LineGlyph::Bullet: return ACS_BULLET;
        case LineGlyph::Degree: return ACS_DEGREE;
        case LineGlyph::PlusMinus: return ACS_PLMINUS;
        case LineGlyph::LessEqual: return ACS_LEQUAL;
        case LineGlyph::GreaterEqual: return ACS_GEQUAL;
        case LineGlyph::Pi: return ACS_PI;
        case LineGlyph::Sterling: return ACS_STERLING;
        case LineGlyph::UArrow: return ACS_UARROW;
        case LineGlyph::DArrow: return ACS_DARROW;
        case LineGlyph::LArrow: return ACS_LARROW;
        case LineGlyph::RArrow: return ACS_RARROW;
        default: return 0;
    }
}
}  // namespace

// nl_langinfo describes the locale chosen with setlocale; until that is called, it is the "C"
// locale.
bool LocaleIsUtf8() {
    const char* codeset = nl_langinfo(CODESET);
    return codeset != nullptr && (strcasecmp(codeset, "UTF-8") == 0 || strcasecmp(codeset, "utf8") == 0);
}

ColourMode SetUpColours() {
    // COLORS and COLOR_PAIRS are set by start_color, so the mode can be chosen only after it.
    if (!has_colors() || start_color() == ERR) return ColourMode::None;
    ColourMode mode = ChooseColourMode(true, COLORS, COLOR_PAIRS);
    if (mode == ColourMode::None) return mode;
    // Every colour is explicit, black included, so that the screen is black
    // on a light-themed terminal too. With 8 colours pair 0 is light grey on
    // black, set as the default colours; with 16 pair 0 is left unused.
    if (mode == ColourMode::Eight) {
        assume_default_colors(COLOR_WHITE, COLOR_BLACK);
    } else {
        use_default_colors();
    }
    for (int pair = 1; pair < PairCount(mode); ++pair) {
        PairColours colours = ColoursOfPair(pair, mode);
        init_pair(static_cast<short>(pair), static_cast<short>(colours.fg), static_cast<short>(colours.bg));
    }
    // What erasing leaves (a resize, the too-small notice): light grey on black.
    bkgdset(static_cast<chtype>(' ') | COLOR_PAIR(LookOf(0x07, mode).pair));
    return mode;
}

void DrawCell(int row, int column, const Cell& cell, bool utf8, ColourMode mode) {
    TerminalLook look = LookOf(cell.attr, mode);
    attr_t attrs = AttributesOf(look);
    if (utf8) {
        wchar_t text[2] = {static_cast<wchar_t>(Cp437ToUnicode(cell.ch)), L'\0'};
        cchar_t shown;
        setcchar(&shown, text, attrs, static_cast<short>(look.pair), nullptr);
        mvwadd_wch(stdscr, row, column, &shown);
        return;
    }
    chtype glyph = AcsOf(Cp437LineGlyph(cell.ch));
    // The cast keeps a negative char from sign-extending into the attribute bits of the chtype.
    if (glyph == 0) glyph = static_cast<unsigned char>(Cp437ToAscii(cell.ch));
    // ACS values carry the alternate character set bit, which the ORs preserve.
    mvwaddch(stdscr, row, column, glyph | attrs | COLOR_PAIR(look.pair));
}

void DrawTooSmallNotice() {
    werase(stdscr);
    char size[64];
    // Two ints of at most 11 characters each need 33 bytes with the text and the final zero, so 64
    // are enough.
    std::snprintf(size, sizeof size, "(sada %d x %d)", COLS, LINES);
    const char* lines[] = {"Prozor mora biti najmanje 80 x 24.", size,
                           "The window must be at least 80 x 24."};
    int row = 0;
    for (const char* line : lines) {
        if (row >= LINES) break;
        // Text beyond COLS is cut instead of wrapping onto the next row.
        mvwaddnstr(stdscr, row++, 0, line, COLS);
    }
}
