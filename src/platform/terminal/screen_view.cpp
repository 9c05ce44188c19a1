// The screen's place in the window: rows 1-24 or 2-25 in a window of 24
// rows, centred in a larger one.
#include "platform/terminal/screen_view.h"

namespace {
bool ShowsSomething(const Cell& cell) {
    bool blank = cell.ch == ' ' || cell.ch == 0 || cell.ch == 255;
    return !blank || (cell.attr & 0x70) != 0;  // a background colour shows on a blank too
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
