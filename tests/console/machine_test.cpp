// The text-mode machine: the attribute byte, output with wrapping and
// scrolling, line deletion, clearing, cursor addressing, the keyboard,
// delays on an absolute deadline and the speaker's lower limit.
#include <gtest/gtest.h>

#include <string>

#include "console/console.h"
#include "support/scripted_host.h"

namespace {

// Drives the text-mode console through its free functions and reads back the cells, cursor and
// attribute, with a scripted host in place of keyboard, clock and speaker. The console's state is
// global, so a host has to be installed before anything else is called; the fixture does that in
// SetUp, and some tests install one again for each case. Expected times are exact because the
// host's clock is virtual. The Delays tests use a second host instead, whose sleeps and key reads
// take extra time, to show how deadlines are counted.
class Machine : public ::testing::Test {
protected:
    ScriptedHost host;
    void SetUp() override { InstallHost(&host); }
    const Screen& S() const { return CurrentScreen(); }
    // Writes a marker letter at column 1 of every row, 'a' on row 1.
    void MarkRows() {
        // Row 25 gets 'y'. A single letter in column 1 never fills column 80, so the marking
        // itself cannot wrap or scroll.
        for (int r = 1; r <= 25; ++r) {
            GotoXY(1, r);
            WriteText(static_cast<char>('a' + r - 1));
        }
    }
};

TEST_F(Machine, AttributeRules) {
    struct Step {
        const char* what;
        void (*apply)();
        int attribute;
    };
    // The steps build on each other, so their order matters. Bits 0 to 3 hold the text colour,
    // bits 4 to 6 the background and bit 7 the blink: 132 is 128 + 4 and gives 0x84, then
    // background 4 adds 0x40 for 0xC4.
    const Step steps[] = {
        {"start: light grey on black", [] {}, 0x07},
        {"128: blinking black", [] { SetTextColor(128); }, 0x80},
        {"132: blinking red", [] { SetTextColor(132); }, 0x84},
        {"background 4 keeps the blink", [] { SetTextBackground(4); }, 0xC4},
        {"14 clears the blink, keeps the background", [] { SetTextColor(14); }, 0x4E},
        {"background 9 is 9 mod 8", [] { SetTextBackground(9); }, 0x1E},
        {"low intensity: 14 becomes 6", [] { LowIntensity(); }, 0x16},
        {"low intensity twice", [] { LowIntensity(); }, 0x16},
        {"high intensity: 6 becomes 14", [] { HighIntensity(); }, 0x1E},
        {"4 then high intensity is 12",
         [] {
             // Background 1 is still set from the steps before: colour 4 gives 0x14, and high
             // intensity adds 8 for 0x1C.
             SetTextColor(4);
             HighIntensity();
         },
         0x1C},
        {"20 is 4 with blink", [] { SetTextColor(20); }, 0x94},
        {"normal attribute", [] { NormalAttribute(); }, 0x07},
    };
    for (const Step& step : steps) {
        step.apply();
        EXPECT_EQ(TextAttribute(), step.attribute) << step.what;
    }
    // Blink 0x80, background 0x30 and colour 4 make 0xB4. Background must leave the blink bit out,
    // or it would read 11 instead of 3.
    SetTextColor(132);
    SetTextBackground(3);
    GotoXY(10, 10);
    WriteText('x');
    EXPECT_EQ(S().At(10, 10).attr, 0xB4);
    EXPECT_TRUE(Blinks(S(), 10, 10));
    EXPECT_EQ(Foreground(S(), 10, 10), 4);
    EXPECT_EQ(Background(S(), 10, 10), 3);
}

TEST_F(Machine, OutputWrapsPastColumn80) {
    GotoXY(79, 1);
    WriteText("abc");
    EXPECT_EQ(S().At(79, 1).ch, 'a');
    EXPECT_EQ(S().At(80, 1).ch, 'b');
    EXPECT_EQ(S().At(1, 2).ch, 'c');
    EXPECT_EQ(WhereX(), 2);
    EXPECT_EQ(WhereY(), 2);
}

TEST_F(Machine, OutputBelowRow25ScrollsOneRow) {
    struct Case {
        const char* what;
        int column, row;
        bool lineEnd;
        bool scrolls;
        int cursorX, cursorY;
    };
    // Filling column 80 wraps at once, not with the next character: a single '#' at column 80 of
    // row 25 already scrolls, and the cursor waits at column 1.
    const Case cases[] = {
        {"character into column 80 of row 25", 80, 25, false, true, 1, 25},
        {"line end on row 25", 5, 25, true, true, 1, 25},
        {"line end on row 24", 5, 24, true, false, 1, 25},
        {"character into column 80 of row 24", 80, 24, false, false, 1, 25},
    };
    for (const Case& c : cases) {
        // Installing the host again starts each case from a fresh console, so scrolled rows and
        // the background of one case do not carry into the next.
        InstallHost(&host);
        MarkRows();
        // Set only after the rows are marked, so a row scrolled in with background 1 can be told
        // from the marked ones with 0.
        SetTextBackground(1);
        GotoXY(c.column, c.row);
        if (c.lineEnd) WriteLine('#');
        else WriteText('#');
        // A scroll carries the '#' up with its row, so what was written on row 25 is found on row
        // 24.
        int writtenRow = c.scrolls ? c.row - 1 : c.row;
        EXPECT_EQ(S().At(c.column, writtenRow).ch, '#') << c.what;
        EXPECT_EQ(S().At(1, 1).ch, c.scrolls ? 'b' : 'a') << c.what;
        EXPECT_EQ(S().At(1, 24).ch, c.scrolls ? 'y' : 'x') << c.what;
        if (c.scrolls) {
            EXPECT_EQ(RowTextTrimmed(S(), 25), "") << c.what;
            EXPECT_EQ(Background(S(), 40, 25), 1) << c.what << ": the new row takes the current attribute";
        } else {
            EXPECT_EQ(S().At(1, 25).ch, 'y') << c.what;
        }
        EXPECT_EQ(WhereX(), c.cursorX) << c.what;
        EXPECT_EQ(WhereY(), c.cursorY) << c.what;
    }
}

TEST_F(Machine, ControlCharactersBackspaceAndBell) {
    // A backspace moves the cursor without erasing: 'a' and 'b' take columns 5 and 6, then 'c'
    // overwrites 'b'.
    GotoXY(5, 3);
    WriteText("ab\bc");
    EXPECT_EQ(RowTextTrimmed(S(), 3), "    ac");
    // At column 1 a backspace has nowhere to go and must not climb to the row above, so 'z' lands
    // on row 4.
    GotoXY(1, 4);
    WriteText("\bz");
    EXPECT_EQ(S().At(1, 4).ch, 'z');
    GotoXY(1, 6);
    WriteText("\a");
    EXPECT_EQ(RowTextTrimmed(S(), 6), "");
    EXPECT_EQ(WhereX(), 1);
    EXPECT_FALSE(host.Tones().empty()) << "character 7 beeps";
}

// A host may look at only the rows the console says it wrote since the
// last Present: every way of writing must name its rows, and no more.
TEST_F(Machine, PresentNamesTheRowsWrittenSinceTheLastPresent) {
    // Row r is bit r - 1, so rows 3 and 4 give 4 + 8 = 12.
    auto rows = [](std::initializer_list<int> list) {
        std::uint32_t set = 0;
        for (int row : list) set |= std::uint32_t{1} << (row - 1);
        return set;
    };
    const std::uint32_t all = (std::uint32_t{1} << 25) - 1;
    struct Case {
        const char* what;
        void (*write)();
        std::uint32_t written;
    };
    // Only cells count as written, not cursor moves. From column 79, "abc" puts 'c' on the next
    // row and so names two rows; a deletion at row 20 names 20 to 25, since each of them takes new
    // content.
    const Case cases[] = {
        {"a run of text", [] { GotoXY(5, 3), WriteText("abc"); }, rows({3})},
        {"a run wrapped into the next row", [] { GotoXY(79, 3), WriteText("abc"); }, rows({3, 4})},
        {"one character", [] { GotoXY(1, 7), WriteText('x'); }, rows({7})},
        {"text, a carriage return, a line feed, more text", [] { GotoXY(1, 9), WriteText("ab\r\ncd"); }, rows({9, 10})},
        {"the cursor moved only", [] { GotoXY(3, 3); }, 0},
        {"a backspace only", [] { GotoXY(3, 3), WriteText("\b"); }, 0},
        {"a line end that scrolls the screen", [] { GotoXY(1, 25), WriteLine(); }, all},
        {"a line deleted", [] { GotoXY(1, 20), DeleteLine(); }, rows({20, 21, 22, 23, 24, 25})},
        {"the screen cleared", [] { ClearScreen(); }, all},
    };
    // Delay serves here as the call that makes the console present its screen to the host.
    Delay(1);
    EXPECT_EQ(host.LastPresented().writtenRows, all) << "the first Present names every row";
    for (const Case& c : cases) {
        Delay(1);  // presents what came before: the case starts from no row written
        c.write();
        Delay(1);
        EXPECT_EQ(host.LastPresented().writtenRows, c.written) << c.what;
    }
    GotoXY(1, 12);
    WriteText("ab\rc");
    EXPECT_EQ(RowTextTrimmed(S(), 12), "cb") << "a carriage return inside a run of text";
    EXPECT_EQ(WhereX(), 2);
    // A long run: a shown code below 32 (a face) in it, a carriage return
    // after it, and a run that fills the row to its end and wraps.
    SetTextColor(14);
    GotoXY(1, 14);
    // The face takes column 11 and 'q' column 18, then the carriage return lets 'Z' overwrite 'a'.
    // The hex escape ends at 'k' because that is no hex digit; a letter from a to f there would
    // become part of it.
    WriteText("abcdefghij\x01klmnopq\rZ");
    EXPECT_EQ(S().At(1, 14).ch, 'Z');
    EXPECT_EQ(S().At(11, 14).ch, 1);
    EXPECT_EQ(S().At(18, 14).ch, 'q');
    EXPECT_EQ(S().At(18, 14).attr, 0x0E);
    EXPECT_EQ(WhereX(), 2);
    GotoXY(70, 15);
    // Eleven characters fit in columns 70 to 80, the last being 'A'; the other five wrap and leave
    // the cursor in column 6.
    WriteText("0123456789ABCDEF");
    EXPECT_EQ(S().At(80, 15).ch, 'A');
    EXPECT_EQ(RowTextTrimmed(S(), 16), "BCDEF");
    EXPECT_EQ(S().At(1, 16).attr, 0x0E);
    EXPECT_EQ(WhereX(), 6);
    EXPECT_EQ(WhereY(), 16);
    // Runs of one character, and one that is so only for its first nine.
    GotoXY(75, 17);
    // Columns 75 to 80 take six of the 20 dashes, and the remaining 14 go to row 18.
    WriteText(std::string(20, '-'));
    EXPECT_EQ(RowTextTrimmed(S(), 17), std::string(74, ' ') + "------");
    EXPECT_EQ(RowTextTrimmed(S(), 18), std::string(14, '-'));
    GotoXY(1, 19);
    WriteText("aaaaaaaaabcdefghijk");
    EXPECT_EQ(RowTextTrimmed(S(), 19), "aaaaaaaaabcdefghijk");
    EXPECT_EQ(S().At(19, 19).attr, 0x0E);
}

TEST_F(Machine, NumbersHaveNoLeadingBlanks) {
    GotoXY(1, 1);
    WriteText(0);
    WriteText(' ');
    WriteText(-12);
    WriteText(' ');
    // WriteLine ends the row after the number, which is why the cursor is expected on row 2.
    WriteLine(32767);
    EXPECT_EQ(RowTextTrimmed(S(), 1), "0 -12 32767");
    EXPECT_EQ(WhereY(), 2);
}

TEST_F(Machine, DeleteLineMovesRowsUpAndBlanksRow25InCurrentAttribute) {
    MarkRows();
    SetTextBackground(2);
    GotoXY(7, 10);
    DeleteLine();
    for (int r = 1; r <= 9; ++r) EXPECT_EQ(S().At(1, r).ch, 'a' + r - 1) << r;
    // Row 10 now holds the 'k' of row 11, and row 24 the 'y' of row 25.
    for (int r = 10; r <= 24; ++r) EXPECT_EQ(S().At(1, r).ch, 'a' + r) << r;
    EXPECT_EQ(RowTextTrimmed(S(), 25), "");
    for (int c = 1; c <= 80; ++c) EXPECT_EQ(Background(S(), c, 25), 2) << c;
    // Row 24 moved up from row 25 with the attribute it was written in, before background 2 was
    // set.
    EXPECT_EQ(Background(S(), 40, 24), 0);
}

TEST_F(Machine, ClearScreenUsesCurrentAttributeAndHomesCursor) {
    MarkRows();
    SetTextColor(14);
    SetTextBackground(1);
    GotoXY(30, 12);
    ClearScreen();
    for (int r = 1; r <= 25; ++r)
        for (int c = 1; c <= 80; ++c) {
            // ASSERT leaves the test at the first bad cell; EXPECT could report each of the 2000
            // cells twice.
            ASSERT_EQ(S().At(c, r).ch, ' ') << c << "," << r;
            ASSERT_EQ(S().At(c, r).attr, 0x1E) << c << "," << r;
        }
    EXPECT_EQ(WhereX(), 1);
    EXPECT_EQ(WhereY(), 1);
}

TEST_F(Machine, GotoXYOutsideTheScreenIsIgnored) {
    struct Case {
        int column, row;
        bool taken;
    };
    const Case cases[] = {{0, 5, false},   {81, 5, false}, {5, 0, false}, {5, 26, false},
                          {-1, -1, false}, {80, 25, true}, {1, 1, true},  {80, 1, true}};
    for (const Case& c : cases) {
        // A known start shows that a bad position is dropped whole, not clamped: 81,5 leaves the
        // cursor at 10,10 and not at 80,5 or 10,5.
        GotoXY(10, 10);
        GotoXY(c.column, c.row);
        EXPECT_EQ(WhereX(), c.taken ? c.column : 10) << c.column << "," << c.row;
        EXPECT_EQ(WhereY(), c.taken ? c.row : 10) << c.column << "," << c.row;
    }
}

TEST_F(Machine, ReadKeyGivesZeroThenTheScanCode) {
    // An extended key takes two reads and a plain one a single read, so these four keys answer six
    // calls.
    host.Type("a").Extended(59).Extended(81).Key(13);
    EXPECT_EQ(ReadKey(), 'a');
    EXPECT_EQ(ReadKey(), 0);
    EXPECT_EQ(ReadKey(), 59);
    EXPECT_EQ(ReadKey(), 0);
    EXPECT_EQ(ReadKey(), 81);
    EXPECT_EQ(ReadKey(), 13);
    EXPECT_EQ(RowTextTrimmed(S(), 1), "") << "no echo";
}

TEST_F(Machine, ReadLineEditsAndEchoes) {
    struct Case {
        const char* what;
        void (*script)(ScriptedHost&);
        std::string line;
    };
    // Keys that are not taken must still be consumed: of 130 letters the line keeps 126, yet no
    // key may be left in the script.
    const Case cases[] = {
        {"plain", [](ScriptedHost& h) { h.Command("abc"); }, "abc"},
        {"backspace", [](ScriptedHost& h) { h.Type("abc").Key(8).Command("d"); }, "abd"},
        {"backspace on empty", [](ScriptedHost& h) { h.Key(8).Key(8).Command("ab"); }, "ab"},
        {"esc clears the line", [](ScriptedHost& h) { h.Type("abc").Key(27).Command("xy"); }, "xy"},
        {"extended keys not taken", [](ScriptedHost& h) { h.Type("a").Extended(72).Extended(59).Command("b"); }, "ab"},
        {"control keys not taken", [](ScriptedHost& h) { h.Type("a").Key(9).Key(1).Command("b"); }, "ab"},
        {"at most 126 characters", [](ScriptedHost& h) { h.Command(std::string(130, 'x')); }, std::string(126, 'x')},
    };
    for (const Case& c : cases) {
        ScriptedHost h;
        InstallHost(&h);
        c.script(h);
        GotoXY(1, 3);
        Text line;
        ReadLine(line);
        EXPECT_EQ(line.Str(), c.line) << c.what;
        EXPECT_EQ(h.KeysLeft(), 0u) << c.what;
        // The echo shows the line as it ended; the rest of the rows is blank.
        std::string echo = RowTextTrimmed(CurrentScreen(), 3) + RowTextTrimmed(CurrentScreen(), 4);
        EXPECT_EQ(echo, c.line) << c.what;
        EXPECT_EQ(WhereX(), 1) << c.what;
        // A line of 126 fills row 3 with 80 characters and puts 46 on row 4, so its Enter leads to
        // row 5; the short lines end on row 4.
        EXPECT_EQ(WhereY(), c.line.size() >= 80 ? 5 : 4) << c.what;
    }
}

TEST_F(Machine, DelayRunsOnTheVirtualClock) {
    Delay(250);
    EXPECT_EQ(host.NowMs(), 250);
    for (int i = 0; i < 101; ++i) Delay(20);
    EXPECT_EQ(host.NowMs(), 250 + 2020);
}

// A machine whose sleeps always wake a little late and whose key reads take
// a while, as a real one does.
class LateHost : public Host {
public:
    long long lateMs = 3;
    long long keyWaitMs = 0;
    long long NowMs() const {
        return std::chrono::duration_cast<std::chrono::milliseconds>(now - Clock::time_point{}).count();
    }
    void Present(const Screen&) override {}
    DeviceKey ReadKey() override {
        // Time passes inside the read, outside any Delay, as when a player thinks before pressing
        // a key.
        now += std::chrono::milliseconds(keyWaitMs);
        return DeviceKey::Char(U'k');
    }
    bool KeyWaiting() override { return false; }
    void Tone(unsigned, Clock::time_point) override {}
    Clock::time_point Now() override { return now; }
    void SleepUntil(Clock::time_point deadline) override {
        // A deadline already past never turns the clock back, but the lateness is added even then.
        if (deadline > now) now = deadline;
        now += std::chrono::milliseconds(lateMs);
    }
    std::uint32_t RandomSeed() override { return 1; }
    // Halt must not return, so it throws, which leaves the test process running.
    [[noreturn]] void Halt(int code) override { throw HaltSignal{code}; }

private:
    // The clock starts an hour past its zero point, so deadlines counted from zero instead of from
    // Now would already be over and the delays would come out short.
    Clock::time_point now = Clock::time_point{} + std::chrono::hours(1);
};

TEST(Delays, ARunOfDelaysDoesNotDriftWhenSleepsWakeLate) {
    LateHost late;
    InstallHost(&late);
    long long start = late.NowMs();
    // Each deadline follows from the one before, not from the moment of waking: after waking at 23
    // the next is 40, not 43. Counted from waking, the run would take 101 * 23 = 2323 ms.
    for (int i = 0; i < 101; ++i) Delay(20);
    // Each sleep wakes 3 ms late; only the last lateness may remain.
    EXPECT_LE(late.NowMs() - start, 2020 + 3);
    EXPECT_GE(late.NowMs() - start, 2020);
}

TEST(Delays, AfterWaitingForAKeyTheDeadlineStartsFromNow) {
    LateHost late;
    late.lateMs = 0;
    late.keyWaitMs = 300;
    InstallHost(&late);
    long long start = late.NowMs();
    Delay(50);
    ReadKey();
    EXPECT_EQ(late.NowMs() - start, 350);
    // The wait for the key ended at 350, past the old deadline of 50. Counting on from that one
    // would give 100, already over, and this delay would not wait at all.
    Delay(50);
    EXPECT_EQ(late.NowMs() - start, 400);
}

TEST_F(Machine, TonesBelow19HzLeaveTheSpeakerAsItWas) {
    StartTone(440);
    // Tones of 18 and 0 Hz are dropped without silencing the 440, so six calls leave four log
    // entries, and only StopTone logs 0 Hz.
    StartTone(18);
    StartTone(0);
    Delay(10);
    StopTone();
    StartTone(19);
    StopTone();
    ASSERT_EQ(host.ToneLog().size(), 4u);
    EXPECT_EQ(host.ToneLog()[0].hz, 440u);
    EXPECT_EQ(host.ToneLog()[1].hz, 0u);
    EXPECT_EQ(host.ToneLog()[1].atMs, 10);
    EXPECT_EQ(host.ToneLog()[2].hz, 19u);
    EXPECT_EQ(host.ToneLog()[3].hz, 0u);
}

TEST_F(Machine, RandomStaysInRange) {
    SeedRandom();
    bool seen[3] = {};
    // With 300 draws from three values, one missing by mere chance is practically ruled out.
    for (int i = 0; i < 300; ++i) {
        int r = Random(3);
        // The range checks are ASSERTs because r indexes seen on the next step.
        ASSERT_GE(r, 0);
        ASSERT_LT(r, 3);
        seen[r] = true;
    }
    EXPECT_TRUE(seen[0] && seen[1] && seen[2]);
}

}  // namespace
