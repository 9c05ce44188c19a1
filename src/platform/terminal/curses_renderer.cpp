// Cells, colour pairs and the too-small notice on the ncurses window, and
// CursesRenderer, which draws the game's screen there.
#include "platform/terminal/curses_renderer.h"

#include "lang/catalogue.h"
#include "platform/terminal/cell_look.h"

#include <langinfo.h>
#include <strings.h>

#include <cstdio>
#include <string>
#include <vector>

#include "console/cp437.h"
#include "platform/terminal/terminal_type.h"
#include "platform/terminal/curses_wide.h"
#include "platform/terminal/screen_view.h"

namespace {
// The colour pair that stands for pair 0 (see SetRestingColours); -1 while
// pair 0 is the terminal's own default colours.
int restingPair = -1;
// What erasing leaves (a resize, the too-small notice): light grey on black.
int erasePair = 0;
// The colour pairs are made when first used: where our own writer draws,
// ncurses paints only its clear and the too-small notice, and making all
// of them would cost the start more than the first screen does.
ColourMode pairMode = ColourMode::None;
std::vector<char> madePairs;

void MakePair(int pair) {
    if (pair <= 0 || pair >= static_cast<int>(madePairs.size()) || madePairs[pair]) return;
    PairColours colours = ColoursOfPair(pair, pairMode);
    init_pair(static_cast<short>(pair), static_cast<short>(colours.fg), static_cast<short>(colours.bg));
    madePairs[pair] = 1;
}

attr_t AttributesOf(const TerminalLook& look) {
    attr_t attrs = A_NORMAL;
    if (look.bold) attrs |= A_BOLD;
    if (look.blink) attrs |= A_BLINK;
    if (look.reverse) attrs |= A_REVERSE;
    return attrs;
}

chtype AcsOf(LineGlyph glyph) {
    switch (glyph) {
    case LineGlyph::HLine:
        return ACS_HLINE;
    case LineGlyph::VLine:
        return ACS_VLINE;
    case LineGlyph::ULCorner:
        return ACS_ULCORNER;
    case LineGlyph::URCorner:
        return ACS_URCORNER;
    case LineGlyph::LLCorner:
        return ACS_LLCORNER;
    case LineGlyph::LRCorner:
        return ACS_LRCORNER;
    case LineGlyph::LTee:
        return ACS_LTEE;
    case LineGlyph::RTee:
        return ACS_RTEE;
    case LineGlyph::TTee:
        return ACS_TTEE;
    case LineGlyph::BTee:
        return ACS_BTEE;
    case LineGlyph::Plus:
        return ACS_PLUS;
    case LineGlyph::Board:
        return ACS_CKBOARD;
    case LineGlyph::Block:
        return ACS_BLOCK;
    case LineGlyph::Bullet:
        return ACS_BULLET;
    case LineGlyph::Degree:
        return ACS_DEGREE;
    case LineGlyph::PlusMinus:
        return ACS_PLMINUS;
    case LineGlyph::LessEqual:
        return ACS_LEQUAL;
    case LineGlyph::GreaterEqual:
        return ACS_GEQUAL;
    case LineGlyph::Pi:
        return ACS_PI;
    case LineGlyph::Sterling:
        return ACS_STERLING;
    case LineGlyph::UArrow:
        return ACS_UARROW;
    case LineGlyph::DArrow:
        return ACS_DARROW;
    case LineGlyph::LArrow:
        return ACS_LARROW;
    case LineGlyph::RArrow:
        return ACS_RARROW;
    default:
        return 0;
    }
}
}  // namespace

bool LocaleIsUtf8() {
    const char* codeset = nl_langinfo(CODESET);
    return codeset != nullptr && (strcasecmp(codeset, "UTF-8") == 0 || strcasecmp(codeset, "utf8") == 0);
}

