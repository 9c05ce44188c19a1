// Where the 80 x 25 screen lies in the window. A window of 80 x 24, the
// default of most terminal emulators, is enough: in play and on the title
// row 25 is blank, so it shows rows 1-24; while row 25 is in use (text on
// it, or the cursor there as the end sequence scrolls and the DOS prompt
// waits) it shows rows 2-25. A window larger than the screen shows it
// whole in its middle, the rest of the window black, as a PC's screen sits
// in the middle of a monitor.
#pragma once

#include "console/screen.h"

constexpr int kLeastWindowRows = Screen::kRows - 1;

bool WindowFits(int lines, int columns);

// The screen's rows firstRow..lastRow (1-based), shown from the window's
// row `top` and column `left` (0-based). The drawing code asks it where a
// cell of the screen goes.
struct ScreenPlacement {
    int firstRow = 1;
    int lastRow = Screen::kRows;
    int top = 0;
    int left = 0;

    int WindowRow(int row) const { return top + row - firstRow; }
    int WindowColumn(int column) const { return left + column - 1; }
    bool operator==(const ScreenPlacement&) const = default;
};

// Where the screen goes in a window of lines x columns that fits it.
ScreenPlacement PlaceScreen(const Screen& screen, int lines, int columns);
