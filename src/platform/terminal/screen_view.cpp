// The choice between rows 1-24 and rows 2-25.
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
}  // namespace

bool WindowFits(int lines, int columns) { return lines >= kLeastWindowRows && columns >= Screen::kColumns; }

int FirstShownRow(const Screen& screen, int lines) {
    if (lines >= Screen::kRows) return 1;
    return LastRowInUse(screen) ? 2 : 1;
}
