// The screen's place in windows of every size: the rows shown in a window of
// 24 rows, the screen centred in a larger one.
#include "platform/terminal/screen_view.h"

#include <gtest/gtest.h>

namespace {
Screen WithLastRowInUse(bool inUse) {
    Screen screen;
    screen.cursorY = 21;
    if (inUse) screen.At(1, Screen::kRows) = Cell{'C', 0x07};
    return screen;
}
}  // namespace

TEST(ScreenView, PlacesTheScreenInWindowsOfEverySize) {
    struct Case {
        int lines, columns;
        bool lastRowInUse;
        ScreenPlacement expected;
    };
    const Case cases[] = {
        {25, 80, false, {1, 25, 0, 0}},   {25, 80, true, {1, 25, 0, 0}},    {24, 80, false, {1, 24, 0, 0}},
        {24, 80, true, {2, 25, 0, 0}},    {40, 120, false, {1, 25, 7, 20}}, {40, 120, true, {1, 25, 7, 20}},
        {30, 100, false, {1, 25, 2, 10}}, {26, 81, false, {1, 25, 0, 0}},  // the odd row and column left over go below and right
        {27, 83, false, {1, 25, 1, 1}},   {24, 120, true, {2, 25, 0, 20}},  // wide but 24 rows: centred across, rows 2-25
        {24, 100, false, {1, 24, 0, 10}},
    };
    for (const Case& c : cases) {
        ScreenPlacement got = PlaceScreen(WithLastRowInUse(c.lastRowInUse), c.lines, c.columns);
        EXPECT_EQ(got.firstRow, c.expected.firstRow) << c.columns << " x " << c.lines;
        EXPECT_EQ(got.lastRow, c.expected.lastRow) << c.columns << " x " << c.lines;
        EXPECT_EQ(got.top, c.expected.top) << c.columns << " x " << c.lines;
        EXPECT_EQ(got.left, c.expected.left) << c.columns << " x " << c.lines;
    }
}

TEST(ScreenView, MapsTheScreensCornersToTheWindow) {
    ScreenPlacement centred = PlaceScreen(Screen{}, 40, 120);
    EXPECT_EQ(centred.WindowRow(1), 7);
    EXPECT_EQ(centred.WindowColumn(1), 20);
    EXPECT_EQ(centred.WindowRow(Screen::kRows), 31);
    EXPECT_EQ(centred.WindowColumn(Screen::kColumns), 99);
    // rows 2-25 of a window of 24 rows: row 2 on the window's first row
    ScreenPlacement lower = PlaceScreen(WithLastRowInUse(true), 24, 80);
    EXPECT_EQ(lower.WindowRow(2), 0);
    EXPECT_EQ(lower.WindowRow(Screen::kRows), 23);
}
