// Sets of the screen's rows, and the copy of only the rows that changed:
// a key typed at the command line changes one row (the console says which,
// Screen::writtenRows), and the terminal host, its renderer and the kept
// final screen then look at that row alone.
#pragma once

#include <cstdint>
#include <cstring>

#include "console/screen.h"

// Bit row - 1 for each of the screen's rows.
using ScreenRows = std::uint32_t;
inline constexpr ScreenRows kAllScreenRows = (ScreenRows{1} << Screen::kRows) - 1;

inline constexpr ScreenRows ScreenRow(int row) { return ScreenRows{1} << (row - 1); }

// Copies the given rows of `from`, and the cursor.
inline void CopyRows(Screen& to, const Screen& from, ScreenRows rows) {
    for (; rows != 0; rows &= rows - 1) {
        int index = __builtin_ctz(rows);
        std::memcpy(to.cells[index], from.cells[index], sizeof from.cells[0]);
    }
    to.cursorX = from.cursorX;
    to.cursorY = from.cursorY;
}
