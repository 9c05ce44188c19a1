// The screen's place in the window: rows 1-24 or 2-25 in a window of 24
// rows, centred in a larger one. Scroll detection between two screens, and
// the same move on a screen.
#include "platform/terminal/screen_view.h"

namespace {
bool ShowsSomething(const Cell& cell) {
    return !IsBlankCharacter(cell.ch) || (cell.attr & 0x70) != 0;  // a background colour shows on a blank too
}

bool LastRowInUse(const Screen& screen) {
    if (screen.cursorY >= Screen::kRows) return true;
    for (int column = 1; column <= Screen::kColumns; ++column)
        if (ShowsSomething(screen.At(column, Screen::kRows))) return true;
    return false;
}

// The margin before the screen when it is centred in `room` cells; an odd
// cell left over goes after it.
int Margin(int room, int size) { return room > size ? (room - size) / 2 : 0; }
}  // namespace

bool WindowFits(int lines, int columns) { return lines >= kLeastWindowRows && columns >= Screen::kColumns; }

ScreenPlacement PlaceScreen(const Screen& screen, int lines, int columns) {
    ScreenPlacement place;
    if (lines < Screen::kRows) {
        place.firstRow = LastRowInUse(screen) ? 2 : 1;
        place.lastRow = place.firstRow + lines - 1;
        if (place.lastRow > Screen::kRows) place.lastRow = Screen::kRows;
    }
    place.top = Margin(lines, Screen::kRows);
    place.left = Margin(columns, Screen::kColumns);
    return place;
}

namespace {
bool RowsEqual(const Screen& a, int rowA, const Screen& b, int rowB) {
    for (int column = 1; column <= Screen::kColumns; ++column) {
        const Cell& x = a.At(column, rowA);
        const Cell& y = b.At(column, rowB);
        if (x.ch != y.ch || x.attr != y.attr) return false;
    }
    return true;
}
}  // namespace

RowScroll FindScrollBy(int first, int last, const std::function<bool(int, int)>& same) {
    RowScroll best;
    int bestSpared = 2;  // fewer rows spared do not pay for the line delete
    for (int count = 1; count <= (last - first) / 2; ++count) {
        for (int row = first; row + count <= last;) {
            if (!same(row, row + count)) {
                ++row;
                continue;
            }
            int start = row, spared = 0;
            for (; row + count <= last && same(row, row + count); ++row)
                if (!same(row, row)) ++spared;
            if (spared > bestSpared) {
                bestSpared = spared;
                best = RowScroll{start, row - 1 + count, count};
            }
        }
    }
    return best;
}

RowScroll FindScroll(const Screen& before, const Screen& after, int first, int last) {
    return FindScrollBy(first, last,
                        [&](int rowAfter, int rowBefore) { return RowsEqual(after, rowAfter, before, rowBefore); });
}

void ApplyScroll(Screen& before, const RowScroll& scroll, int last, bool rowsBelowFollow, std::uint8_t fill) {
    int end = rowsBelowFollow ? last : scroll.bottom;
    for (int row = scroll.top; row <= end; ++row) {
        for (int column = 1; column <= Screen::kColumns; ++column) {
            before.At(column, row) =
                row + scroll.count <= end ? before.At(column, row + scroll.count) : Cell{' ', fill};
        }
    }
}

bool RowsBlank(const Screen& screen, int from, int to, std::uint8_t& attr) {
    if (from > to) return false;
    attr = screen.At(1, from).attr;
    for (int row = from; row <= to; ++row)
        for (int column = 1; column <= Screen::kColumns; ++column) {
            const Cell& cell = screen.At(column, row);
            if (!IsBlankCharacter(cell.ch) || (cell.attr & 0xF0) != (attr & 0xF0)) return false;
        }
    return true;
}
