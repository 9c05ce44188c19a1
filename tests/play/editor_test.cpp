// The command-line editor on row 21: typing and its limit, Backspace, Esc,
// TAB completion, the function and cursor keys, the two readers with their
// colours and the echo, the command splitter and the help text.
#include <gtest/gtest.h>

#include <string>

#include "console/console.h"
#include "play/completion.h"
#include "play/editor.h"
#include "play/layout.h"
#include "play/sound_switch.h"
#include "shell/verbs.h"
#include "support/help_lines.h"
#include "support/scripted_host.h"
#include "world/objects.h"

namespace {

// Queues keys on a scripted host, runs the line editor or one of its two readers on them, then
// checks the text returned, the screen rows, the tones and the keys left unread. The keys must be
// queued before the call, because a script that runs out throws ScriptExhausted; some tests use
// this to look at the row while editing is still open. The host, the completion words and the
// melody switch are global, so the fixture sets them before each test. Loops over editing cases
// install a host of their own per case, which takes the place of the fixture's.
class Editor : public ::testing::Test {
protected:
    ScriptedHost host;
    // The switch must be put back to true here: a test that presses F5 can end with it off, and
    // the next test would start from that.
    void SetUp() override {
        InstallHost(&host);
        SetCompletionWords(CompletionWords{verbTable.data(), kVerbCount, nounTable, kNounCount});
        soundOn = true;
    }
    const Screen& S() const { return CurrentScreen(); }
    // Calls the editor directly, without the reader around it, so the line comes back in the case
    // it was typed and an empty one can be returned.
    std::string Edit() {
        Text line;
        EditLine(line, 15);
        return line.Str();
    }
};

// The prompt takes columns 1-2, so 69 characters fill columns 3-71 and the cursor rests on column
// 72, which stays blank. The keys b and c are typed one by one, hence two beeps.
TEST_F(Editor, TypingStopsAtColumn72WithAShortBeep) {
    host.Type(std::string(69, 'a')).Type("bc").Enter();
    EXPECT_EQ(Edit(), std::string(69, 'a'));
    EXPECT_EQ(RowText(S(), 21).substr(2, 70), std::string(69, 'a') + " ");
    std::vector<ToneSpan> tones = host.Tones();
    ASSERT_EQ(tones.size(), 2u);
    for (const ToneSpan& t : tones) {
        EXPECT_EQ(t.hz, 1000u);
        EXPECT_EQ(t.lengthMs, 50);
    }
    EXPECT_EQ(WhereX(), 72);
}

// Keys pasted past the full line are refused in silence while more of the
// paste waits, and the paste ends with one refusal beep: a long paste keeps
// the game deaf for 50 ms, not 50 ms a key. Keys typed one by one keep
// their own beep each.
TEST_F(Editor, PastePastTheFullLineBeepsOnce) {
    struct Case {
        const char* what;
        // A plain function pointer takes only lambdas without captures, which is why the scripts
        // build their strings again instead of using `full`.
        void (*script)(ScriptedHost&);
        std::string line;
        int beeps;
    };
    const std::string full(69, 'a');
    // Two pastes of 80 keys give two beeps: the first fills the line and has 11 keys refused, the
    // second has all 80 refused. In the Backspace case 69 of the 75 keys fit and 6 are refused;
    // Backspace then leaves 68 and the b makes 69 again.
    const Case cases[] = {
        {"1000 keys pasted", [](ScriptedHost& h) { h.Paste(std::string(69, 'a') + std::string(1000, 'x')).Enter(); },
         full, 1},
        {"the paste ends in Enter",
         [](ScriptedHost& h) { h.Paste(std::string(69, 'a') + std::string(500, 'x') + "\r"); }, full, 1},
        {"two pastes", [](ScriptedHost& h) { h.Paste(std::string(80, 'a')).Paste(std::string(80, 'y')).Enter(); }, full,
         2},
        {"the paste fits, one key typed past it",
         [](ScriptedHost& h) { h.Paste(std::string(69, 'a')).Type("x").Enter(); }, full, 1},
        {"three keys typed past the line", [](ScriptedHost& h) { h.Type(std::string(69, 'a')).Type("xyz").Enter(); },
         full, 3},
        {"Backspace in the paste after refused keys",
         [](ScriptedHost& h) { h.Paste(std::string(75, 'a') + "\b" + "b").Enter(); }, std::string(68, 'a') + "b", 1},
    };
    for (const Case& c : cases) {
        ScriptedHost h;
        InstallHost(&h);
        c.script(h);
        Text line;
        EditLine(line, 15);
        EXPECT_EQ(line.Str(), c.line) << c.what;
        // Refused keys must still be taken from the queue, or the rest of a paste would be read as
        // part of the next line.
        EXPECT_EQ(h.KeysLeft(), 0u) << c.what;
        std::vector<ToneSpan> tones = h.Tones();
        ASSERT_EQ(tones.size(), static_cast<std::size_t>(c.beeps)) << c.what;
        for (const ToneSpan& t : tones) {
            EXPECT_EQ(t.hz, 1000u) << c.what;
            EXPECT_EQ(t.lengthMs, 50) << c.what;
        }
        // The host's clock starts at 0 for each case, so a wait anywhere else in the editor would
        // show up here.
        EXPECT_EQ(h.NowMs(), 50LL * c.beeps) << c.what << ": only the beeps take time";
    }
}

TEST_F(Editor, PlainKeys) {
    struct Case {
        const char* what;
        void (*script)(ScriptedHost&);
        std::string line;
        // Tells whether the row was redrawn: plain typing leaves columns 1-2 blank, since the
        // editor was called without a reader, while a redraw puts the prompt there. Backspace on
        // an empty line is expected to redraw nothing.
        std::string row21;  // trimmed
    };
    const Case cases[] = {
        {"typing", [](ScriptedHost& h) { h.Command("uzmi"); }, "uzmi", "  uzmi"},
        {"backspace redraws", [](ScriptedHost& h) { h.Type("abc").Key(8).Command("d"); }, "abd", "=>abd"},
        {"backspace on an empty line", [](ScriptedHost& h) { h.Key(8).Command("ab"); }, "ab", "  ab"},
        {"esc empties the line", [](ScriptedHost& h) { h.Type("abc").Key(27).Command("x"); }, "x", "=>x"},
        {"control characters are typed", [](ScriptedHost& h) { h.Type("a").Key(1).Command("b"); },
         "a\x01"
         "b",
         "  a\x01"
         "b"},
        {"enter on an empty line", [](ScriptedHost& h) { h.Enter(); }, "", ""},
    };
    for (const Case& c : cases) {
        // A new host also has to bring a clean row 21: the case after "=>abd" expects its first
        // two columns blank.
        ScriptedHost h;
        InstallHost(&h);
        c.script(h);
        Text line;
        EditLine(line, 15);
        EXPECT_EQ(line.Str(), c.line) << c.what;
        EXPECT_EQ(RowTextTrimmed(CurrentScreen(), 21), c.row21) << c.what;
        EXPECT_TRUE(h.Tones().empty()) << c.what;
    }
}

// TAB's cases: what was typed, the line after TAB, and whether it beeps.
struct TabCase {
    std::string typed;
    std::string completed;
    bool beeps;
};
// Only the last word is completed, and the words before it are kept: "uzmi cmos bat" keeps "cmos".
// A completed verb gets a blank after it, a noun none. A line of two or more characters comes back
// in lower case even when nothing matches ("XQ" gives "xq" and a beep), while "U" comes back as
// typed.
const TabCase kTabCases[] = {
    {"is", "iseci ", false},
    {"IS", "iseci ", false},
    {"isp", "ispitaj ", false},
    {"uz", "uzmi ", false},
    {"uzmi b", "uzmi baterijsku lampu", false},
    {"uzmi cmos bat", "uzmi cmos baterijsku lampu", false},
    {"uzmi ", "uzmi resetku", false},
    {"ispitaj sto", "ispitaj stolicu", false},
    {" s", " server", false},
    {"xq", "xq", true},
    {"XQ", "xq", true},
    {"UZMI QQ", "uzmi qq", true},
    {"U", "U", true},
    {"", "", true},
};

TEST_F(Editor, TabCompletion) {
    for (const TabCase& c : kTabCases) {
        ScriptedHost h;
        InstallHost(&h);
        // The "!" typed after TAB lands wherever the cursor was left, so it proves the position as
        // well as the text.
        h.Type(c.typed).Key(9).Command("!");
        Text line;
        EditLine(line, 15);
        // The cursor stands at the end of the line after TAB.
        EXPECT_EQ(line.Str(), c.completed + "!") << c.typed;
        std::vector<ToneSpan> tones = h.Tones();
        if (c.beeps) {
            ASSERT_EQ(tones.size(), 1u) << c.typed;
            EXPECT_EQ(tones[0].hz, 1000u);
            // Six times the length of the beep for a refused key, so the two can be told apart.
            EXPECT_EQ(tones[0].lengthMs, 300);
        } else {
            EXPECT_TRUE(tones.empty()) << c.typed;
        }
        // The lines "U" and "" come back unchanged, and the prompt of a redrawn row is not
        // expected for them.
        if (c.typed.size() >= 2) {
            EXPECT_EQ(RowTextTrimmed(CurrentScreen(), 21), "=>" + c.completed + "!") << c.typed;
        }
    }
}

// The answer without the screen (the browser's text view asks it) is the
// line the editor shows after TAB, and beeps where the editor beeps.
TEST_F(Editor, TabOutcomeIsTheEditorsTab) {
    for (const TabCase& c : kTabCases) {
        TabOutcome outcome = CompleteCommandLine(Text(c.typed));
        EXPECT_EQ(outcome.line.Str(), c.completed) << c.typed;
        EXPECT_EQ(outcome.beeps, c.beeps) << c.typed;
    }
    // No other host is installed in this test, so the fixture's would have recorded a tone.
    EXPECT_TRUE(host.Tones().empty()) << "asking plays nothing";
}

TEST_F(Editor, CompletionPastTheFieldIsKeptAndTypingStaysRefused) {
    // These 60 characters fit the field, but the completion adds 15 and passes its limit of 69.
    std::string typed = std::string(58, 'x') + " b";
    host.Type(typed).Key(9).Type("q").Key(8).Type("q").Enter();
    std::string completed = std::string(58, 'x') + " baterijsku lampu";  // 75 characters
    std::string line = Edit();
    // The first q is refused at 75 characters, Backspace leaves 74, still over the limit, so the
    // second q is refused too. The row is nevertheless expected to show all 75 characters, in
    // columns 3-77.
    EXPECT_EQ(line, completed.substr(0, 74));
    EXPECT_EQ(RowText(S(), 21).substr(0, 77), "=>" + completed);
    std::vector<ToneSpan> tones = host.Tones();
    ASSERT_EQ(tones.size(), 2u);
    EXPECT_EQ(tones[0].lengthMs, 50);
    EXPECT_EQ(tones[1].lengthMs, 50);
}

TEST_F(Editor, FunctionAndCursorKeys) {
    struct Case {
        std::uint8_t scanCode;
        // The words replace what was typed: "ab" is gone after a key that has them.
        const char* words;  // nullptr: the line is kept
        bool submits;
        // The prompt's two columns and the words come first: "ispitaj " fills columns 3-10, so the
        // next character goes to 11; "uzmi " fills 3-7, so it goes to 8.
        int cursorColumn;  // for the keys that go on editing with new words
    };
    const Case cases[] = {
        {59, "pomoc", true, 0},  {60, "ucitaj", true, 0}, {61, "snimi", true, 0},  {62, "inventar", true, 0},
        {63, nullptr, true, 0},  {64, nullptr, true, 0},  {65, nullptr, true, 0},  {66, "ispitaj ", false, 11},
        {67, "uzmi ", false, 8}, {68, "kraj", true, 0},   {72, "sever", true, 0},  {73, "gore", true, 0},
        {75, "zapad", true, 0},  {77, "istok", true, 0},  {80, "jug", true, 0},    {81, "dole", true, 0},
        {71, nullptr, false, 0}, {79, nullptr, false, 0}, {82, nullptr, false, 0}, {83, nullptr, false, 0},
        {58, nullptr, false, 0}, {69, nullptr, false, 0}, {76, nullptr, false, 0}, {1, nullptr, false, 0},
    };
    for (const Case& c : cases) {
        ScriptedHost h;
        InstallHost(&h);
        h.Type("ab").Extended(c.scanCode).Command("c");
        Text line;
        EditLine(line, 15);
        std::string kept = c.words != nullptr ? c.words : "ab";
        std::string expected = c.submits ? kept : kept + "c";
        EXPECT_EQ(line.Str(), expected) << int(c.scanCode);
        // A key that submits ends the edit at once and leaves the c and its Enter in the queue;
        // otherwise both are read.
        EXPECT_EQ(h.KeysLeft(), c.submits ? 2u : 0u) << int(c.scanCode);
        // Every extended key redraws the row.
        EXPECT_EQ(RowTextTrimmed(CurrentScreen(), 21), "=>" + expected) << int(c.scanCode);
        if (c.cursorColumn != 0) { EXPECT_EQ(CurrentScreen().At(c.cursorColumn, 21).ch, 'c') << int(c.scanCode); }
    }
}

TEST_F(Editor, F5AndF6SwitchTheMelodiesAndSubmit) {
    host.Type("uzmi lampu").Extended(63);
    Text command;
    ReadCommand(command);
    EXPECT_EQ(command.Str(), "UZMI LAMPU");
    EXPECT_FALSE(soundOn);
    host.Type("sever").Extended(64);
    ReadCommand(command);
    EXPECT_EQ(command.Str(), "SEVER");
    EXPECT_TRUE(soundOn);
    // Other keys leave the switch alone.
    host.Type("x").Extended(65).Extended(59);
    // Two reads are needed, since both keys submit: scan code 65 gives the typed x, and 59 then
    // gives its own word.
    ReadCommand(command);
    ReadCommand(command);
    EXPECT_TRUE(soundOn);
}

TEST_F(Editor, AnEmptyLineIsNeverReturned) {
    // Four empty lines come before "go": from Enter, from scan codes 65 and 63, and from an a that
    // is deleted again. A single ReadCommand must pass over them all.
    host.Enter().Extended(65).Extended(63).Type("a").Key(8).Enter().Command("go");
    Text command;
    ReadCommand(command);
    EXPECT_EQ(command.Str(), "GO");
    EXPECT_EQ(host.KeysLeft(), 0u);
    EXPECT_FALSE(soundOn) << "F5 on an empty line still switches the melodies off";
}

TEST_F(Editor, CommandRowIsWhiteOnBlueAndClearsRows22To24) {
    // Marks the rows below with text on another background, and the colours set next differ from
    // the command line's, so the reader has to clear the rows and set its colours itself.
    for (int r = 22; r <= 24; ++r) {
        GotoXY(1, r);
        SetTextBackground(3);
        WriteText(std::string(80, '#'));
    }
    SetTextColor(6);
    SetTextBackground(5);
    host.Type("lo");
    Text command;
    // The script has no Enter, so the exception leaves the screen as it is during typing.
    EXPECT_THROW(ReadCommand(command), ScriptExhausted);
    EXPECT_EQ(RowTextTrimmed(S(), 21), "=>lo");
    for (int c = 1; c <= 72; ++c) {
        EXPECT_EQ(Foreground(S(), c, 21), 15) << c;
        EXPECT_EQ(Background(S(), c, 21), 1) << c;
    }
    EXPECT_EQ(Background(S(), 73, 21), 0) << "the field ends at column 72";
    for (int r = 22; r <= 24; ++r) {
        EXPECT_EQ(RowTextTrimmed(S(), r), "") << r;
        EXPECT_EQ(Background(S(), 1, r), 0) << r;
    }
    EXPECT_EQ(WhereX(), 5);
    EXPECT_EQ(WhereY(), 21);
}

TEST_F(Editor, EnteredCommandMovesUpIntoRow20AsTheEcho) {
    // The older message is expected one row higher afterwards, which shows that the echo scrolls
    // the window and does not overwrite its last line.
    ShowMessage("older");
    host.Command("look Here");
    Text command;
    ReadCommand(command);
    EXPECT_EQ(command.Str(), "LOOK HERE");
    EXPECT_EQ(RowTextTrimmed(S(), 19), "older");
    // The echo keeps the case as typed; only the returned command is in upper case.
    EXPECT_EQ(RowTextTrimmed(S(), 20), "=>look Here");
    for (int c = 1; c <= 72; ++c) {
        EXPECT_EQ(Foreground(S(), c, 20), 15) << c;
        EXPECT_EQ(Background(S(), c, 20), 1) << c;
    }
    EXPECT_EQ(RowTextTrimmed(S(), 21), "");
    EXPECT_EQ(Background(S(), 1, 21), 0);
    EXPECT_EQ(TextAttribute(), 0x07) << "light grey on black after the command";
}

TEST_F(Editor, FileNameRowIsBlackThenWhiteOnGreen) {
    host.Type("ab");
    Text name;
    EXPECT_THROW(ReadFileName(name), ScriptExhausted);
    EXPECT_EQ(RowTextTrimmed(S(), 21), "=>ab");
    for (int c = 1; c <= 72; ++c) {
        // Columns 3 and 4 hold the typed "ab"; the prompt and the unused part of the field still
        // have the black foreground.
        bool typed = c == 3 || c == 4;
        EXPECT_EQ(Foreground(S(), c, 21), typed ? 15 : 0) << c;
        EXPECT_EQ(Background(S(), c, 21), 2) << c;
    }
    // After a redraw the whole row is white on green.
    ScriptedHost redraw;
    InstallHost(&redraw);
    // Backspace forces the redraw and leaves the same "ab" as before, so the two halves of the
    // test differ only in colour.
    redraw.Type("abc").Key(8);
    EXPECT_THROW(ReadFileName(name), ScriptExhausted);
    EXPECT_EQ(RowTextTrimmed(S(), 21), "=>ab");
    for (int c = 1; c <= 72; ++c) {
        EXPECT_EQ(Foreground(S(), c, 21), 15) << c;
        EXPECT_EQ(Background(S(), c, 21), 2) << c;
    }
}

TEST_F(Editor, FileNameIsUpperCasedAndNeverEmpty) {
    host.Enter().Command("pos1");
    Text name;
    ReadFileName(name);
    EXPECT_EQ(name.Str(), "POS1");
    EXPECT_EQ(RowTextTrimmed(S(), 20), "=>pos1");
    EXPECT_EQ(Background(S(), 1, 20), 2);
    EXPECT_EQ(Background(S(), 1, 21), 0);
}

TEST(SplitCommand, AtTheFirstBlank) {
    struct Case {
        const char* command;
        const char* verb;
        const char* phrase;
    };
    // Only the first blank is dropped: a second one stays at the front of the phrase, a trailing
    // one at its end, and a leading one makes the verb empty.
    const Case cases[] = {
        {"UZMI LAMPU", "UZMI", "LAMPU"},
        {"UZMI  LAMPU", "UZMI", " LAMPU"},
        {"UZMI", "UZMI", ""},
        {"UZMI ", "UZMI", ""},
        {" XYZ", "", "XYZ"},
        {"UZMI RADNI STO ", "UZMI", "RADNI STO "},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        // Filled beforehand, so a part that should be empty fails the test if it is merely left
        // untouched.
        Text verb("old"), phrase("old");
        SplitCommand(Text(c.command), verb, phrase);
        EXPECT_EQ(verb.Str(), c.verb) << '"' << c.command << '"';
        EXPECT_EQ(phrase.Str(), c.phrase) << '"' << c.command << '"';
    }
}

TEST_F(Editor, HelpText) {
    const auto& lines = kHelpLines;
    ShowHelp();
    std::vector<std::string> window = MessageWindow(S());
    // The seven lines must stand in entries 4-10 of the window, with the entry above them blank.
    for (int i = 0; i < 7; ++i) EXPECT_EQ(window[4 + i], lines[i]) << i;
    EXPECT_EQ(window[3], "");
}

}  // namespace
