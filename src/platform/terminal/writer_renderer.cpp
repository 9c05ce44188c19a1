// WriterRenderer: the presented screen into the window's cells, the cells
// that changed into the screen writer, its bytes to the terminal. After a
// resize or a suspension ncurses takes the terminal back and clears it
// first; the writer then clears it to black and draws everything (at the
// start the writer's clear alone).
#include "platform/terminal/writer_renderer.h"

#include <stdio_ext.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "platform/system/write_all.h"
#include "platform/terminal/cell_look.h"
#include "platform/terminal/curses_wide.h"

namespace {
// Eight cells as two words, compared at once.
constexpr int kCellsPerWord = 8;
static_assert(sizeof(Cell) * kCellsPerWord == 2 * sizeof(std::uint64_t) && Screen::kColumns % kCellsPerWord == 0);

bool SameEightCells(const Cell* now, const Cell* before, int firstColumn) {
    std::uint64_t a[2], b[2];
    std::memcpy(a, now + (firstColumn - 1), sizeof a);
    std::memcpy(b, before + (firstColumn - 1), sizeof b);
    return ((a[0] ^ b[0]) | (a[1] ^ b[1])) == 0;
}

// The first column where the rows differ, or past the last when none.
int FirstChangedColumn(const Cell* now, const Cell* before) {
    int column = 1;
    while (column <= Screen::kColumns && SameEightCells(now, before, column)) column += kCellsPerWord;
    while (column <= Screen::kColumns && std::memcmp(&now[column - 1], &before[column - 1], sizeof(Cell)) == 0)
        ++column;
    return column;
}

// What ncurses or stdio left in stdout's buffer goes out before our bytes;
// there is seldom any, and then not even stdout's lock is taken.
void FlushStdout() {
    if (__fpending(stdout) > 0) std::fflush(stdout);
}

// The last column where the rows differ (the rows do differ).
int LastChangedColumn(const Cell* now, const Cell* before) {
    int column = Screen::kColumns - kCellsPerWord + 1;
    while (column > 1 && SameEightCells(now, before, column)) column -= kCellsPerWord;
    int last = column + kCellsPerWord - 1;
    while (std::memcmp(&now[last - 1], &before[last - 1], sizeof(Cell)) == 0) --last;
    return last;
}
}  // namespace

WriterRenderer::WriterRenderer(const TerminalCaps& caps, ColourMode colourMode) : writer(caps), mode(colourMode) {
    blank = Glyph{U' ', Look(0x07)};
}

// A screen shows a few of the 256 attributes: each look is made when a cell
// first has it.
const TerminalLook& WriterRenderer::Look(std::uint8_t attribute) {
    if (!lookMade[attribute]) {
        looks[attribute] = LookOf(attribute, mode);
        lookMade[attribute] = true;
    }
    return looks[attribute];
}

// All of the window's cells are made again after a change of size or place;
// else only the rows of the screen that changed since the last write.
bool WriterRenderer::WholeWindow(bool everything, int lastRow) const {
    if (everything || !drawnValid || lastRow != writtenLastRow) return true;
    if (static_cast<int>(target.size()) != LINES) return true;
    return LINES > 0 && static_cast<int>(target[0].size()) != COLS;
}

void WriterRenderer::ClearTarget() {
    target.resize(static_cast<std::size_t>(LINES));
    for (std::vector<Glyph>& line : target) line.assign(static_cast<std::size_t>(COLS), blank);
}

// Only the rows the host says changed are looked at: `written` holds the
// others as they are. Of the spans, only those the last write had are
// emptied again.
void WriterRenderer::TakeChangedRows(const Screen& shown, const ScreenPlacement& place, bool whole,
                                     ScreenRows changedRows) {
    if (changes.size() != static_cast<std::size_t>(LINES)) {
        changes.assign(static_cast<std::size_t>(LINES), ChangedColumns{});
    } else {
        for (int windowRow : spannedRows) changes[static_cast<std::size_t>(windowRow)] = ChangedColumns{};
    }
    spannedRows.clear();
    ScreenRows shownRows = (ScreenRow(place.lastRow) << 1) - ScreenRow(place.firstRow);
    for (ScreenRows rows = (whole ? kAllScreenRows : changedRows) & shownRows; rows != 0; rows &= rows - 1) {
        int row = __builtin_ctz(rows) + 1;
        int windowRow = place.WindowRow(row);
        if (windowRow < 0 || windowRow >= LINES) continue;
        TakeChangedCells(shown.cells[row - 1], written.cells[row - 1], windowRow, place, whole);
        spannedRows.push_back(windowRow);
    }
}

// Of a row that changed, only the cells that changed are made again; the
// row's span of changed columns tells the writer where to look. The span is
// found first, eight cells at a time from either end.
void WriterRenderer::TakeChangedCells(const Cell* now, Cell* before, int windowRow, const ScreenPlacement& place,
                                      bool whole) {
    ChangedColumns& span = changes[static_cast<std::size_t>(windowRow)];
    int first = 1, last = Screen::kColumns;
    if (!whole) {
        first = FirstChangedColumn(now, before);
        if (first > Screen::kColumns) return;
        last = LastChangedColumn(now, before);
    }
    for (int column = first; column <= last; ++column) {
        const Cell& cell = now[column - 1];
        Cell& old = before[column - 1];
        if (!whole && cell.ch == old.ch && cell.attr == old.attr) continue;
        old = cell;
        int windowColumn = place.WindowColumn(column);
        if (windowColumn < 0 || windowColumn >= COLS) continue;
        target[windowRow][windowColumn] = Glyph{ShownCharacter(cell.ch), Look(cell.attr)};
        if (span.None()) span.first = windowColumn;
        span.last = windowColumn;
    }
}

void WriterRenderer::Draw(const Screen& shown, bool everything, ScreenRows changedRows) {
    ScreenPlacement place = PlaceScreen(shown, LINES, COLS);
    if (place.firstRow != drawnFirstRow) everything = true;
    bool whole = WholeWindow(everything, place.lastRow);
    if (whole) ClearTarget();
    TakeChangedRows(shown, place, whole, changedRows);
    std::string out;
    if (everything || !drawnValid) {
        // ncurses takes the terminal back after a suspension or a resize
        // (its refresh puts back its modes and clears). At the start newterm
        // has taken it already, and the clear below is the only one needed.
        if (refreshFirst) wrefresh(stdscr);
        refreshFirst = true;
        writer.Forget(LINES, COLS);
        out = writer.Clear(blank);
    }
    drawnValid = true;
    drawnFirstRow = place.firstRow;
    writtenLastRow = place.lastRow;
    if (whole) written = shown;  // else its changed rows were taken above
    written.cursorX = shown.cursorX, written.cursorY = shown.cursorY;
    CursorCell cursor = CursorOnRows(shown, place.firstRow, place.lastRow);
    out += writer.Update(target, place.WindowRow(cursor.y), place.WindowColumn(cursor.x), true,
                         whole ? nullptr : &changes, whole ? nullptr : &spannedRows);
    FlushStdout();
    WriteAll(STDOUT_FILENO, out.data(), out.size());
}

void WriterRenderer::Leave() {
    FlushStdout();
    std::string normal = writer.Normal();
    WriteAll(STDOUT_FILENO, normal.data(), normal.size());
    drawnValid = false;
    refreshFirst = true;  // ncurses gives the terminal back: its refresh takes it again
}
