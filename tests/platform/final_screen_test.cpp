// The last screen printed into the normal screen after the game ends.
#include "platform/terminal/final_screen.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "platform/terminal/curses_wide.h"

#include <term.h>

namespace {
void Put(Screen& screen, int column, int row, const std::string& text, std::uint8_t attr) {
    for (char c : text) screen.At(column++, row) = Cell{static_cast<std::uint8_t>(c), attr};
}
}  // namespace

TEST(FinalScreen, RowsReachTheLastTextAndTheCursor) {
    Screen screen;
    EXPECT_EQ(FinalScreenRows(screen), 0);  // blank, cursor at the top

    Put(screen, 1, 7, "VELOR", 0x0E);  // a banner on rows 1..7, cursor below it
    screen.cursorX = 1;
    screen.cursorY = 8;
    EXPECT_EQ(FinalScreenRows(screen), 7);

    screen.cursorX = 5;  // text left of the cursor on its row
    EXPECT_EQ(FinalScreenRows(screen), 8);

    screen.cursorX = 1;
    screen.cursorY = 12;  // the cursor further down keeps the blank rows
    EXPECT_EQ(FinalScreenRows(screen), 11);

    screen.At(1, 25) = Cell{' ', 0x70};  // a coloured blank counts as shown
    EXPECT_EQ(FinalScreenRows(screen), 25);
}

TEST(FinalScreen, PrintsColoursThroughTerminfoAndTrimsPlainBlanks) {
    int error = 0;
    ASSERT_EQ(setupterm("xterm", -1, &error), OK) << "no terminfo entry for xterm";
    Screen screen;
    Put(screen, 1, 1, "AB", 0x04);  // red: ANSI 1
    Put(screen, 4, 1, std::string(1, static_cast<char>(201)), 0x07);
    Put(screen, 1, 2, "C", 0x1E);  // yellow on blue: bold, ANSI 3 on 4
    screen.cursorY = 3;

    std::string out = RenderFinalScreen(screen, true, ColourMode::Eight);
    const std::string sgr0 = tigetstr("sgr0");
    const std::string red = tparm(tigetstr("setaf"), 1, 0, 0, 0, 0, 0, 0, 0, 0);
    const std::string yellow = tparm(tigetstr("setaf"), 3, 0, 0, 0, 0, 0, 0, 0, 0);
    const std::string blue = tparm(tigetstr("setab"), 4, 0, 0, 0, 0, 0, 0, 0, 0);
    const std::string grey = tparm(tigetstr("setaf"), 7, 0, 0, 0, 0, 0, 0, 0, 0);
    const std::string black = tparm(tigetstr("setab"), 0, 0, 0, 0, 0, 0, 0, 0, 0);
    const std::string bold = tigetstr("bold");
    // Each row starts in the normal rendition, so its first colours need no sgr0.
    EXPECT_EQ(out, red + black + "AB" + sgr0 + grey + black + " \xE2\x95\x94" + sgr0 + "\n" +  // ╔, then nothing
                       bold + yellow + blue + "C" + sgr0 + "\n");

    std::string ascii = RenderFinalScreen(screen, false, ColourMode::Eight);
    EXPECT_NE(ascii.find(" +" + sgr0 + "\n"), std::string::npos);  // the corner as ASCII
    del_curterm(cur_term);
}

// A fatal signal prints the copy kept at the last Present with the strings
// made at start-up: the same bytes as the normal exit, whatever happened
// to the game's screen since.
TEST(FinalScreen, TheKeptCopyPrintsAsTheNormalExitDoes) {
    int error = 0;
    ASSERT_EQ(setupterm("xterm-256color", -1, &error), OK) << "no terminfo entry for xterm-256color";
    Screen screen;
    Put(screen, 1, 1, "Poeni:", 0x1F);
    Put(screen, 3, 2, std::string(1, static_cast<char>(177)) + "x", 0x8C);  // blinking light red, a shade
    screen.cursorY = 4;
    const std::string expected = RenderFinalScreen(screen, true, ColourMode::Sixteen);
    KeepFinalScreen(screen);
    Put(screen, 1, 1, "changed", 0x07);

    std::FILE* file = std::tmpfile();
    ASSERT_NE(file, nullptr);
    WriteKeptFinalScreen(fileno(file));
    std::rewind(file);
    std::string printed;
    for (int c; (c = std::fgetc(file)) != EOF;) printed.push_back(static_cast<char>(c));
    std::fclose(file);
    EXPECT_EQ(printed, expected);
    EXPECT_NE(printed.find("Poeni:"), std::string::npos);
    EXPECT_NE(printed.find("\xE2\x96\x92x"), std::string::npos);
    del_curterm(cur_term);
}
