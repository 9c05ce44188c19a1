// The last screen printed into the terminal's normal screen after ncurses
// has ended, so that the quit banner or the final tally stays to be read
// as it did on the PC; also when the game dies of a fatal signal. The
// escape strings are made once from terminfo; printing then only copies
// them, so that a signal handler can do it, without allocating.
#pragma once

#include <string>

#include "console/screen.h"
#include "platform/terminal/cell_look.h"
#include "platform/terminal/screen_rows.h"

// How many rows from the top are worth printing: down to the last row that
// shows something, and at least to the row above the cursor (or the
// cursor's row when text stands left of it), so that the shell's prompt
// comes where the PC's would.
int FinalScreenRows(const Screen& screen);

// Called once the terminal's entry is set up: makes the strings for every
// attribute and character, in this colour mode and character set.
void PrepareFinalScreen(bool utf8, ColourMode mode);

// Called on every Present: keeps a copy of the cells for a fatal signal.
// `changedRows`: the rows that differ from the screen of the last call (all
// of them, when not known); only those are copied.
void KeepFinalScreen(const Screen& screen, ScreenRows changedRows = kAllScreenRows);

// Prints the screen last kept to fd with write(2) alone; safe in a signal
// handler. Nothing before the first KeepFinalScreen.
void WriteKeptFinalScreen(int fd);

// The rows as text with the terminal's own colour strings, as prepared.
std::string RenderFinalScreen(const Screen& screen);

// PrepareFinalScreen, then RenderFinalScreen.
std::string RenderFinalScreen(const Screen& screen, bool utf8, ColourMode mode);
