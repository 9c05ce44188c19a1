// The last screen printed into the terminal's normal screen after ncurses
// has ended, so that the quit banner or the final tally stays to be read
// as it did on the PC.
#pragma once

#include <string>

#include "console/screen.h"
#include "platform/terminal/colours.h"

// How many rows from the top are worth printing: down to the last row that
// shows something, and at least to the row above the cursor (or the
// cursor's row when text stands left of it), so that the shell's prompt
// comes where the PC's would.
int FinalScreenRows(const Screen& screen);

// The rows as text with the terminal's own colour strings (terminfo).
// Called after endwin.
std::string RenderFinalScreen(const Screen& screen, bool utf8, ColourMode mode);
