// The chat replay as the node's screen shows it: every row of the script in
// order with its colours, the pauses between rows, the typing pace, the
// time-limit beeps and the logoff confirmation wiped from right to left.
#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "play_finale.h"

namespace {

constexpr int kGreen = 2, kCyan = 3, kBrown = 6, kLightRed = 12, kYellow = 14, kWhite = 15;

struct ColourRun {
    int fromColumn;
    int colour;
};

// One step of the finale as the screen shows it. `row` is the text the step
// leaves on its row ("" when it leaves none worth finding). The time from the
// previous row's last frame to this row's last frame lies between the sums of
// the previous row's tail, its pause, `beforeMs` and this row's lead.
struct Expected {
    std::string row;
    std::vector<ColourRun> colours;
    long long leadMin = 0, leadMax = 0;  // from the row's first frame to its last
    long long tailMin = 0, tailMax = 0;  // from the row's last frame to its line end
    long long pauseMs = 0;               // after the line end
    long long beforeMs = 0;              // fixed time spent before the row starts
};

long long BoardLead(const std::string& s) { return 15 * (static_cast<long long>(s.size()) - 1); }

Expected Board(const std::string& row, std::vector<ColourRun> colours, long long pause) {
    return Expected{row, std::move(colours), BoardLead(row), BoardLead(row), 15, 15, pause, 0};
}
Expected Speaker(const std::string& header, int colour, const std::string& text, long long pause) {
    return Board(header + text, {{1, kWhite}, {static_cast<int>(header.size()) + 1, colour}}, pause);
}
Expected Echo(const std::string& typed, long long pause) { return Speaker("tfelumar --", kBrown, " " + typed, pause); }
Expected Notice(const std::string& text, int colour, long long pause) { return Board(text, {{1, colour}}, pause); }
Expected Who(const std::string& text, int activity, long long pause = 0) {
    return Board(text, {{1, kWhite}, {20, activity}}, pause);
}
Expected Typed(const std::string& text, long long pause) {
    const long long n = static_cast<long long>(text.size()) - 1;
    return Expected{text, {{1, kWhite}}, 30 * n, 79 * n, 30, 79, pause, 0};
}
// Steps that leave no row of their own add their time to the next row.
Expected Silent(long long ms) { return Expected{"", {}, 0, 0, 0, 0, 0, ms}; }

std::vector<Expected> ExpectedFinaleUpToShutdown() {
    std::vector<Expected> steps = {
        Silent(500),  // set-up: the cleared screen stands for half a second
        Speaker("kadrena --", kGreen, " Bas je dosadno. :(", 600),
        Typed("A-ha. :(", 30),
        Echo("A-ha. :(", 950),
        Typed("..who", 30),
        Who("kadrena      16:21 -- Chat", kLightRed),
        Who("ddravinelkov 16:11 -- File Transfer", kLightRed),
        Who("gmaje        16:16 -- Chat", kLightRed),
        Who("borkanest    15:59 -- Velor", kCyan),
        Who("jkrlanica    16:20 -- Page Off", kCyan),
        Who("tfelumar     16:23 -- Chat", kLightRed),
        Who("zela         16:24 -- Velor", kCyan),
        Who("kirsap       12:09 -- Page Off", kCyan, 1560),
        Typed("..res re zela", 330),
        Silent(0),  // empty line
        Board("Zelazela Zela, BEOGRAD, clan od 16.08.92., @BGD", {{1, kWhite}, {16, kYellow}, {24, kBrown}}, 30),
        Notice("Poslednji poziv  16.08.92 16:24", kBrown, 1000),
        Silent(0),  // empty line
        Typed("evo nekog novajlije, zela. da probamo domine na njemu?", 30),
        Echo("evo nekog novajlije, zela. da probamo domine na njemu?", 5030),
        Speaker("kadrena --", kGreen, " ;))))) ajde, pejdzuj ga!", 850),
        Typed("..page zela", 30),
        Notice("Poruka:", kWhite, 530),
        Typed("eto, gotovo :)", 30),
        Echo("eto, gotovo :)", 4400),
        Speaker("kadrena --", kGreen, " i odavde isto ;)", 6910),
        Notice("(zela se ukljucuje u razgovor)", kCyan, 1400),
        Speaker("zela --", kCyan, " zdravo, trazili ste me?", 5900),
        Typed("hi", 30),
        Speaker("kadrena --", kGreen, " cao! jesi li ikada igrao domine?", 10),
        Echo("hi", 4500),
        Speaker("zela --", kCyan, " ne, sta je to?", 3500),
        Typed(".to kadrena Uspece! :>>>", 30),
        Speaker("tfelumar **", kYellow, " Uspece! :>>>", 1200),
        Speaker("kadrena --", kGreen, " nova igra na veloru, samo kucaj ..log(domine;)!", 600),
        Speaker("kadrena **", kGreen, " ;>>", 300),
        Typed("odlicna je, obavezno je probaj!", 30),
        Echo("odlicna je, obavezno je probaj!", 2500),
        Notice("(zela napusta razgovor)", kCyan, 450),
        Speaker("kadrena --", kGreen, " genijalna je, zelo, veruj mi!", 450),
        Typed(";>>>>>>>>>>", 30),
        Echo(";>>>>>>>>>>", 4500),
        Speaker("kadrena --", kGreen, " vec?! :( :>>>>>>> a tek je pocelo ubedjivanje, hehe", 4500),
        Silent(480),  // the two beeps: 200 on, 80 off, 200 on
        Notice("< 2 MIN", kWhite, 2890),
        Typed("istice mi vreme... cao :(", 30),
        Echo("istice mi vreme... cao :(", 1030),
        Speaker("kadrena --", kGreen, " cao :(", 1060),
        Notice(".ex", kWhite, 190),
        Notice("R:\\>log(d;)", kWhite, 1100),
        // Sixteen characters at the board's pace up to the question mark (the
        // initials go out with no pause); then the question mark's own 15 ms,
        // the blank after it and the twenty 15 ms steps of the erase.
        Expected{"Kraj rada (Da/Ne)?",
                 {{1, kCyan}, {12, kWhite}, {13, kCyan}, {15, kWhite}, {16, kCyan}},
                 15 * 15,
                 15 * 15,
                 15 + 15 + 20 * 15,
                 15 + 15 + 20 * 15,
                 0,
                 0},
        // The board logs tfelumar off.
        Silent(0),
        Notice("Na vezi ste proveli 30 minuta 0 sekundi.", kWhite, 0),
        Notice("Za danas vam ostaje 15 minuta 8 sekundi.", kWhite, 0),
        Silent(0),
        Notice("Dovidjenja tfelumar!", kWhite, 800),
        Silent(0),
        // Written whole: they show up together when the node waits for the key.
        Expected{"+++ATH0", {{1, kWhite}}, 0, 0, 0, 0, 0, 0},
        Expected{"Waiting for call.", {{1, kWhite}}, 0, 0, 0, 0, 0, 0},
        Expected{"Press any key to shut down node 7.", {{1, kWhite}}, 0, 0, 0, 0, 0, 0},
        Silent(2020),  // the sweep after the key
        Expected{"Node 7 is now off line.", {{1, kWhite}}, 0, 0, 0, 0, 0, 0},
    };
    return steps;
}

struct Located {
    const Expected* step;
    std::size_t frame;
    int row;
};

// Finds every row of the expected steps in the presented frames, in order.
std::vector<Located> LocateRows(const RecordingHost& host, const std::vector<Expected>& steps) {
    std::vector<Located> found;
    std::size_t from = 0;
    for (const Expected& step : steps) {
        if (step.row.empty()) continue;
        int row = 0;
        std::size_t f = host.FindRow(step.row, from, row);
        EXPECT_LT(f, host.frames.size()) << "never shown (in order): \"" << step.row << "\"";
        if (f >= host.frames.size()) break;
        found.push_back({&step, f, row});
        from = f;
    }
    return found;
}

class ChatPlayback : public ::testing::Test {
protected:
    void SetUp() override {
        host.Key(' ').Command("tarven").Command("Pera");
        outcome = PlayFinale(host, false);
        steps = ExpectedFinaleUpToShutdown();
        rows = LocateRows(host, steps);
        for (const Expected& step : steps) visibleRows += step.row.empty() ? 0 : 1;
    }
    RecordingHost host;
    GameResult outcome;
    std::vector<Expected> steps;
    std::vector<Located> rows;
    std::size_t visibleRows = 0;
};

TEST_F(ChatPlayback, EveryRowAppearsInOrderWithItsColours) {
    ASSERT_TRUE(outcome.halted);
    ASSERT_EQ(rows.size(), visibleRows);
    for (const Located& at : rows) {
        const Screen& screen = host.frames[at.frame].screen;
        const std::vector<ColourRun>& runs = at.step->colours;
        for (int column = 1; column <= static_cast<int>(at.step->row.size()); ++column) {
            int want = runs.front().colour;
            for (const ColourRun& run : runs) {
                if (column >= run.fromColumn) want = run.colour;
            }
            EXPECT_EQ(Foreground(screen, column, at.row), want) << "\"" << at.step->row << "\" column " << column;
            EXPECT_EQ(Background(screen, column, at.row), 0) << "\"" << at.step->row << "\"";
            EXPECT_FALSE(Blinks(screen, column, at.row));
        }
    }
}

TEST_F(ChatPlayback, RowsFollowAtTheScriptsPaceAndTheShutdownKeyIsReadAfterTheModemLines) {
    ASSERT_EQ(rows.size(), visibleRows);
    long long totalMin = 0, totalMax = 0;
    long long carryMin = 0, carryMax = 0;  // the previous row's tail and pause, then silent steps
    long long previousAt = 0;
    for (const Expected& step : steps) {
        if (step.row.empty()) {
            carryMin += step.beforeMs;
            carryMax += step.beforeMs;
            continue;
        }
        const Located* at = nullptr;
        for (const Located& l : rows) {
            if (l.step == &step) at = &l;
        }
        ASSERT_NE(at, nullptr);
        const long long lo = carryMin + step.leadMin, hi = carryMax + step.leadMax;
        const long long took = host.frames[at->frame].atMs - previousAt;
        EXPECT_GE(took, lo) << "before \"" << step.row << "\"";
        EXPECT_LE(took, hi) << "before \"" << step.row << "\"";
        totalMin += lo;
        totalMax += hi;
        previousAt = host.frames[at->frame].atMs;
        carryMin = step.tailMin + step.pauseMs;
        carryMax = step.tailMax + step.pauseMs;
    }
    // The key is read once the three modem lines stand; the sweep follows.
    ASSERT_FALSE(host.keyReadTimesMs.empty());
    const long long keyAt = host.keyReadTimesMs.front();
    EXPECT_EQ(keyAt + 2020, previousAt);
    // With the melodies off only the two 190 ms pauses follow the prompt.
    EXPECT_EQ(host.NowMs(), previousAt + 380);
    totalMin += 380;
    totalMax += 380;
    EXPECT_GE(host.NowMs(), totalMin);
    EXPECT_LE(host.NowMs(), totalMax);
    std::printf("finale virtual total %lld ms (possible %lld..%lld with melodies off)\n", host.NowMs(), totalMin,
                totalMax);
}

// The pace between the characters of one row: the time from each frame to
// the next while the row grows by one character.
std::vector<long long> CharacterPaces(const RecordingHost& host, const std::string& text) {
    int row = 0;
    std::size_t last = host.FindRow(text, 0, row);
    std::vector<long long> paces;
    if (last >= host.frames.size() || last + 1 < text.size()) return paces;
    for (std::size_t k = 1; k < text.size(); ++k) {
        const std::size_t f = last - (text.size() - 1 - k);
        EXPECT_EQ(host.CursorRow(f), text.substr(0, k + 1));
        EXPECT_EQ(host.CursorRow(f - 1), text.substr(0, k));
        paces.push_back(host.frames[f].atMs - host.frames[f - 1].atMs);
    }
    return paces;
}

TEST_F(ChatPlayback, TypingIsUnevenWithinItsBoundsAndTheBoardKeepsFifteenMilliseconds) {
    std::vector<long long> typing = CharacterPaces(host, "..who");
    std::vector<long long> more = CharacterPaces(host, ";>>>>>>>>>>");
    typing.insert(typing.end(), more.begin(), more.end());
    ASSERT_EQ(typing.size(), 14u);
    for (long long ms : typing) {
        EXPECT_GE(ms, 30);
        EXPECT_LE(ms, 79);
    }
    EXPECT_GT(std::set<long long>(typing.begin(), typing.end()).size(), 1u);

    std::vector<long long> board = CharacterPaces(host, "R:\\>log(d;)");
    ASSERT_EQ(board.size(), 10u);
    for (long long ms : board) EXPECT_EQ(ms, 15);
}

TEST_F(ChatPlayback, TwoBeepsSoundJustBeforeTheTimeWarningEvenWithMelodiesOff) {
    int row = 0;
    const std::size_t warning = host.FindRow("< 2 MIN", 0, row);
    ASSERT_LT(warning, host.frames.size());
    const long long beepsAt = host.frames[warning].atMs - 15 * 6 - 480;

    const std::vector<ToneSpan> tones = host.Tones();
    ASSERT_GE(tones.size(), 2u);
    EXPECT_EQ(tones[0].hz, 1000u);
    EXPECT_EQ(tones[0].startMs, beepsAt);
    EXPECT_EQ(tones[0].lengthMs, 200);
    EXPECT_EQ(tones[1].hz, 1000u);
    EXPECT_EQ(tones[1].startMs, beepsAt + 280);
    EXPECT_EQ(tones[1].lengthMs, 200);
}

TEST_F(ChatPlayback, TheLogoffQuestionIsWipedRightToLeftAndTheBoardGoesOnFromColumnOne) {
    const std::string question = "Kraj rada (Da/Ne)?";
    int questionRow = 0, byeRow = 0;
    const std::size_t asked = host.FindRow(question, 0, questionRow);
    const std::size_t bye = host.FindRow("Na vezi ste proveli 30 minuta 0 sekundi.", asked, byeRow);
    ASSERT_LT(bye, host.frames.size());
    const long long askedAt = host.frames[asked].atMs;

    // The blank after the question mark and the answer go out first; the
    // answer is wiped by the first erase step before the screen is shown.
    // Then one character disappears every 15 ms, the rightmost first.
    std::size_t f = asked;
    std::string shown = question;
    for (int left = 17; left >= 0; --left) {
        std::string want = question.substr(0, left);
        while (!want.empty() && want.back() == ' ') want.pop_back();
        if (want == shown) continue;  // a blank was wiped: the row reads the same
        shown = want;
        while (f < bye && RowTextTrimmed(host.frames[f].screen, questionRow) != want) ++f;
        ASSERT_LT(f, bye) << "the wipe never left \"" << want << "\"";
        EXPECT_EQ(host.frames[f].atMs, askedAt + 30 + 15 * (19 - left)) << "\"" << want << "\"";
    }
    EXPECT_EQ(host.frames[f].screen.cursorX, 1);
    EXPECT_EQ(host.frames[f].screen.cursorY, questionRow);

    // The wiped row stays blank between the board's prompt and the logoff lines.
    const Screen& screen = host.frames[bye].screen;
    ASSERT_GE(byeRow, 3);
    EXPECT_EQ(RowTextTrimmed(screen, byeRow - 1), "");
    EXPECT_EQ(RowTextTrimmed(screen, byeRow - 2), "R:\\>log(d;)");
}

}  // namespace
