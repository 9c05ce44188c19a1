// Which rows of the 25-row screen a window shows. A window of 80 x 24, the
// default of most terminal emulators, is enough: in play and on the title
// row 25 is blank, so it shows rows 1-24; while row 25 is in use (text on
// it, or the cursor there as the end sequence scrolls and the DOS prompt
// waits) it shows rows 2-25.
#pragma once

#include "console/screen.h"

constexpr int kLeastWindowRows = Screen::kRows - 1;

bool WindowFits(int lines, int columns);

// The screen's row shown on the window's first row: 1 or 2.
int FirstShownRow(const Screen& screen, int lines);
