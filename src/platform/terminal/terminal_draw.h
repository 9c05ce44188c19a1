// Putting the in-memory screen into ncurses' window: one cell at a time in
// Unicode or in ASCII with line-drawing characters, the colour pairs, and
// the notice shown while the window is too small.
#pragma once

#include "console/screen.h"
#include "platform/terminal/colours.h"
#include "platform/terminal/curses_wide.h"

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