ColourMode SetUpColours(bool restAtCommandLine) {
    if (!has_colors() || start_color() == ERR) return ColourMode::None;
    ColourMode mode = ChooseColourMode(true, COLORS, COLOR_PAIRS);
    if (mode == ColourMode::None) return mode;
    // Every colour is explicit, black included, so that the screen is black
    // on a light-themed terminal too. With 8 colours pair 0 is light grey on
    // black, set as the default colours; with 16 pair 0 is left unused.
    // When our own writer draws the screen on a terminal without back-colour
    // erase, ncurses paints only its clear and the too-small notice: pair 0
    // is then the terminal's own colours, so that ncurses clears with one
    // clear instead of a blank per cell.
    if (mode == ColourMode::Eight && (restAtCommandLine || tigetflag("bce") > 0)) {
        assume_default_colors(COLOR_WHITE, COLOR_BLACK);
    } else {
        use_default_colors();
    }
    pairMode = mode;
    madePairs.assign(static_cast<std::size_t>(PairCount(mode)), 0);
    erasePair = LookOf(0x07, mode).pair;
    MakePair(erasePair);
    if (restAtCommandLine) SetRestingColours(mode);
    return mode;
}

// ncurses puts the terminal back to pair 0 at the end of every update, and
// the next update sets its colours again. With 16 colours pair 0 is free, so
// it gets the colours of the command line, where the cursor rests while the
// player types: the echo of a key is then the key alone.
// The window's background stays without colour, else ncurses would mix it
// into the cells of pair 0; EraseWindow erases in light grey on black.
void SetRestingColours(ColourMode mode) {
    restingPair = -1;
    TerminalLook look = LookOf(kRestingAttribute, mode);
    if (mode == ColourMode::Sixteen && !look.bold && !look.blink && !look.reverse &&
        assume_default_colors(look.fg, look.bg) == OK)
        restingPair = look.pair;
    bkgdset(static_cast<chtype>(' ') | (restingPair < 0 ? COLOR_PAIR(erasePair) : 0));
}

void EraseWindow() {
    if (restingPair < 0) {
        werase(stdscr);
        return;
    }
    bkgdset(static_cast<chtype>(' ') | COLOR_PAIR(erasePair));
    werase(stdscr);
    bkgdset(static_cast<chtype>(' '));
}

std::uint8_t AttributeAtRest() { return restingPair < 0 ? 0x07 : kRestingAttribute; }

short PairOnTerminal(const TerminalLook& look) {
    short pair = static_cast<short>(look.pair == restingPair ? 0 : look.pair);
    MakePair(pair);
    return pair;
}

void DrawCell(int row, int column, const Cell& cell, bool utf8, ColourMode mode, WINDOW* window) {
    TerminalLook look = LookOf(cell.attr, mode);
    attr_t attrs = AttributesOf(look);
    if (utf8) {
        wchar_t text[2] = {static_cast<wchar_t>(ShownCharacter(cell.ch)), L'\0'};
        cchar_t shown;
        setcchar(&shown, text, attrs, PairOnTerminal(look), nullptr);
        mvwadd_wchnstr(window, row, column, &shown, 1);  // as it is: no background mixed in
        return;
    }
    chtype glyph = LineCharsetWanted() ? AcsOf(Cp437LineGlyph(cell.ch)) : 0;
    if (glyph == 0) glyph = static_cast<unsigned char>(Cp437ToAscii(cell.ch));
    chtype shown = glyph | attrs | COLOR_PAIR(PairOnTerminal(look));
    mvwaddchnstr(window, row, column, &shown, 1);
}

namespace {

// count lines deleted (remove) or inserted at the cursor: with the
// capability that takes a count, or the one-line one count times.
std::string Lines(bool remove, int count) {
    const char* many = TerminalCapability(remove ? "dl" : "il");
    const char* one = TerminalCapability(remove ? "dl1" : "il1");
    if (many != nullptr && (count > 1 || one == nullptr)) return tiparm(many, count);
    std::string out;
    for (int i = 0; i < count; ++i) out += one;
    return out;
}

// The DEC cursor save and restore, which keep the rendition with the
// position.
bool SavesRendition() {
    const char* save = TerminalCapability("sc");
    const char* restore = TerminalCapability("rc");
    return save != nullptr && restore != nullptr && std::string(save) == "\0337" && std::string(restore) == "\0338";
}

// The cursor to (row, 0): a carriage return and a row address where that
// is shorter than the full address.
std::string RowStart(int row) {
    std::string full = tiparm(TerminalCapability("cup"), row, 0);
    const char* rowOnly = TerminalCapability("vpa");
    const char* back = TerminalCapability("cr");
    if (rowOnly != nullptr && back != nullptr) {
        std::string shorter = std::string(back) + tiparm(rowOnly, row);
        if (shorter.size() < full.size()) return shorter;
    }
    return full;
}

void MoveRows(WINDOW* window, int top, int bottom, int count, bool rowsBelowFollow) {
    wmove(window, top, 0);
    winsdelln(window, -count);
    if (!rowsBelowFollow) {
        wmove(window, bottom - count + 1, 0);
        winsdelln(window, count);
    }
}
}  // namespace

