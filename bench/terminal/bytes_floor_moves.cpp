// The floor's cursor moves where no cell moves. One byte: a carriage
// return (to the row's first column), a line feed, vertical tab or form
// feed (the next row, the column kept; not on the region's bottom row,
// where it scrolls), a backspace (one column back), a tab (counted as
// reaching any column to its right: tab stops may have been set), or a
// character printed over a cell (one cell on; from a pending wrap, the
// next row's second column). Two bytes: ESC D (as a line feed), ESC E (the
// next row's first column), ESC M (the row above; not on the region's top
// row), ESC 8 (the saved cursor), a character of two bytes (as one
// printed), or two moves of one byte. Everything else that moves the
// cursor is a CSI, three bytes or more, so 3 is where the count stops.
// Every move clears a pending wrap but a print into the last column, which
// sets it.
#include "bytes_floor_moves.h"

#include <algorithm>

namespace bytes_floor {
namespace {
struct Mover {
    const MoveWorld& w;
    // The row a line feed from `row` reaches, or -1 where it scrolls.
    int Down(int row) const {
        if (row == w.bottom) return -1;
        return row < w.rows - 1 ? row + 1 : row;
    }
    int Up(int row) const {
        if (row == w.top) return -1;
        return row > 0 ? row - 1 : row;
    }
    // Every state one byte on from those at `level` in `dist`, set to
    // `level + 1` where nothing less is known.
    void OneByte(std::vector<signed char>& dist, int level) const {
        const int columns = w.columns;
        auto reach = [&](int row, int column, bool pending) {
            signed char& d = dist[StateOf(columns, row, column, pending)];
            if (d > level + 1) d = static_cast<signed char>(level + 1);
        };
        std::vector<int> leftmost(w.rows, columns);  // per row, the first column at `level`
        std::vector<int> states;
        for (int s = 0; s < static_cast<int>(dist.size()); ++s)
            if (dist[s] == level) states.push_back(s);
        for (int s : states) {
            const int row = s / 2 / columns, column = s / 2 % columns;
            const bool pending = s % 2 == 1;
            reach(row, 0, false);                                             // carriage return
            if (int down = Down(row); down >= 0) reach(down, column, false);  // line feed
            reach(row, std::max(column - 1, 0), false);                       // backspace
            leftmost[row] = std::min(leftmost[row], column);
            if (!pending) {  // a character printed over the cell
                if (column + 1 < columns) reach(row, column + 1, false);
                else reach(row, column, true);
            } else if (int down = Down(row); down >= 0) {
                if (columns > 1) reach(down, 1, false);
                else reach(down, 0, true);
            }
        }
        for (int row = 0; row < w.rows; ++row) {  // tabs
            if (leftmost[row] >= columns) continue;
            for (int column = leftmost[row] + 1; column < columns; ++column) reach(row, column, false);
            reach(row, columns - 1, false);
        }
    }
    // The moves of two bytes from the states at level 0.
    void TwoBytes(std::vector<signed char>& dist) const {
        const int columns = w.columns;
        auto reach = [&](int row, int column) {
            signed char& d = dist[StateOf(columns, row, column, false)];
            if (d > 2) d = 2;
        };
        for (int s = 0; s < static_cast<int>(dist.size()); ++s) {
            if (dist[s] != 0) continue;
            const int row = s / 2 / columns, column = s / 2 % columns;
            if (int down = Down(row); down >= 0) reach(down, column), reach(down, 0);  // ESC D, ESC E
            if (int up = Up(row); up >= 0) reach(up, column);                          // ESC M
        }
        reach(std::clamp(w.savedRow, 0, w.rows - 1), std::clamp(w.savedColumn, 0, columns - 1));  // ESC 8
        if (w.restoreAnywhere)
            for (signed char& d : dist) d = std::min<signed char>(d, 2);
    }
};
}  // namespace

std::vector<signed char> MoveFloors(const MoveWorld& world, const std::vector<char>& from) {
    std::vector<signed char> dist(from.size(), 3);
    for (std::size_t s = 0; s < from.size(); ++s)
        if (from[s]) dist[s] = 0;
    Mover mover{world};
    mover.OneByte(dist, 0);
    mover.OneByte(dist, 1);
    mover.TwoBytes(dist);
    return dist;
}
}  // namespace bytes_floor
