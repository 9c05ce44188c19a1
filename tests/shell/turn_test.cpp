// The turn cycle: which verbs count a move and mark the position unsaved,
// the reply to unknown words, the help, and the melodies when the score
// changes, walking the real map.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/console.h"
#include "support/help_lines.h"
#include "support/recording_host.h"
#include "world/game_state.h"

namespace {

// Seven commands lead from the start in room 1 to room 4. The first six stop in room 12, one step
// to its south, and the closing "sever" makes the step that scores.
const char* const kWalkToRoom4[] = {"dole", "jug", "jug", "jug", "istok", "istok", "sever"};

// The space leaves the title screen, then the loop stops at six commands and leaves out the final
// "sever". Callers add the scoring step themselves, and the six commands already count as six
// moves.
void WalkToRoom12(ScriptedHost& host) {
    host.Key(' ');
    for (int i = 0; i < 6; ++i) host.Command(kWalkToRoom4[i]);
}

TEST(Turn, MovesAndTheUnsavedMark) {
    struct Case {
        const char* command;
        int moves;
        bool unsaved;
    };
    // The two columns vary separately. "iseci" marks the position unsaved without counting a move,
    // "testerisi" and the unknown "xyz" do both, and "pomoc", "snimi o" and "ucitaj o" do neither.
    const Case cases[] = {
        {"iseci", 0, true},    {"rezi", 0, true},      {"izrezi", 0, true},  {"seci", 0, true}, {"procitaj", 0, true},
        {"citaj", 0, true},    {"testerisi", 1, true}, {"ispitaj", 1, true}, {"inv", 1, true},  {"inventar", 1, true},
        {"xyz", 1, true},      {" xyz", 1, true},      {"sever", 1, true},   {"dole", 1, true}, {"pomoc", 0, false},
        {"snimi o", 0, false}, {"ucitaj o", 0, false},
    };
    for (const Case& c : cases) {
        ScriptedHost host;
        host.Key(' ').Command(c.command);
        GameResult result = RunGame(host);
        // The run has to end because the script ran out of keys, not because the game stopped by
        // itself. The globals read below then hold the state after exactly one command.
        EXPECT_TRUE(result.exhausted) << c.command;
        EXPECT_EQ(host.KeysLeft(), 0u) << c.command;
        EXPECT_EQ(moves, c.moves) << c.command;
        EXPECT_EQ(unsaved, c.unsaved) << c.command;
        // The next turn shows the new count in the move box.
        int ones = CurrentScreen().At(55, 6).ch;
        // One cell is enough to tell the two digits apart: 1 has character 179 there, while 0 has
        // a space (32).
        EXPECT_EQ(ones, c.moves == 1 ? 179 : 32) << c.command << ": middle glyph row of 1 or 0";
    }
}

// Run alone, "pomoc" leaves the mark false, which would also fit a verb that clears it. Running it
// after "inv" rules that out, since the mark must stay true and the count must stay 1.
TEST(Turn, PomocAfterACountedVerbKeepsThePositionUnsaved) {
    ScriptedHost host;
    host.Key(' ').Command("inv").Command("pomoc");
    RunGame(host);
    EXPECT_EQ(moves, 1);
    EXPECT_TRUE(unsaved);
}

TEST(Turn, UnknownWords) {
    const std::string longWord(60, 'Q');
    struct Case {
        std::string command;
        std::string reply;
    };
    // The reply quotes the first word in capitals, so "iseci2 b" gives ISECI2, and a leading space
    // gives an empty word. The text before the word takes 23 characters, so with 60 Q's the reply
    // is cut at 75 after 52 of them, without the closing quote.
    const Case cases[] = {
        {"xyz", "Zao mi je. Ne razumem \"XYZ\"."},
        {" xyz", "Zao mi je. Ne razumem \"\"."},
        {"iseci2 b", "Zao mi je. Ne razumem \"ISECI2\"."},
        {"pricaj", "Zao mi je. Ne razumem \"PRICAJ\"."},
        {longWord, ("Zao mi je. Ne razumem \"" + longWord).substr(0, 75)},
    };
    for (const Case& c : cases) {
        ScriptedHost host;
        host.Key(' ').Command(c.command);
        RunGame(host);
        const Screen& s = CurrentScreen();
        EXPECT_EQ(RowTextTrimmed(s, 20), c.reply) << c.command;
        // The echo keeps the line as typed, with its small letters and leading space. Only the
        // reply shows capitals.
        EXPECT_EQ(RowTextTrimmed(s, 19), "=>" + c.command) << "the echo above the reply";
        EXPECT_EQ(Foreground(s, 1, 20), 6) << "brown";
        EXPECT_EQ(Background(s, 1, 20), 0);
        EXPECT_EQ(Foreground(s, 1, 19), 15) << "the echo stays white on blue";
        EXPECT_EQ(Background(s, 1, 19), 1);
    }
}

TEST(Turn, HelpLinesInBrownAfterTheEcho) {
    const auto& lines = kHelpLines;
    ScriptedHost host;
    host.Key(' ').Extended(59);  // F1 submits "pomoc"
    RunGame(host);
    const Screen& s = CurrentScreen();
    EXPECT_EQ(RowTextTrimmed(s, 13), "=>pomoc");
    // The seven lines fill rows 14 to 20 and push the echo up to row 13.
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(RowTextTrimmed(s, 14 + i), lines[i]) << i;
        EXPECT_EQ(Foreground(s, 1, 14 + i), 6) << i;
    }
    EXPECT_EQ(moves, 0);
}

