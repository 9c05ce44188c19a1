// Start-up: the game state, the command-line switch, the title screen cell
// by cell, the key that ends it, and room 1 described in yellow.
#include <gtest/gtest.h>

#include <string>

#include "console/console.h"
#include "play/logos.h"
#include "support/scripted_host.h"
#include "world/game_state.h"
#include "world/objects.h"

namespace {

// How far a session gets is set by the length of its key script. With no keys it stops at the
// title, which TitleScreen hands back as a copy; with one key it goes on to room 1 and stops at
// the first command. The tests compare cells, colours and the game's global variables at those
// points. Those globals outlive a session, so the state test spoils them before each run and puts
// the sound switch back at the end.
constexpr unsigned char kDoubleRule = 205, kSingleRule = 196, kMediumShade = 177;
constexpr unsigned char kFullBlock = 219, kLowerHalf = 220, kUpperHalf = 223;

// The title as it waits for its key.
Screen TitleScreen() {
    // The empty script makes RunGame give up at its first wait for a key. The screen is returned
    // by value because the host that showed it ends with this function.
    ScriptedHost host;
    GameResult result = RunGame(host);
    EXPECT_TRUE(result.exhausted);
    return host.LastPresented();
}

TEST(StartUp, StateAndArguments) {
    struct Case {
        std::vector<std::string> args;
        bool soundOn;
    };
    const Case cases[] = {
        {{}, true},
        {{"/bz"}, false},
        {{"/BZ"}, true},  // a position name, not the switch
        {{"/bz", "/bz"}, false},
    };
    for (const Case& c : cases) {
        // Every value here differs from the one expected after start-up, and soundOn is set to the
        // opposite of the case's answer, so a check passes only if RunGame really sets the value.
        room = 7;
        moves = 9;
        score = 9;
        soundOn = !c.soundOn;
        objectTable[Noun::BaterijskuLampu].active = 1;
        ScriptedHost host;
        host.Key(' ');
        RunGame(host, c.args);
        std::string what = c.args.empty() ? "no arguments" : c.args[0];
        EXPECT_EQ(soundOn, c.soundOn) << what;
        EXPECT_EQ(room, 1) << what;
        EXPECT_EQ(moves, 0) << what;
        EXPECT_EQ(score, 0) << what;
        EXPECT_FALSE(unsaved) << what;
        EXPECT_EQ(objectTable[Noun::BaterijskuLampu].active, 0) << what;
        EXPECT_EQ(objectTable[Noun::Node].active, 1) << what;
    }
    // The last case leaves the sound off, and later tests in the same process share this variable.
    soundOn = true;
}

TEST(TitleScreen, LogoRowsInWhiteWithRedRules) {
    Screen title = TitleScreen();
    for (int row = 1; row <= 8; ++row) {
        std::string text = RowText(title, row);
        bool logos = row >= 3 && row <= 7;
        // A logo row is 2 blanks, 13 cells of left logo, a blank, a band of 45, a blank and 15
        // cells of right logo: 77 in all. On the other rows only the first 2 cells have their
        // colour checked.
        int length = logos ? 77 : 2;
        EXPECT_LE(RowTextTrimmed(title, row).size(), static_cast<std::size_t>(length)) << row;
        for (int c = 1; c <= length; ++c) {
            unsigned char ch = title.At(c, row).ch;
            bool rule = ch == kDoubleRule || ch == kSingleRule;
            EXPECT_EQ(Foreground(title, c, row), rule ? 4 : 15) << c << "," << row;
            EXPECT_EQ(Background(title, c, row), 0) << c << "," << row;
        }
        if (!logos) {
            EXPECT_EQ(RowTextTrimmed(title, row), "") << row;
            continue;
        }
        EXPECT_EQ(text.substr(0, 2), "  ") << row;
        // String positions count from 0 and columns from 1, so position 2 is column 3. Logo rows
        // are numbered 1 to 5, hence row - 2.
        EXPECT_EQ(text.substr(2, 13), LeftLogoRow(row - 2)) << row;
        EXPECT_EQ(text.substr(15, 1), " ") << row;
        EXPECT_EQ(text.substr(61, 1), " ") << row;
        EXPECT_EQ(text.substr(62, 15), RightLogoRow(row - 2)) << row;
        std::string band = text.substr(16, 45);
        if (row == 5) {
            // The words are joined by the rule character instead of blanks: 15 + 14 + 16 = 45
            // cells.
            EXPECT_EQ(band, std::string(15, '\xCD') + "VELOR\xCDU\xCDPRAKSI" + std::string(16, '\xCD'));
        } else if (row == 6) {
            EXPECT_EQ(band, std::string(45, '\xC4'));
        } else {
            EXPECT_EQ(band, std::string(45, ' ')) << row;
        }
    }
}

TEST(TitleScreen, LogosAreTheHeaderLogos) {
    Screen title = TitleScreen();
    ScriptedHost host;
    host.Key(' ');
    RunGame(host);
    const Screen& play = CurrentScreen();
    int lower = 0, upper = 0;
    for (int row = 3; row <= 7; ++row) {
        EXPECT_EQ(RowText(title, row).substr(2, 13), RowText(play, row).substr(2, 13)) << row;
        // During play the right logo stands one column further left than on the title.
        EXPECT_EQ(RowText(title, row).substr(62, 15), RowText(play, row).substr(61, 15)) << row;
        for (unsigned char ch : RowText(title, row).substr(2, 13)) EXPECT_TRUE(ch == kFullBlock || ch == ' ');
        for (unsigned char ch : RowText(title, row).substr(62, 15)) {
            EXPECT_TRUE(ch == kFullBlock || ch == kLowerHalf || ch == kUpperHalf || ch == ' ');
            lower += ch == kLowerHalf;
            upper += ch == kUpperHalf;
        }
    }
    // The right logo has exactly one half block of each kind, so a swapped or lost one shows up in
    // these counts.
    EXPECT_EQ(lower, 1);
    EXPECT_EQ(upper, 1);
}

TEST(TitleScreen, TitleWordsInBlueBlockLetters) {
    Screen title = TitleScreen();
    struct Block {
        int firstRow, lastRow, firstColumn, lastColumn;
    };
    // Both words are centred: columns 14 to 67 leave 13 free on each side, columns 16 to 65 leave
    // 15.
    const Block blocks[] = {{9, 13, 14, 67}, {15, 19, 16, 65}};
    for (const Block& b : blocks) {
        // Both starting values lie outside columns 1 to 80, so a word that is not drawn at all
        // fails the checks below.
        int minColumn = 99, maxColumn = 0;
        for (int row = b.firstRow; row <= b.lastRow; ++row) {
            for (int c = 1; c <= 80; ++c) {
                unsigned char ch = title.At(c, row).ch;
                EXPECT_TRUE(ch == kMediumShade || ch == ' ') << c << "," << row;
                if (ch != kMediumShade) continue;
                minColumn = std::min(minColumn, c);
                maxColumn = std::max(maxColumn, c);
                EXPECT_EQ(Foreground(title, c, row), 1) << c << "," << row;
                EXPECT_EQ(Background(title, c, row), 0) << c << "," << row;
            }
        }
        EXPECT_EQ(minColumn, b.firstColumn) << b.firstRow;
        EXPECT_EQ(maxColumn, b.lastColumn) << b.firstRow;
    }
    // These rows look empty, yet their first two cells must carry the blue of the letters.
    for (int row : {14, 20, 21, 22, 23}) {
        EXPECT_EQ(RowTextTrimmed(title, row), "") << row;
        EXPECT_EQ(Foreground(title, 1, row), 1) << row;
        EXPECT_EQ(Foreground(title, 2, row), 1) << row;
    }
}

TEST(TitleScreen, CreditRowInWhiteWithoutScrolling) {
    Screen title = TitleScreen();
    std::string credit = RowTextTrimmed(title, 24);
    // The wording is left open, but an empty row would let the colour loop pass without checking a
    // cell.
    ASSERT_FALSE(credit.empty());
    for (int c = 1; c <= static_cast<int>(credit.size()); ++c) EXPECT_EQ(Foreground(title, c, 24), 15) << c;
    EXPECT_EQ(RowTextTrimmed(title, 25), "");
    // Had the screen scrolled, the band would sit on row 4.
    EXPECT_EQ(title.At(17, 5).ch, kDoubleRule);
    EXPECT_EQ(title.At(17, 6).ch, kSingleRule);
}

TEST(StartUp, LongPositionNameAsksBeforeTheTitleAndTheReportIsWiped) {
    ScriptedHost asking;
    // The name has 13 characters, one more than a position name may have, so the game asks for
    // another. With no keys to answer, the run stops on that row.
    GameResult result = RunGame(asking, {"ABCDEFGHIJKLM"});
    EXPECT_TRUE(result.exhausted);
    EXPECT_EQ(Background(CurrentScreen(), 1, 21), 2) << "the position-name row";

    ScriptedHost cancelled;
    cancelled.Command("o").Key(' ');  // the report stays until a key
    result = RunGame(cancelled, {"ABCDEFGHIJKLM"});
    EXPECT_TRUE(result.exhausted);
    const Screen& title = cancelled.LastPresented();
    EXPECT_EQ(title.At(17, 5).ch, kDoubleRule) << "the title is shown";
    for (int row : {9, 14, 20, 21, 22, 23}) {
        for (int c = 1; c <= 80; ++c) {
            // Row 9 is the top row of the first title word, so its letter cells are skipped;
            // everything else must be blank on black, including row 21, where the coloured name
            // row was.
            if (title.At(c, row).ch == kMediumShade) continue;
            EXPECT_EQ(title.At(c, row).ch, ' ') << c << "," << row;
            EXPECT_EQ(Background(title, c, row), 0) << c << "," << row;
        }
    }
}

TEST(StartUp, KeyEndsTheTitleAndRoom1IsDescribedInYellow) {
    ScriptedHost host;
    host.Key('x');
    GameResult result = RunGame(host);
    EXPECT_TRUE(result.exhausted);
    EXPECT_EQ(lastKey, 'x');
    const Screen& s = CurrentScreen();
    std::vector<std::string> window = MessageWindow(s);
    // Window entry i is screen row i + 10, so entries 8 to 10 are the rows 18 to 20 whose colours
    // are checked below.
    EXPECT_EQ(window[8], "Nalazite se u svojoj sobi. Brzi pogled vam otkriva da u sobi imate samo");
    EXPECT_FALSE(window[9].empty());
    EXPECT_FALSE(window[10].empty());
    for (int i = 0; i < 8; ++i) EXPECT_EQ(window[i], "") << i;
    for (int row = 18; row <= 20; ++row) {
        EXPECT_EQ(Foreground(s, 1, row), 14) << row;
        EXPECT_EQ(Background(s, 1, row), 0) << row;
    }
    // The first turn has drawn the header and waits on the command row.
    EXPECT_EQ(RowText(s, 3).substr(20, 6), "MAX:80");
    EXPECT_EQ(s.At(21, 5).ch, 218);
    EXPECT_EQ(RowTextTrimmed(s, 21), "=>");
    // On the title this row holds the top of the block letters, so a blank row shows they were
    // cleared.
    EXPECT_EQ(RowTextTrimmed(s, 9), "");
}

TEST(StartUp, ExtendedKeyOnTheTitleLeavesItsScanCodeForTheFirstCommand) {
    ScriptedHost host;
    host.Extended(59);  // F1: only its 0 ends the title; 59 is ';'
    GameResult result = RunGame(host);
    EXPECT_TRUE(result.exhausted);
    // The ';' was read after the 0, but by the command row, and lastKey still holds the key that
    // ended the title.
    EXPECT_EQ(lastKey, 0);
    EXPECT_EQ(RowTextTrimmed(CurrentScreen(), 21), "=>;");

    ScriptedHost again;
    // Enter submits the leftover ';' as a command of its own; it is not understood, yet it counts
    // as a move.
    again.Extended(59).Enter();
    RunGame(again);
    EXPECT_EQ(RowTextTrimmed(CurrentScreen(), 20), "Zao mi je. Ne razumem \";\".");
    EXPECT_EQ(moves, 1);
}

}  // namespace
