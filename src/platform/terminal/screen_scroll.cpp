// Scroll detection between two screens, and the same move on a screen.
#include "platform/terminal/screen_scroll.h"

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

// Tries each shift from one row up and looks for runs of rows that match the row count below. Only
// a strictly better run replaces the best, so on a tie the smaller shift, then the upper run,
// stays.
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
            // A row that already matches in place would not be sent anyway: it lengthens the run
            // but spares nothing.
            for (; row + count <= last && same(row, row + count); ++row)
                if (!same(row, row)) ++spared;
            if (spared > bestSpared) {
                bestSpared = spared;
                // row is now one past the run: when rows 5..19 match 6..20, it is 20, and with
                // count 1 bottom is 20.
                best = RowScroll{start, row - 1 + count, count};
            }
        }
    }
    return best;
}

RowScroll FindScroll(const Screen& before, const Screen& after, int first, int last) {
    return FindScrollBy(first, last, [&](int rowAfter, int rowBefore) { return RowsEqual(after, rowAfter, before, rowBefore); });
}

void ApplyScroll(Screen& before, const RowScroll& scroll, int last, bool rowsBelowFollow, std::uint8_t fill) {
    int end = rowsBelowFollow ? last : scroll.bottom;
    // Goes from the top down, so that each row is copied up before it is overwritten itself.
    for (int row = scroll.top; row <= end; ++row) {
        for (int column = 1; column <= Screen::kColumns; ++column) {
            before.At(column, row) = row + scroll.count <= end ? before.At(column, row + scroll.count) : Cell{' ', fill};
        }
    }
}

bool RowsBlank(const Screen& screen, int from, int to, std::uint8_t& attr) {
    // An empty range leaves attr untouched.
    if (from > to) return false;
    attr = screen.At(1, from).attr;
    for (int row = from; row <= to; ++row)
        for (int column = 1; column <= Screen::kColumns; ++column) {
            const Cell& cell = screen.At(column, row);
            // Blanks may differ in the low four bits, the foreground; the high four must match the
            // first cell's.
            if (!IsBlankCharacter(cell.ch) || (cell.attr & 0xF0) != (attr & 0xF0)) return false;
        }
    return true;
}