TEST(Turn, MovementVerbsAndTheirShortForms) {
    struct Step {
        const char* command;
        int room;
    };
    // Each entry starts in the room of the one before, so the order matters. "d nesto" still goes
    // down, because the extra word does not stop the move, and the last "g" is refused in room 1.
    const Step walk[] = {
        {"d", 14},     {"i", 15},   {"z", 14},     {"j", 10},   {"s", 14},       {"g", 1}, {"dole", 14}, {"istok", 15},
        {"zapad", 14}, {"jug", 10}, {"sever", 14}, {"gore", 1}, {"d nesto", 14}, {"g", 1}, {"g", 1},
    };
    const std::size_t steps = sizeof walk / sizeof walk[0];
    // The room can be read only after a run has ended, so every prefix of the walk is replayed
    // from the start. Run n gives the first n commands and checks the room of step n.
    for (std::size_t n = 1; n <= steps; ++n) {
        ScriptedHost host;
        host.Key(' ');
        for (std::size_t i = 0; i < n; ++i) host.Command(walk[i].command);
        RunGame(host);
        EXPECT_EQ(room, walk[n - 1].room) << "after " << walk[n - 1].command << " (step " << n << ")";
        // The refused "g" at step 15 counts as a move too, so the count equals the number of
        // commands.
        EXPECT_EQ(moves, static_cast<int>(n));
    }
    // The screen is still that of the last run, whose final command was the refused one.
    EXPECT_EQ(RowTextTrimmed(CurrentScreen(), 20), "Odavde ne mozete ici gore.");
}

// Each entry holds pitch, start and length, with times in milliseconds from the first note. The
// gain notes follow without a gap and end at 1440 + 500 = 1940. The loss notes leave 30 ms between
// them (400 to 430) and end at 1290 + 700 = 1990.
const std::vector<ToneSpan> kGain = {{262, 0, 400},   {392, 400, 160},  {349, 560, 160}, {330, 720, 160},
                                     {349, 880, 160}, {330, 1040, 400}, {349, 1440, 500}};
const std::vector<ToneSpan> kLoss = {{330, 0, 400}, {330, 430, 400}, {330, 860, 400}, {262, 1290, 700}};

// Starts are compared relative to the note at `first`, so a melody may begin at any time in the
// run.
void ExpectMelody(const std::vector<ToneSpan>& tones, std::size_t first, const std::vector<ToneSpan>& melody,
                  const char* what) {
    // Without this the loop could index past the end of the tones. A failure returns from this
    // helper only, and the calling test goes on.
    ASSERT_GE(tones.size(), first + melody.size()) << what;
    long long start = tones[first].startMs;
    for (std::size_t i = 0; i < melody.size(); ++i) {
        EXPECT_EQ(tones[first + i].hz, melody[i].hz) << what << " note " << i + 1;
        EXPECT_EQ(tones[first + i].startMs - start, melody[i].startMs) << what << " note " << i + 1;
        EXPECT_EQ(tones[first + i].lengthMs, melody[i].lengthMs) << what << " note " << i + 1;
    }
}

