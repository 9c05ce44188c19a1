// The screen through ncurses (CursesRenderer), and the drawing into its
// window the host uses either way: one cell at a time in Unicode or in ASCII
// with line-drawing characters, the colour pairs, and the notice shown while
// the window is too small.
#pragma once

#include "console/screen.h"
#include "platform/terminal/cell_look.h"
#include "platform/terminal/curses_wide.h"
#include "platform/terminal/renderer.h"
#include "platform/terminal/screen_view.h"

// The cells that changed since the last draw go into the window (all of them
// after a resize, or when the window shows other rows now) and ncurses sends
// the difference. Where the terminal allows it (scrollRows), the message
// window's scrolling moves rows with the terminal's own line delete first.
class CursesRenderer : public Renderer {
public:
    CursesRenderer(bool inUtf8, ColourMode mode, bool mayScrollRows)
        : utf8(inUtf8), colourMode(mode), scrollRows(mayScrollRows) {}

    void Draw(const Screen& shown, bool everything, ScreenRows changedRows) override;
    void Forget() override { drawnValid = false; }
    void ShowErased() override { wrefresh(stdscr); }
    void Leave() override {}  // ncurses leaves its own rendition

private:
    void MoveScrolledRows(const Screen& view, const ScreenPlacement& place);

    bool utf8;
    ColourMode colourMode;
    bool scrollRows;  // MoveScrolledRows may move rows on the terminal
    Screen drawn;     // what the ncurses window holds of the screen
    bool drawnValid = false;
    int drawnFirstRow = 1;  // the screen's row on the window's first row
};

// Called once after ncurses starts: chooses the colour mode the terminal
// supports and sets up its pairs. restAtCommandLine: ncurses draws, and
// pair 0 gets the command line's colours where it can (SetRestingColours).
ColourMode SetUpColours(bool restAtCommandLine = true);

// The command line's attribute (bright white on blue): the colours the
// terminal is left in between updates where the terminal allows it.
constexpr std::uint8_t kRestingAttribute = 0x1F;
void SetRestingColours(ColourMode mode);
short PairOnTerminal(const TerminalLook& look);
// The attribute whose colours the terminal is in between updates.
std::uint8_t AttributeAtRest();

// Gives blanks the colours of the cell before them where that looks the same.
void QuietBlanks(Screen& screen);

// Erases the whole window to light grey on black.
void EraseWindow();

// Puts one cell at 0-based (row, column) of a window, the standard one
// unless told.
void DrawCell(int row, int column, const Cell& cell, bool utf8, ColourMode mode, WINDOW* window = stdscr);

// Whether the terminal can move rows with its own line delete and insert,
// the rows that come in taking the background in effect (ScrollRows).
bool CanScrollRows();

// Moves window rows top+count..bottom (0-based) up to top..bottom-count on
// the terminal, the rows that come in blanks of `fill`'s background. With
// rowsBelowFollow a line delete alone does it and the rows below `bottom`
// move up too; otherwise a line insert puts them back. ncurses' copies
// (its picture of the terminal, the next picture, the standard window)
// move the same way; the caller then writes the rows that came in into
// all three with DrawCellEverywhere and calls ForgetTouches, so that
// ncurses sends only what differs from then on.
void ScrollRows(int top, int bottom, int count, bool rowsBelowFollow, std::uint8_t fill, ColourMode mode);
void DrawCellEverywhere(int row, int column, const Cell& cell, bool utf8, ColourMode mode);
void ForgetTouches();

// Clears the window and says how large it has to be.
void DrawTooSmallNotice();

// Whether the locale's character set is UTF-8.
bool LocaleIsUtf8();
