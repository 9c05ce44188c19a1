// Finding the rows that moved up between two screens, and moving a screen's
// rows the way the terminal's line delete and insert do.
#include "platform/terminal/screen_view.h"

#include <gtest/gtest.h>

#include <string>

namespace {
void Write(Screen& screen, int row, const std::string& text, std::uint8_t attr = 0x0E) {
    for (int column = 1; column <= Screen::kColumns; ++column)
        screen.At(column, row) = Cell{
            column <= static_cast<int>(text.size()) ? static_cast<std::uint8_t>(text[column - 1]) : std::uint8_t(' '),
            attr};
}

std::string Text(const Screen& screen, int row) {
    std::string out;
    for (int column = 1; column <= Screen::kColumns; ++column)
        out.push_back(static_cast<char>(screen.At(column, row).ch));
    return out.substr(0, out.find_last_not_of(' ') + 1);
}

// A message window over rows 9-21 with its command line at the bottom,
// blank rows 22-25 below it.
Screen Window(int firstLine) {
    Screen screen;
    Write(screen, 3, "header");
    for (int row = 9; row <= 20; ++row) Write(screen, row, "line " + std::to_string(firstLine + row - 9));
    Write(screen, 21, "=>", 0x1F);
    return screen;
}
}  // namespace

TEST(ScreenScroll, FindsTheRowsThatMovedUp) {
    struct Case {
        int shift;
        int expectedTop, expectedBottom, expectedCount;
    };
    // The window scrolled by `shift` lines, the new lines and the command
    // line drawn again at its bottom.
    const Case cases[] = {
        {1, 9, 20, 1},                                // the command line's row matches no row moved up
        {2, 9, 20, 2}, {6, 9, 20, 6}, {9, 9, 20, 9},  // three rows moved: enough
        {10, 0, 0, 0},                                // two rows moved: a line delete spares too little
        {0, 0, 0, 0},                                 // nothing moved
    };
    for (const Case& c : cases) {
        Screen before = Window(1), after = Window(1 + c.shift);
        RowScroll found = FindScroll(before, after, 1, 25);
        EXPECT_EQ(found.count, c.expectedCount) << c.shift;
        EXPECT_EQ(found.top, c.expectedTop) << c.shift;
        EXPECT_EQ(found.bottom, c.expectedBottom) << c.shift;
    }
}

TEST(ScreenScroll, LooksOnlyAtTheShownRows) {
    Screen before = Window(1), after = Window(3);
    RowScroll found = FindScroll(before, after, 2, 15);  // rows 16-25 are off the window
    EXPECT_EQ(found.top, 9);
    EXPECT_EQ(found.bottom, 15);
    EXPECT_EQ(found.count, 2);
}

TEST(ScreenScroll, MovesRowsAsTheTerminalDoes) {
    RowScroll scroll{9, 20, 2};
    // A line delete alone: the blank rows below come up, blanks of the fill
    // come in at the bottom.
    Screen deleted = Window(1);
    ApplyScroll(deleted, scroll, 25, true, 0x07);
    EXPECT_EQ(Text(deleted, 9), "line 3");
    EXPECT_EQ(Text(deleted, 18), "line 12");
    EXPECT_EQ(Text(deleted, 19), "=>");  // the command line moved up too
    EXPECT_EQ(Text(deleted, 20), "");
    EXPECT_EQ(deleted.At(1, 25).attr, 0x07);
    EXPECT_EQ(Text(deleted, 3), "header");
    // With the insert: rows below the window stay, the fill comes in at the
    // window's bottom.
    Screen inserted = Window(1);
    Write(inserted, 23, "status");
    ApplyScroll(inserted, scroll, 25, false, 0x17);
    EXPECT_EQ(Text(inserted, 18), "line 12");
    EXPECT_EQ(Text(inserted, 19), "");
    EXPECT_EQ(inserted.At(5, 20).attr, 0x17);
    EXPECT_EQ(Text(inserted, 21), "=>");
    EXPECT_EQ(Text(inserted, 23), "status");
}

TEST(ScreenScroll, BlankRowsOfOneBackground) {
    Screen screen = Window(1);
    std::uint8_t attr = 0;
    EXPECT_TRUE(RowsBlank(screen, 22, 25, attr));
    EXPECT_EQ(attr, 0x07);
    screen.At(40, 24) = Cell{' ', 0x0E};  // another foreground: still blank
    EXPECT_TRUE(RowsBlank(screen, 22, 25, attr));
    screen.At(41, 24) = Cell{' ', 0x17};  // another background
    EXPECT_FALSE(RowsBlank(screen, 22, 25, attr));
    EXPECT_FALSE(RowsBlank(screen, 20, 22, attr));  // text
    EXPECT_FALSE(RowsBlank(screen, 26, 25, attr));  // no rows
}
