// Sets of the screen's rows, and the copy of only the rows that changed:
// a key typed at the command line changes one row, and the terminal host,
// its renderer and the kept final screen then look at that row alone.
#pragma once

#include <cstdint>
#include <cstring>

#include "console/screen.h"

// Bit row - 1 for each of the screen's rows.
using ScreenRows = std::uint32_t;
inline constexpr ScreenRows kAllScreenRows = (ScreenRows{1} << Screen::kRows) - 1;

inline constexpr ScreenRows ScreenRow(int row) { return ScreenRows{1} << (row - 1); }

// Copies the rows of `from` that differ from those of `to`, and the
// cursor; gives the rows that differed. Rows are compared five at a time
// first, and one by one only where those differ.
inline ScreenRows CopyChangedRows(Screen& to, const Screen& from) {
    constexpr int kRowsAtOnce = 5;
    static_assert(Screen::kRows % kRowsAtOnce == 0);
    ScreenRows changed = 0;
    for (int first = 1; first <= Screen::kRows; first += kRowsAtOnce) {
        if (std::memcmp(to.cells[first - 1], from.cells[first - 1], kRowsAtOnce * sizeof from.cells[0]) == 0) continue;
        for (int row = first; row < first + kRowsAtOnce; ++row) {
            if (std::memcmp(to.cells[row - 1], from.cells[row - 1], sizeof from.cells[0]) == 0) continue;
            std::memcpy(to.cells[row - 1], from.cells[row - 1], sizeof from.cells[0]);
            changed |= ScreenRow(row);
        }
    }
    to.cursorX = from.cursorX;
    to.cursorY = from.cursorY;
    return changed;
}

// Copies the given rows of `from`, and the cursor.
inline void CopyRows(Screen& to, const Screen& from, ScreenRows rows) {
    for (; rows != 0; rows &= rows - 1) {
        int index = __builtin_ctz(rows);
        std::memcpy(to.cells[index], from.cells[index], sizeof from.cells[0]);
    }
    to.cursorX = from.cursorX;
    to.cursorY = from.cursorY;
}
