// Quitting and loading with an unsaved position, the yes/no question, and
// the quit banner with its blinking striped edges.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "console/console.h"
#include "support/scripted_host.h"
#include "support/temp_dir.h"
#include "world/game_state.h"

namespace {

// Each test feeds a scripted list of keys to a whole RunGame session and then reads three things:
// how the session ended, how many keys were left, and what the screen shows. A session that quits
// reports halted. One that still wants a key when the script is used up reports exhausted, so a
// missing or extra prompt changes the outcome. The banner tests go through QuitAndLook, which
// quits a fresh game under a chosen random seed and keeps a copy of the last screen shown.
const char* const kQuestion = "Trenutna pozicija nije snimljena. Snimi (Da/Ne) ?";
constexpr unsigned char kLeftHalf = 221, kRightHalf = 222, kFullBlock = 219;

// Runs a session in a fresh empty directory, so that a save cannot touch
// anything else.
class InTempDir : public ::testing::Test {
protected:
    // Must stay declared before `inside`, which is built from its path; members are destroyed in
    // reverse order, so `inside` goes first.
    TempDir temp{"tarven-quit"};
    WorkingDir inside{temp.Path()};
    bool DirEmpty() const { return std::filesystem::is_empty(temp.Path()); }
};

using Quit = InTempDir;

TEST_F(Quit, AtOnceWhenNothingIsUnsaved) {
    // A cancelled save or load leaves nothing to ask about. In the last list "inv" marks the
    // position unsaved and the save to pos1 clears the mark again.
    const std::vector<std::vector<std::string>> before = {
        {}, {"pomoc"}, {"pomoc", "pomoc"}, {"snimi o"}, {"ucitaj o"}, {"inv", "snimi pos1"},
    };
    for (const auto& commands : before) {
        ScriptedHost host;
        // The blank ends the title screen; without it the first letter of the first command would
        // be used up there.
        host.Key(' ');
        for (const std::string& c : commands) host.Command(c);
        host.Command("kraj");
        GameResult result = RunGame(host);
        std::string what = commands.empty() ? "right after start" : commands.back();
        // The script holds no answer to the save question, so if it were asked the run would end
        // exhausted instead of halted.
        EXPECT_TRUE(result.halted) << what;
        EXPECT_EQ(result.exitCode, 0) << what;
        EXPECT_EQ(host.KeysLeft(), 0u) << what;
    }
}

TEST_F(Quit, AsksAfterAnyCommandThatMarksThePositionUnsaved) {
    // Even "xyz", which the game does not understand, marks the position unsaved.
    for (const char* command : {"inv", "xyz", "iseci", "sever"}) {
        ScriptedHost host;
        // Neither x nor y is an answer, so the keys run out while the question waits and the
        // screen can be examined at that moment.
        host.Key(' ').Command(command).Command("kraj").Type("xy");
        GameResult result = RunGame(host);
        EXPECT_TRUE(result.exhausted) << command;
        // Keys other than the answers are read without echo and the question is not repeated.
        EXPECT_EQ(RowTextTrimmed(CurrentScreen(), 20), kQuestion) << command;
        // The command sits directly above the question, which shows that x and y scrolled nothing
        // and brought no second question.
        EXPECT_EQ(RowTextTrimmed(CurrentScreen(), 19), "=>kraj") << command;
        EXPECT_EQ(Foreground(CurrentScreen(), 1, 20), 6) << command;
    }
}

TEST_F(Quit, Answers) {
    struct Case {
        const char* what;
        void (*answer)(ScriptedHost&);
        bool halts;
    };
    // An extended key arrives as two keys, 0 and then its scan code. Extended(72) gives 0 and 72,
    // an 'H', which is passed over like any other wrong key, while Extended(68) gives 0 and 68, a
    // 'D', which means yes. After a yes, "o" cancels the save and the game quits all the same.
    const Case cases[] = {
        {"n", [](ScriptedHost& h) { h.Key('n'); }, true},
        {"N", [](ScriptedHost& h) { h.Key('N'); }, true},
        {"other keys, then n", [](ScriptedHost& h) { h.Type("xq?").Enter().Key(27).Extended(72).Key('n'); }, true},
        {"other keys only", [](ScriptedHost& h) { h.Type("xyz").Enter(); }, false},
        {"d, then cancel the save", [](ScriptedHost& h) { h.Key('d').Command("o"); }, true},
        {"D, then cancel the save", [](ScriptedHost& h) { h.Key('D').Command("o"); }, true},
        {"F10 is 0 and then 68, a D", [](ScriptedHost& h) { h.Extended(68).Command("o"); }, true},
    };
    for (const Case& c : cases) {
        ScriptedHost host;
        // F10 on the command row submits the quit command, but at the question the same key is
        // read as two plain characters, as the last case relies on.
        host.Key(' ').Command("inv").Extended(68);  // F10 submits "kraj"
        c.answer(host);
        GameResult result = RunGame(host);
        EXPECT_EQ(result.halted, c.halts) << c.what;
        if (c.halts) {
            EXPECT_EQ(result.exitCode, 0) << c.what;
            EXPECT_EQ(host.KeysLeft(), 0u) << c.what << ": every key of the answer was read";
        }
    }
    // Holds for all the cases together, since every yes among them is followed by a cancelled
    // save.
    EXPECT_TRUE(DirEmpty()) << "no answer wrote a file";
}

TEST_F(Quit, YesAsksForAPositionName) {
    ScriptedHost host;
    host.Key(' ').Command("inv").Command("kraj").Key('d');
    GameResult result = RunGame(host);
    EXPECT_TRUE(result.exhausted);
    const Screen& s = CurrentScreen();
    // The prompt looks the same on the command row, so the background colour checked next is what
    // tells the name row apart. The question has moved up from row 20 to row 19.
    EXPECT_EQ(RowTextTrimmed(s, 21), "=>");
    EXPECT_EQ(Background(s, 1, 21), 2) << "the position-name row";
    EXPECT_EQ(RowTextTrimmed(s, 19), kQuestion);
}

TEST_F(Quit, YesWithANameSavesThenQuits) {
    ScriptedHost host;
    host.Key(' ').Command("inv").Command("kraj").Key('d').Command("mypos");
    GameResult result = RunGame(host);
    EXPECT_TRUE(result.halted);
    EXPECT_EQ(result.exitCode, 0);
    // Typed in small letters, the name reaches the disk in capitals.
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(temp.Path()) / "MYPOS"));
}

