// DOS colours on ANSI terminals and the allocation of colour pairs.
#include "platform/terminal/cell_look.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

TEST(Colours, DosNumbersBecomeAnsiNumbers) {
    // black blue green cyan red magenta brown grey, then the bright ones
    const int expected[16] = {0, 4, 2, 6, 1, 5, 3, 7, 8, 12, 10, 14, 9, 13, 11, 15};
    for (int dos = 0; dos < 16; ++dos) EXPECT_EQ(DosToAnsi(dos), expected[dos]) << "DOS " << dos;
}

TEST(Colours, ModeFollowsWhatTheTerminalOffers) {
    EXPECT_EQ(ChooseColourMode(true, 256, 65536), ColourMode::Sixteen);  // xterm-256color
    EXPECT_EQ(ChooseColourMode(true, 16, 256), ColourMode::Sixteen);
    EXPECT_EQ(ChooseColourMode(true, 8, 64), ColourMode::Eight);   // xterm, linux, screen
    EXPECT_EQ(ChooseColourMode(true, 16, 64), ColourMode::Eight);  // too few pairs for 16
    EXPECT_EQ(ChooseColourMode(true, 8, 63), ColourMode::None);
    EXPECT_EQ(ChooseColourMode(false, 0, 0), ColourMode::None);  // vt220
}

// Every foreground/background combination the mode shows in colour gets its
// own pair inside the terminal's pair count, and the pair's colours are the
// combination's, black as an explicit colour; with 8 colours light grey on
// black is pair 0, with 16 pair 0 is unused.
void CheckPairs(ColourMode mode, int foregrounds) {
    std::set<int> pairs;
    for (int bg = 0; bg < 8; ++bg) {
        for (int fg = 0; fg < foregrounds; ++fg) {
            TerminalLook look = LookOf(static_cast<std::uint8_t>(bg << 4 | fg), mode);
            EXPECT_GE(look.pair, 0);
            EXPECT_LT(look.pair, PairCount(mode));
            pairs.insert(look.pair);
            PairColours colours = ColoursOfPair(look.pair, mode);
            if (look.pair == 0) {
                EXPECT_EQ(mode, ColourMode::Eight) << "16 colours leave pair 0 unused";
                EXPECT_EQ(fg, 7);
                EXPECT_EQ(bg, 0);
            }
            EXPECT_EQ(colours.fg, DosToAnsi(fg)) << fg << "/" << bg;
            EXPECT_EQ(colours.bg, DosToAnsi(bg)) << fg << "/" << bg;
            EXPECT_EQ(look.fg, DosToAnsi(fg));
            EXPECT_EQ(look.bg, DosToAnsi(bg));
        }
    }
    EXPECT_EQ(static_cast<int>(pairs.size()), foregrounds * 8);
    EXPECT_EQ(PairCount(mode), mode == ColourMode::Sixteen ? foregrounds * 8 + 1 : foregrounds * 8);
}

TEST(Colours, EightColoursFitSixtyFourPairs) { CheckPairs(ColourMode::Eight, 8); }
TEST(Colours, SixteenColoursGetAPairEach) { CheckPairs(ColourMode::Sixteen, 16); }

TEST(Colours, BrightForegroundIsBoldWithEightColours) {
    TerminalLook yellow = LookOf(0x0E, ColourMode::Eight);
    TerminalLook brown = LookOf(0x06, ColourMode::Eight);
    EXPECT_TRUE(yellow.bold);
    EXPECT_FALSE(brown.bold);
    EXPECT_EQ(yellow.pair, brown.pair);
    EXPECT_EQ(yellow.fg, 3);  // ANSI yellow

    TerminalLook sixteen = LookOf(0x0E, ColourMode::Sixteen);
    EXPECT_FALSE(sixteen.bold);
    EXPECT_EQ(sixteen.fg, 11);  // ANSI bright yellow
}

TEST(Colours, BlinkAndMonochrome) {
    EXPECT_TRUE(LookOf(0x84, ColourMode::Sixteen).blink);  // blinking red
    EXPECT_EQ(LookOf(0x84, ColourMode::Sixteen).fg, 1);
    EXPECT_FALSE(LookOf(0x04, ColourMode::Eight).blink);

    TerminalLook inputRow = LookOf(0x70, ColourMode::None);  // black on grey
    EXPECT_TRUE(inputRow.reverse);
    EXPECT_EQ(inputRow.pair, 0);
    TerminalLook white = LookOf(0x0F, ColourMode::None);
    EXPECT_TRUE(white.bold);
    EXPECT_FALSE(white.reverse);
    EXPECT_TRUE(LookOf(0x80, ColourMode::None).blink);
}
