// The second half of the finale: the shutdown key and the sweep, the DOS
// prompt's commands, the TARVEN ending with the name as typed, the melodies,
// the final tally and the exit.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "play_finale.h"

namespace {

// Plays the finale from start to exit and checks what follows the chat. Each test first queues its
// keys in the order they will be read: one key for the shutdown, commands for the prompt until
// "tarven" is accepted, then the user name. PlayFinale then runs to the halt, and the test
// examines the final screen, the recorded tones and the virtual clock. Expected rows are compared
// from the one below the node's off-line message.
const std::vector<std::string> kListing = {
    "Volume in drive C is TARVEN",    "Directory of    C:\\",   "", "", "  TARVEN    EXE   12675 16.05.92. 23:11",
    "      12675 bytes in 1 file(s)", "   12728432 bytes free",
};

// The rows that follow "Node 7 is now off line." on the final screen.
std::vector<std::string> RowsAfterShutdown(const Screen& screen) {
    // RowOf gives no positive row when the text is absent. EXPECT is used because ASSERT cannot
    // return from a function with a result; the empty list then makes the caller's comparison fail
    // too.
    const int node = RowOf(screen, "Node 7 is now off line.");
    EXPECT_GT(node, 0);
    return node > 0 ? RowsFrom(screen, node + 1) : std::vector<std::string>{};
}

// The count is clamped to the rows there are, so a screen that is too short gives an unequal list
// and not a read past the end.
std::vector<std::string> Prefix(const std::vector<std::string>& rows, std::size_t n) {
    return std::vector<std::string>(rows.begin(), rows.begin() + std::min(n, rows.size()));
}

// Screen rows are compared without trailing blanks, so expected text built from typed input needs
// the same treatment. Leading blanks stay: " dir" must still show as "C:\> dir".
std::string Trimmed(std::string s) {
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

struct PromptCase {
    const char* typed;
    enum { Listing, Bad, Ending } answer;
};

// Only letter case is forgiven. A blank before or after the word, an extra argument or an ".exe"
// makes it a bad command, and so does an empty line.
TEST(FinalePrompt, AnswersDirAndTarvenInAnyCaseAndNothingElse) {
    const PromptCase cases[] = {
        {"dir", PromptCase::Listing},   {"Dir", PromptCase::Listing},   {"DIR", PromptCase::Listing},
        {" dir", PromptCase::Bad},      {"dir ", PromptCase::Bad},      {"dir x", PromptCase::Bad},
        {"dirx", PromptCase::Bad},      {"", PromptCase::Bad},          {"tarven.exe", PromptCase::Bad},
        {"cd tarven", PromptCase::Bad}, {"tarven", PromptCase::Ending}, {"TaRvEn", PromptCase::Ending},
        {"TARVEN", PromptCase::Ending},
    };
    for (const PromptCase& c : cases) {
        SCOPED_TRACE(std::string("typed \"") + c.typed + "\"");
        RecordingHost host;
        host.Key(' ').Command(c.typed);
        // Any other answer returns to the prompt, so a valid "tarven" has to follow or the name
        // would be taken as one more command.
        if (c.answer != PromptCase::Ending) host.Command("tarven");
        host.Command("Pera");
        const GameResult outcome = PlayFinale(host, false);
        ASSERT_TRUE(outcome.halted);
        // No key left over proves that the prompt read exactly the scripted input, with no early
        // exit.
        EXPECT_EQ(host.KeysLeft(), 0u);

        std::vector<std::string> want = {Trimmed(std::string("C:\\>") + c.typed)};
        // The listing starts directly under the typed command, and its two empty entries are blank
        // rows on the screen.
        if (c.answer == PromptCase::Listing) want.insert(want.end(), kListing.begin(), kListing.end());
        if (c.answer == PromptCase::Bad) want.push_back("Bad command or file name.");
        if (c.answer != PromptCase::Ending) want.push_back("C:\\>tarven");  // no blank row before it
        want.push_back("Username: Pera");
        const std::vector<std::string> rows = RowsAfterShutdown(CurrentScreen());
        EXPECT_EQ(Prefix(rows, want.size()), want);
    }
}

// All input is queued before the finale starts, so nothing may flush the keys between commands.
// Each wrong command takes two rows, its echo and the complaint, and the empty one leaves a bare
// "C:\>".
TEST(FinalePrompt, KeepsAskingAfterEveryWrongCommandAndQueuedKeysAnswerIt) {
    RecordingHost host;
    host.Key('x').Command("ls").Command("").Command("exit").Command("TARVEN").Command("Pera");
    const GameResult outcome = PlayFinale(host, false);
    ASSERT_TRUE(outcome.halted);
    std::vector<std::string> want = {
        "C:\\>ls",   "Bad command or file name.", "C:\\>",      "Bad command or file name.",
        "C:\\>exit", "Bad command or file name.", "C:\\>TARVEN"};
    want.push_back("Username: Pera");
    EXPECT_EQ(Prefix(RowsAfterShutdown(CurrentScreen()), want.size()), want);
}

TEST(FinaleShutdown, AnExtendedKeyIsOnePressAndItsScanCodeNeverReachesThePrompt) {
    // F1 comes as 0 then 59 (';'), Up as 0 then 72 ('H').
    for (std::uint8_t scan : {ScanCode::F1, ScanCode::Up}) {
        SCOPED_TRACE(int(scan));
        RecordingHost host;
        host.Extended(scan).Command("dir").Command("tarven").Command("Pera");
        const GameResult outcome = PlayFinale(host, false);
        ASSERT_TRUE(outcome.halted);
        const std::vector<std::string> rows = RowsAfterShutdown(CurrentScreen());
        ASSERT_FALSE(rows.empty());
        // If the scan code were left in the queue, the prompt would read it as a letter and this
        // row would be "C:\>;dir" for F1 or "C:\>Hdir" for Up.
        EXPECT_EQ(rows.front(), "C:\\>dir");
        ASSERT_FALSE(host.keyReadTimesMs.empty());
        // The sweep starts the moment the one press is read.
        const std::vector<ToneSpan> tones = host.Tones();
        ASSERT_GE(tones.size(), 3u);
        // Tones 0 and 1 are the chat's time-limit beeps, so index 2 is the first step of the
        // sweep.
        EXPECT_EQ(tones[2].hz, 400u);
        EXPECT_EQ(tones[2].startMs, host.keyReadTimesMs.front());
    }
}

TEST(FinaleShutdown, TheSweepAndTheBeepsSoundWithMelodiesOffAndOnlyTheMelodiesObeyTheSwitch) {
    for (bool melodies : {false, true}) {
        SCOPED_TRACE(melodies ? "melodies on" : "melodies off");
        RecordingHost host;
        host.Key(' ').Command("tarven").Command("Pera");
        ASSERT_TRUE(PlayFinale(host, melodies).halted);
        const std::vector<ToneSpan> tones = host.Tones();
        // Two beeps, 101 sweep steps from 400 to 500 Hz inclusive, and with melodies on three gain
        // melodies of seven notes each.
        ASSERT_EQ(tones.size(), 2u + 101u + (melodies ? 21u : 0u));
        EXPECT_EQ(tones[0].hz, 1000u);
        EXPECT_EQ(tones[1].hz, 1000u);

        // The shutdown key is the first key the finale reads; the prompt's keys come later in the
        // list.
        const long long sweepAt = host.keyReadTimesMs.front();
        for (unsigned step = 0; step <= 100; ++step) {
            const ToneSpan& t = tones[2 + step];
            EXPECT_EQ(t.hz, 400 + step);
            EXPECT_EQ(t.startMs, sweepAt + 20 * step);
            EXPECT_EQ(t.lengthMs, 20);
        }
        // 101 steps of 20 ms each make 2020 ms.
        const long long sweepEnd = sweepAt + 2020;
        if (melodies) {
            // Three gain melodies of 1940 ms with 190 ms of silence between.
            for (int m = 0; m < 3; ++m) {
                // The melodies start at index 2 + 101 = 103 and take seven entries each, so the
                // second spans 110 to 116. Their starts lie 1940 + 190 = 2130 ms apart.
                const ToneSpan& first = tones[103 + 7 * m];
                const ToneSpan& last = tones[103 + 7 * m + 6];
                EXPECT_EQ(first.hz, 262u);
                EXPECT_EQ(first.startMs, sweepEnd + 2130 * m);
                EXPECT_EQ(last.startMs + last.lengthMs, sweepEnd + 2130 * m + 1940);
            }
            EXPECT_EQ(host.NowMs(), sweepEnd + 3 * 1940 + 2 * 190);
        } else {
            // Muted melodies take no time, but the two pauses between them are still waited out,
            // which leaves 380 ms.
            EXPECT_EQ(host.NowMs(), sweepEnd + 2 * 190);
        }
        // The speaker is silent at the end.
        ASSERT_FALSE(host.ToneLog().empty());
        EXPECT_EQ(host.ToneLog().back().hz, 0u);
    }
}

// The name is neither trimmed nor recased. Trailing blanks cannot be seen in the "Username:" row,
// which is compared trimmed, but the colon after the name in the "Users who tarven" row makes them
// visible. An empty name is accepted as well.
TEST(FinaleEnding, EchoesTheUserNameExactlyAsTyped) {
    for (const std::string name : {"Pera", "  PeRa Peric ", ""}) {
        SCOPED_TRACE("name \"" + name + "\"");
        RecordingHost host;
        host.Key(' ').Command("tarven").Command(name);
        ASSERT_TRUE(PlayFinale(host, false).halted);
        const std::vector<std::string> want = {"C:\\>tarven", Trimmed("Username: " + name),
                                               "Users who tarven " + name + ":", "NONE."};
        EXPECT_EQ(Prefix(RowsAfterShutdown(CurrentScreen()), want.size()), want);
    }
}

// The score and the move count are printed as passed, without clamping: -5 and 999 appear
// unchanged, while the 80 and 23 they are compared with are fixed text.
TEST(FinaleEnding, ClosesWithTheTallyAsPassedInGreenHappyEndInLightRedAndExitCodeZero) {
    struct Tally {
        std::int16_t score, moves;
        const char* scoreLine;
        const char* movesLine;
    };
    const Tally tallies[] = {
        {80, 23, "          Na kraju partije imao si 80 od mogucih 80.",
         "Igru si zavrsio za 23 od potrebnih 23 za osvajanje svih poena."},
        {-5, 999, "          Na kraju partije imao si -5 od mogucih 80.",
         "Igru si zavrsio za 999 od potrebnih 23 za osvajanje svih poena."},
        {0, 0, "          Na kraju partije imao si 0 od mogucih 80.",
         "Igru si zavrsio za 0 od potrebnih 23 za osvajanje svih poena."},
    };
    for (const Tally& t : tallies) {
        SCOPED_TRACE(t.scoreLine);
        RecordingHost host;
        host.Key(' ').Command("tarven").Command("Pera");
        const GameResult outcome = PlayFinale(host, false, t.score, t.moves);
        ASSERT_TRUE(outcome.halted);
        EXPECT_EQ(outcome.exitCode, 0);
        EXPECT_EQ(TextAttribute(), 0x07);  // the attribute found at start

        const Screen& screen = CurrentScreen();
        // "NONE." is the anchor for everything below: rows[i] stands on screen row none + 1 + i,
        // so the score line, rows[6], is on row none + 7.
        const int none = RowOf(screen, "NONE.");
        ASSERT_GT(none, 0);
        const std::vector<std::string> rows = RowsFrom(screen, none + 1);
        ASSERT_EQ(rows.size(), 11u);  // the tally ends one row above the bottom
        EXPECT_EQ(Prefix(rows, 4),
                  (std::vector<std::string>{"", "", "",
                                            "Bravo! Sledecih nekoliko meseci si proveo u zatvoru zbog obijanja,"}));
        EXPECT_EQ(rows[4].substr(0, 9), "        a");  // the second epilogue line, indented by eight
        EXPECT_EQ(rows[5], "");
        EXPECT_EQ(rows[6], t.scoreLine);
        EXPECT_EQ(rows[7], t.movesLine);
        EXPECT_EQ(rows[8], "");
        EXPECT_EQ(rows[9], "                           HAPPY END");
        EXPECT_EQ(rows[10], "");

        const int epilogue = none + 4;
        // The four rows up to "NONE." are the accepted command, the name prompt, the heading with
        // the name and the answer; with the two epilogue rows they are all white.
        for (int r : {none - 3, none - 2, none - 1, none, epilogue, epilogue + 1}) {
            for (int c = 1; c <= static_cast<int>(RowTextTrimmed(screen, r).size()); ++c) {
                EXPECT_EQ(Foreground(screen, c, r), 15) << "row " << r << " column " << c;
            }
        }
        // The score and moves lines are green from column 1, so the blanks that indent the score
        // line are checked as well.
        for (int r : {none + 7, none + 8}) {
            for (int c = 1; c <= static_cast<int>(RowTextTrimmed(screen, r).size()); ++c) {
                EXPECT_EQ(Foreground(screen, c, r), 2) << "row " << r << " column " << c;
            }
        }
        // Twenty-seven blanks put the nine characters of "HAPPY END" in columns 28 to 36; the
        // blank between the words carries the colour too.
        for (int c = 28; c <= 36; ++c) EXPECT_EQ(Foreground(screen, c, none + 10), 12) << c;
        EXPECT_EQ(screen.At(28, none + 10).ch, 'H');
    }
}

}  // namespace
