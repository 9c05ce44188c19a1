// The screen in the window: where the 80 x 25 screen lies in it, and which
// of its rows moved between the screen on the terminal and the next one.
//
// Where the 80 x 25 screen lies in the window. A window of 80 x 24, the
// default of most terminal emulators, is enough: in play and on the title
// row 25 is blank, so it shows rows 1-24; while row 25 is in use (text on
// it, or the cursor there as the end sequence scrolls and the DOS prompt
// waits) it shows rows 2-25. A window larger than the screen shows it
// whole in its middle, the rest of the window black, as a PC's screen sits
// in the middle of a monitor.
#pragma once

#include <cstdint>
#include <functional>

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

// Finding, between the screen on the terminal and the next one, rows that
// moved up together (the message window scrolling), so that the terminal
// can move them with a line delete instead of having them all sent again.
// Rows top..bottom (1-based) whose rows top+count..bottom moved up by
// count to top..bottom-count; count 0 when nothing worth moving moved.
struct RowScroll {
    int top = 0;
    int bottom = 0;
    int count = 0;
};

// Looks at rows first..last only. A scroll is found when it spares
// sending at least three rows that changed.
RowScroll FindScroll(const Screen& before, const Screen& after, int first, int last);
// The same over any rows: same(a, b) says whether the next picture's row a
// is the present one's row b.
RowScroll FindScrollBy(int first, int last, const std::function<bool(int, int)>& same);

// Moves before's rows as a terminal does that deletes scroll.count rows at
// scroll.top and, unless rowsBelowFollow, inserts as many at
// scroll.bottom - count + 1; the rows that come in are blanks of `fill`.
// With rowsBelowFollow the rows below scroll.bottom, down to `last`, move
// up with the others.
void ApplyScroll(Screen& before, const RowScroll& scroll, int last, bool rowsBelowFollow, std::uint8_t fill);

// Whether rows from..to hold only blanks of one background; attr is then
// the first one's attribute.
bool RowsBlank(const Screen& screen, int from, int to, std::uint8_t& attr);
