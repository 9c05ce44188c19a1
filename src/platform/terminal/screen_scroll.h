// Finding, between the screen on the terminal and the next one, rows that
// moved up together (the message window scrolling), so that the terminal
// can move them with a line delete instead of having them all sent again.
#pragma once

#include <cstdint>
#include <functional>

#include "console/screen.h"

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
