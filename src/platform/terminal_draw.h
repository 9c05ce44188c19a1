// Putting the in-memory screen into ncurses' window: one cell at a time in
// Unicode or in ASCII with line-drawing characters, the colour pairs, and
// the notice shown while the window is too small.
#pragma once

#include "console/screen.h"
#include "platform/colours.h"

// Called once after ncurses starts: chooses the colour mode the terminal
// supports and sets up its pairs.
ColourMode SetUpColours();

// The command line's attribute (bright white on blue): the colours the
// terminal is left in between updates where the terminal allows it.
constexpr std::uint8_t kRestingAttribute = 0x1F;
void SetRestingColours(ColourMode mode);
short PairOnTerminal(const TerminalLook& look);

// Gives blanks the colours of the cell before them where that looks the same.
void QuietBlanks(Screen& screen);

// Erases the whole window to light grey on black.
void EraseWindow();

// Puts one cell at 0-based (row, column) of the standard window.
void DrawCell(int row, int column, const Cell& cell, bool utf8, ColourMode mode);

// Clears the window and says how large it has to be.
void DrawTooSmallNotice();

// Whether the locale's character set is UTF-8.
bool LocaleIsUtf8();