using Load = InTempDir;

TEST_F(Load, AsksToSaveFirstOnlyWhenUnsaved) {
    struct Case {
        const char* what;
        void (*script)(ScriptedHost&);
        // The expected move counter: 1 where the script ran "inv", 0 where it ran only the load.
        int moves;
    };
    // In the last case the first "o" cancels the save and the second cancels the load, so one "o"
    // too few would leave the load waiting for its name.
    const Case cases[] = {
        {"saved: the load asks for its name at once", [](ScriptedHost& h) { h.Command("ucitaj").Command("o"); }, 0},
        {"unsaved, n: the load asks for its name",
         [](ScriptedHost& h) { h.Command("inv").Command("ucitaj").Key('n').Command("o"); }, 1},
        {"unsaved, other keys then N",
         [](ScriptedHost& h) { h.Command("inv").Command("ucitaj").Type("x").Key('N').Command("o"); }, 1},
        {"unsaved, d: the save asks, then the load asks",
         [](ScriptedHost& h) { h.Command("inv").Command("ucitaj").Key('d').Command("o").Command("o"); }, 1},
    };
    for (const Case& c : cases) {
        ScriptedHost host;
        host.Key(' ');
        c.script(host);
        GameResult result = RunGame(host);
        // A cancelled load returns to play, so the run ends for want of keys at the next command
        // and never halts.
        EXPECT_TRUE(result.exhausted) << c.what;
        EXPECT_EQ(host.KeysLeft(), 0u) << c.what;
        EXPECT_EQ(RowTextTrimmed(CurrentScreen(), 20), "Pozicija nije ucitana.") << c.what;
        EXPECT_EQ(moves, c.moves) << c.what << ": loading counts no move";
        EXPECT_EQ(RowTextTrimmed(CurrentScreen(), 21), "=>") << c.what << ": the next turn waits";
    }
    EXPECT_TRUE(DirEmpty());
}

// The banner after quitting, and whether each row's edges were red on black.
struct Banner {
    Screen screen;
    std::vector<bool> redOnBlack;  // rows 1..7 at [0..6]
};

