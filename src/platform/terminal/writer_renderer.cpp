// WriterRenderer: the presented screen into the window's cells, the cells
// that changed into the screen writer, its bytes to the terminal. After a
// resize or a suspension (and at the start) ncurses takes the terminal back
// and clears it first; the writer then clears it to black and draws
// everything.
#include "platform/terminal/writer_renderer.h"

#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "platform/system/write_all.h"
#include "platform/terminal/cell_look.h"
#include "platform/terminal/curses_wide.h"

WriterRenderer::WriterRenderer(const TerminalCaps& caps, ColourMode colourMode) : writer(caps) {
    for (int attr = 0; attr < 256; ++attr) looks.push_back(LookOf(static_cast<std::uint8_t>(attr), colourMode));
    blank = Glyph{U' ', looks[0x07]};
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

void WriterRenderer::TakeChangedRows(const Screen& shown, const ScreenPlacement& place, bool whole) {
    changes.assign(static_cast<std::size_t>(LINES), ChangedColumns{});
    for (int row = place.firstRow; row <= place.lastRow; ++row) {
        int windowRow = place.WindowRow(row);
        if (windowRow < 0 || windowRow >= LINES) continue;
        Cell* before = written.cells[row - 1];
        const Cell* now = shown.cells[row - 1];
        if (!whole && std::memcmp(now, before, sizeof shown.cells[0]) == 0) continue;
        TakeChangedCells(now, before, windowRow, place, whole);
    }
}

// Of a row that changed, only the cells that changed are made again; the
// row's span of changed columns tells the writer where to look.
void WriterRenderer::TakeChangedCells(const Cell* now, Cell* before, int windowRow, const ScreenPlacement& place,
                                      bool whole) {
    ChangedColumns& span = changes[static_cast<std::size_t>(windowRow)];
    for (int column = 1; column <= Screen::kColumns; ++column) {
        const Cell& cell = now[column - 1];
        Cell& old = before[column - 1];
        if (!whole && cell.ch == old.ch && cell.attr == old.attr) continue;
        old = cell;
        int windowColumn = place.WindowColumn(column);
        if (windowColumn < 0 || windowColumn >= COLS) continue;
        target[windowRow][windowColumn] = Glyph{ShownCharacter(cell.ch), looks[cell.attr]};
        if (span.None()) span.first = windowColumn;
        span.last = windowColumn;
    }
}

void WriterRenderer::Draw(const Screen& shown, bool everything) {
    ScreenPlacement place = PlaceScreen(shown, LINES, COLS);
    if (place.firstRow != drawnFirstRow) everything = true;
    bool whole = WholeWindow(everything, place.lastRow);
    if (whole) ClearTarget();
    TakeChangedRows(shown, place, whole);
    std::string out;
    if (everything || !drawnValid) {
        wrefresh(stdscr);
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
                         whole ? nullptr : &changes);
    std::fflush(stdout);
    WriteAll(STDOUT_FILENO, out.data(), out.size());
}

void WriterRenderer::Leave() {
    std::fflush(stdout);
    std::string normal = writer.Normal();
    WriteAll(STDOUT_FILENO, normal.data(), normal.size());
    drawnValid = false;
}