TEST(Turn, GainMelodyNorthInto4AndLossMelodySouthOut) {
    ScriptedHost host;
    WalkToRoom12(host);
    host.Command("sever").Command("jug");
    RunGame(host);
    EXPECT_EQ(room, 12);
    EXPECT_EQ(score, 0);
    EXPECT_EQ(moves, 8);
    std::vector<ToneSpan> tones = host.Tones();
    // The exact total of 7 + 4 notes shows that nothing else sounded, and it fixes where the loss
    // melody begins.
    ASSERT_EQ(tones.size(), kGain.size() + kLoss.size());
    ExpectMelody(tones, 0, kGain, "gain");
    ExpectMelody(tones, kGain.size(), kLoss, "loss");
    EXPECT_EQ(host.NowMs(), 1940 + 1990) << "nothing else takes time";
}

TEST(Turn, NewRoomIsDescribedAfterTheMelody) {
    RecordingHost host;
    WalkToRoom12(host);
    host.Command("sever");
    RunGame(host);
    EXPECT_EQ(room, 4);
    EXPECT_EQ(score, 5);
    ASSERT_FALSE(host.atToneStart.empty());
    // When the first note starts, the echo is still on the lowest message row, so the description
    // has not been printed yet. Its five lines later lift the echo to row 15.
    EXPECT_EQ(RowTextTrimmed(host.atToneStart.front(), 20), "=>sever");
    const Screen& s = CurrentScreen();
    EXPECT_EQ(RowTextTrimmed(s, 15), "=>sever");
    EXPECT_EQ(RowTextTrimmed(s, 16), "Nalazite se tacno ispod VELOR-a. Vidite telefonske zice koje izviru iz");
    for (int row = 16; row <= 20; ++row) EXPECT_EQ(Foreground(s, 1, row), 14) << row;
    // The header of the next turn shows the 5 points.
    EXPECT_EQ(s.At(24, 6).ch, 192);
    EXPECT_EQ(s.At(26, 6).ch, 191);
}

TEST(Turn, MelodiesSwitchedOff) {
    struct Case {
        const char* what;
        std::vector<std::string> args;
        void (*lastTwo)(ScriptedHost&);
        bool soundOnAtEnd;
        std::size_t lossNotes;
    };
    // F5 and F6 submit the typed line as well as switching the sound, and the switch takes effect
    // before that command's melody. In the last case the Up arrow goes north in silence, so only
    // the four loss notes are heard.
    const Case cases[] = {
        {"/bz", {"/bz"}, [](ScriptedHost& h) { h.Command("sever").Command("jug"); }, false, 0},
        {"F5 on the scoring command",
         {},
         [](ScriptedHost& h) { h.Type("sever").Extended(63).Command("jug"); },
         false,
         0},
        {"Up arrow, then F6 on the losing command",
         {"/bz"},
         [](ScriptedHost& h) { h.Extended(72).Type("jug").Extended(64); },
         true,
         kLoss.size()},
    };
    for (const Case& c : cases) {
        ScriptedHost host;
        WalkToRoom12(host);
        c.lastTwo(host);
        RunGame(host, c.args);
        EXPECT_EQ(score, 0) << c.what;
        EXPECT_EQ(room, 12) << c.what;
        EXPECT_EQ(soundOn, c.soundOnAtEnd) << c.what;
        std::vector<ToneSpan> tones = host.Tones();
        ASSERT_EQ(tones.size(), c.lossNotes) << c.what;
        if (c.lossNotes > 0) ExpectMelody(tones, 0, kLoss, c.what);
    }
    // soundOn is a global that outlives this test, so it is set back whatever the last case left
    // in it.
    soundOn = true;
}

}  // namespace