bool CanScrollRows() {
    return tigetflag("bce") > 0 && SavesRendition() && TerminalCapability("cup") != nullptr &&
           TerminalCapability("setab") != nullptr &&
           (TerminalCapability("dl") != nullptr || TerminalCapability("dl1") != nullptr) &&
           (TerminalCapability("il") != nullptr || TerminalCapability("il1") != nullptr);
}

// Between updates the terminal is in ncurses' normal rendition (colour pair
// 0). The move is wrapped in a cursor save and restore, so that the cursor
// and the rendition come back as ncurses left them; in between the
// background is set to the fill's where that differs. The bytes go out
// through stdout ahead of ncurses' own buffer, which is empty between
// updates.
void ScrollRows(int top, int bottom, int count, bool rowsBelowFollow, std::uint8_t fill, ColourMode mode) {
    TerminalLook look = LookOf(fill, mode);
    std::string out = TerminalCapability("sc");
    if (PairOnTerminal(look) != 0 || AttributesOf(look) != A_NORMAL)
        out += tiparm(TerminalCapability("setab"), look.bg);
    out += RowStart(top) + Lines(true, count);
    if (!rowsBelowFollow) out += RowStart(bottom - count + 1) + Lines(false, count);
    out += TerminalCapability("rc");
    std::fflush(stdout);
    putp(out.c_str());
    std::fflush(stdout);
    int cursorRow = 0, cursorColumn = 0;
    getyx(curscr, cursorRow, cursorColumn);
    MoveRows(curscr, top, bottom, count, rowsBelowFollow);
    MoveRows(newscr, top, bottom, count, rowsBelowFollow);
    MoveRows(stdscr, top, bottom, count, rowsBelowFollow);
    wmove(curscr, cursorRow, cursorColumn);
}

void DrawCellEverywhere(int row, int column, const Cell& cell, bool utf8, ColourMode mode) {
    DrawCell(row, column, cell, utf8, mode, curscr);
    DrawCell(row, column, cell, utf8, mode, newscr);
    DrawCell(row, column, cell, utf8, mode, stdscr);
}

void ForgetTouches() {
    wtouchln(curscr, 0, LINES, 0);
    wtouchln(newscr, 0, LINES, 0);
    wtouchln(stdscr, 0, LINES, 0);
}

// A blank shows only its background: one whose background matches the cell
// before it takes that cell's colours whole, so that a run of text and the
// blanks after it need no colour change (and erasing to the end of the row
// can take the colours already set).
// A row of blanks alone gets one foreground, light grey, whatever the game
// wrote it with: so that it matches any other blank row of its background,
// above all the row it takes the place of when the rows scroll.
void QuietBlanks(Screen& screen) {
    for (auto& row : screen.cells) {
        bool allBlank = true;
        for (const Cell& cell : row) allBlank = allBlank && IsBlankCharacter(cell.ch);
        if (allBlank) {
            for (Cell& cell : row) cell.attr = static_cast<std::uint8_t>((cell.attr & 0xF0) | 0x07);
            continue;
        }
        for (int column = 1; column < Screen::kColumns; ++column) {
            Cell& cell = row[column];
            const Cell& before = row[column - 1];
            if (IsBlankCharacter(cell.ch) && (cell.attr & 0x70) == (before.attr & 0x70)) cell.attr = before.attr;
        }
    }
}

