// The floor's cursor moves where no cell moves (case A of bytes_floor.h):
// how many bytes at least take the cursor from any of some states to each
// state, 0 to 3 (3 meaning three or more).
#pragma once

#include <vector>

namespace bytes_floor {
// A cursor state: row, column and whether a wrap is pending, as one index.
inline int StateOf(int columns, int row, int column, bool pending) {
    return (row * columns + column) * 2 + (pending ? 1 : 0);
}

struct MoveWorld {
    int rows = 0, columns = 0;
    int top = 0, bottom = 0;            // the scroll region, whose edges scroll instead of moving
    int savedRow = 0, savedColumn = 0;  // where a restore (ESC 8) goes
    bool restoreAnywhere = false;       // a save made on the way: a restore may go to any cell
};

// The least bytes, capped at 3, from any state whose `from` is set to each
// state, by moves that scroll nothing.
std::vector<signed char> MoveFloors(const MoveWorld& world, const std::vector<char>& from);
}  // namespace bytes_floor