Banner QuitAndLook(std::uint32_t seed) {
    ScriptedHost host;
    // The seed has to be set before RunGame, which draws the stripes from it. Nothing is unsaved
    // after the title, so the quit command needs no answer.
    host.seed = seed;
    host.Key(' ').Command("kraj");
    GameResult result = RunGame(host);
    EXPECT_TRUE(result.halted);
    EXPECT_EQ(result.exitCode, 0);
    Banner banner{host.LastPresented(), {}};
    // Only column 1 is sampled. Red on black has foreground 4, black on red has foreground 0, so
    // the foreground alone decides; the stripe test compares column 26 with column 1.
    for (int row = 1; row <= 7; ++row) banner.redOnBlack.push_back(Foreground(banner.screen, 1, row) == 4);
    return banner;
}

TEST_F(Quit, BannerCellByCell) {
    Banner banner = QuitAndLook(12345);
    const Screen& s = banner.screen;
    // Both strings are 26 cells wide, the banner's full width: here an edge, a blank, 22 rules, a
    // blank and an edge.
    const std::string first = "\xDD " + std::string(22, '\xC4') + " \xDE";
    const std::string last = "\xDD   \xC4 VELOR U PRAKSI \xC4   \xDE";
    EXPECT_EQ(RowText(s, 1).substr(0, 26), first);
    EXPECT_EQ(RowText(s, 7).substr(0, 26), last);
    EXPECT_EQ(RowText(s, 2), RowText(s, 4));
    for (int row = 2; row <= 6; ++row) {
        // The half blocks swap sides from row to row: odd rows, 1 and 7 included, have the left
        // half at column 1, even rows the right half.
        bool even = row % 2 == 0;
        EXPECT_EQ(s.At(1, row).ch, even ? kRightHalf : kLeftHalf) << row;
        EXPECT_EQ(s.At(26, row).ch, even ? kLeftHalf : kRightHalf) << row;
        for (int c : {2, 3, 24, 25}) EXPECT_EQ(s.At(c, row).ch, ' ') << c << "," << row;
        int blocks = 0;
        for (int c = 4; c <= 23; ++c) {
            unsigned char ch = s.At(c, row).ch;
            EXPECT_TRUE(ch == kFullBlock || ch == ' ') << c << "," << row;
            blocks += ch == kFullBlock;
        }
        // The letter shapes are not pinned down here, but a row without a single block would mean
        // that part of the word is lacking.
        EXPECT_GT(blocks, 0) << row;
    }
    // All 2000 cells fall into one of three groups: outside the banner, inside it, or on its
    // edges. ASSERT ends the test at the first wrong cell, which avoids a flood of failures.
    for (int row = 1; row <= 25; ++row) {
        for (int c = 1; c <= 80; ++c) {
            bool inBanner = row <= 7 && c <= 26;
            bool edge = inBanner && (c == 1 || c == 26);
            std::string where = std::to_string(c) + "," + std::to_string(row);
            if (!inBanner) {
                ASSERT_EQ(s.At(c, row).ch, ' ') << where;
                ASSERT_EQ(s.At(c, row).attr, 0x07) << where << ": cleared in the attribute found at start";
            } else if (!edge) {
                ASSERT_EQ(s.At(c, row).attr, 0x06) << where << ": steady brown on black";
            } else {
                bool red = banner.redOnBlack[row - 1];
                // 0x84 is the blink bit 0x80 with foreground 4 on background 0; 0xC0 is the same
                // bit with background 4 (0x40) and foreground 0.
                ASSERT_EQ(s.At(c, row).attr, red ? 0x84 : 0xC0) << where << ": blinking red on black or black on red";
            }
        }
    }
}

TEST_F(Quit, BannerStripesFollowARandomPeriodPerRow) {
    std::set<std::vector<bool>> patterns;
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
        Banner banner = QuitAndLook(seed);
        for (int row = 1; row <= 7; ++row) {
            // Red on black exactly when row div period is odd, for a period of 1, 2 or 3.
            bool red = banner.redOnBlack[row - 1];
            bool fits = false;
            // Row 4 gives 4, 2 and 1 for the three periods, so either colour fits. Row 3 gives 3,
            // 1 and 1, all odd, so it has to be red on black.
            for (int period = 1; period <= 3; ++period) fits = fits || (((row / period) % 2 == 1) == red);
            EXPECT_TRUE(fits) << "seed " << seed << " row " << row;
            EXPECT_EQ(banner.screen.At(1, row).attr, banner.screen.At(26, row).attr) << "seed " << seed;
        }
        patterns.insert(banner.redOnBlack);
    }
    // Different seeds may draw the same stripes, so only two distinct patterns among the 40 are
    // asked for.
    EXPECT_GE(patterns.size(), 2u) << "the stripes are drawn anew at every quit";
}

}  // namespace