void DrawTooSmallNotice() {
    EraseWindow();
    attr_t before = 0;
    short beforePair = 0;
    wattr_get(stdscr, &before, &beforePair, nullptr);
    wattr_set(stdscr, A_NORMAL, static_cast<short>(erasePair), nullptr);
    // The Serbian notice says it in English too, for a player who does not
    // read Serbian and has not yet found --lang.
    std::string lines[] = {Tr("Prozor mora biti najmanje 80 x 24."),
                           Fill(Tr("(sada %1$s x %2$s)"), {std::to_string(COLS), std::to_string(LINES)}),
                           SerbianEdition() ? "The window must be at least 80 x 24." : ""};
    int row = 0;
    for (const std::string& line : lines) {
        if (row >= LINES || line.empty()) break;
        mvwaddnstr(stdscr, row++, 0, line.c_str(), COLS);
    }
    wattr_set(stdscr, before, beforePair, nullptr);
}

// ncurses finds the difference itself: every row is given to it.
void CursesRenderer::Draw(const Screen& shown, bool everything, ScreenRows) {
    Screen view = shown;
    QuietBlanks(view);
    ScreenPlacement place = PlaceScreen(shown, LINES, COLS);
    int first = place.firstRow, last = place.lastRow;
    if (first != drawnFirstRow) everything = true;
    if (!everything && drawnValid && scrollRows && COLS == Screen::kColumns) MoveScrolledRows(view, place);
    for (int row = first; row <= last; ++row) {
        for (int column = 1; column <= Screen::kColumns; ++column) {
            const Cell& cell = view.At(column, row);
            const Cell& old = drawn.At(column, row);
            if (everything || !drawnValid || cell.ch != old.ch || cell.attr != old.attr)
                DrawCell(place.WindowRow(row), place.WindowColumn(column), cell, utf8, colourMode);
        }
    }
    drawn = view;
    drawnValid = true;
    drawnFirstRow = first;
    CursorCell cursor = CursorOnRows(shown, first, last);
    wmove(stdscr, place.WindowRow(cursor.y), place.WindowColumn(cursor.x));
    wrefresh(stdscr);
}

// When rows of the new screen are rows of the drawn one moved up (the
// message window scrolling), the terminal deletes lines to move them and
// `drawn` follows: ncurses then sends only the rows that came in. Where the
// rows below the moved ones are blanks of one background down to the
// window's bottom, they move up as well and the line delete is all it
// takes (about 18 bytes, against some 40 for ncurses' scroll region);
// otherwise a line insert puts them back.
void CursesRenderer::MoveScrolledRows(const Screen& view, const ScreenPlacement& place) {
    int first = place.firstRow, last = place.lastRow;
    RowScroll scroll = FindScroll(drawn, view, first, last);
    if (scroll.count == 0) return;
    std::uint8_t fill = view.At(1, scroll.bottom).attr;
    bool rowsBelowFollow = false;
    if (place.WindowRow(last) == LINES - 1) {
        std::uint8_t below = 0;
        if (scroll.bottom == last) {
            rowsBelowFollow = true;
        } else if (RowsBlank(drawn, scroll.bottom + 1, last, below) &&
                   RowsBlank(view, scroll.bottom + 1, last, below)) {
            rowsBelowFollow = true;
            fill = below;
        }
    }
    // A blank of the colours in effect needs no colour change first.
    std::uint8_t atRest = AttributeAtRest();
    fill = (fill & 0xF0) == (atRest & 0xF0) ? atRest : static_cast<std::uint8_t>((fill & 0xF0) | 0x07);
    ScrollRows(place.WindowRow(scroll.top), place.WindowRow(scroll.bottom), scroll.count, rowsBelowFollow, fill,
               colourMode);
    ApplyScroll(drawn, scroll, last, rowsBelowFollow, fill);
    // The rows that came in, and with rowsBelowFollow the blank rows that
    // moved up: where the new screen has a blank of the same background
    // there, that cell is taken as it stands.
    int firstIn = scroll.bottom - scroll.count + 1;
    int lastIn = rowsBelowFollow ? last : scroll.bottom;
    for (int row = firstIn; row <= lastIn; ++row)
        for (int column = 1; column <= Screen::kColumns; ++column) {
            const Cell& wanted = view.At(column, row);
            Cell& now = drawn.At(column, row);
            if (IsBlankCharacter(wanted.ch) && (wanted.attr & 0xF0) == (fill & 0xF0)) now = wanted;
            DrawCellEverywhere(place.WindowRow(row), place.WindowColumn(column), now, utf8, colourMode);
        }
    ForgetTouches();
}
