// The screen through our own writer (screen_writer.h): the cells of the
// window that changed since the last write become the fewest bytes the
// writer finds for them.
#pragma once

#include <cstdint>
#include <vector>

#include "console/screen.h"
#include "platform/terminal/cell_look.h"
#include "platform/terminal/renderer.h"
#include "platform/terminal/screen_view.h"
#include "platform/terminal/screen_writer.h"

class WriterRenderer : public Renderer {
public:
    WriterRenderer(const TerminalCaps& caps, ColourMode colourMode);

    void Draw(const Screen& shown, bool everything, ScreenRows changedRows) override;
    void Forget() override { drawnValid = false; }
    void ShowErased() override {}  // the first Draw clears the terminal
    void Leave() override;

private:
    bool WholeWindow(bool everything, int lastRow) const;
    void ClearTarget();
    void TakeChangedRows(const Screen& shown, const ScreenPlacement& place, bool whole, ScreenRows changedRows);
    void TakeChangedCells(const Cell* now, Cell* before, int windowRow, const ScreenPlacement& place, bool whole);

    ScreenWriter writer;
    const TerminalLook& Look(std::uint8_t attribute);

    ColourMode mode;
    TerminalLook looks[256];  // the look of each attribute byte, where lookMade says it is made
    bool lookMade[256] = {};
    Glyph blank;                   // light grey on black: the window around the screen
    GlyphRows target;              // the window's cells for the writer
    Screen written;                // the screen `target` was made from
    int writtenLastRow = 0;        // and its last row shown
    RowChanges changes;            // the window's cells changed since the last write, by row
    std::vector<int> spannedRows;  // the rows of `changes` that may hold a span
    bool drawnValid = false;       // the terminal shows what the writer last sent
    bool refreshFirst = false;     // a full draw lets ncurses refresh first: after the first screen or a Leave
    int drawnFirstRow = 1;         // the screen's row on the window's first row
};
