// The screen writer on the terminal types players use: what it sends, fed
// to an emulated terminal, shows exactly the screens asked for, and the
// usual updates of play cost what they should (a typed key its character
// alone, the next character of a line in another colour likewise, a window
// that scrolls less than sending its rows again).
#include "platform/terminal/screen_writer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "terminal_emulator.h"

#include <curses.h>
#include <term.h>  // tiparm, after curses

namespace {
constexpr int kRows = 25, kColumns = 80;

struct Terminal {
    TerminalCaps caps;
    ColourMode mode = ColourMode::None;
};

bool Load(const char* term, Terminal& out) {
    int colours = 0, pairs = 0;
    if (!TerminalCaps::Load(term, out.caps, colours, pairs)) return false;
    out.mode = ChooseColourMode(true, colours, pairs);
    return true;
}

class Screens {
public:
    explicit Screens(ColourMode colourMode) : mode(colourMode) {
        rows.assign(kRows, std::vector<Glyph>(kColumns, Glyph{U' ', LookOf(0x07, mode)}));
    }
    void Text(int row, int column, const std::u32string& text, std::uint8_t attr) {
        for (std::size_t i = 0; i < text.size(); ++i) rows[row][column + i] = Glyph{text[i], LookOf(attr, mode)};
    }
    void Fill(int row, std::uint8_t attr) { rows[row].assign(kColumns, Glyph{U' ', LookOf(attr, mode)}); }
    GlyphRows rows;
    ColourMode mode;
};

// Sends each screen through the writer into the emulator and checks that
// it shows that screen; gives the bytes of the last update.
class Session {
public:
    explicit Session(const Terminal& t) : writer(t.caps), terminal(kRows, kColumns, t.caps.bce), mode(t.mode) {
        writer.Forget(kRows, kColumns);
        terminal.Feed(writer.Clear(Glyph{U' ', LookOf(0x07, mode)}));
    }
    std::size_t Show(const Screens& screen, int row, int column, bool moveRows = true) {
        std::string bytes = writer.Update(screen.rows, row, column, moveRows);
        terminal.Feed(bytes);
        EXPECT_EQ(terminal.Unknown(), 0);
        for (int r = 0; r < kRows; ++r)
            for (int c = 0; c < kColumns; ++c)
                if (!LookSame(terminal.Cells()[r][c], screen.rows[r][c])) {
                    ADD_FAILURE() << "row " << r << " column " << c << " differs; shows '"
                                  << static_cast<char>(terminal.Cells()[r][c].ch) << "', wanted '"
                                  << static_cast<char>(screen.rows[r][c].ch) << "'";
                    return bytes.size();
                }
        EXPECT_EQ(terminal.Row(), row);
        EXPECT_EQ(terminal.Column(), column);
        return bytes.size();
    }
    ScreenWriter writer;
    TerminalEmulator terminal;
    ColourMode mode;
};

// The play screen: a header, a message window of rows 8-19 over a blank
// row, the command line on row 20, blanks below.
Screens Play(ColourMode mode, int firstLine) {
    Screens s(mode);
    s.Fill(0, 0x70);
    s.Text(0, 2, U"Poeni: 14   Potezi: 9", 0x70);
    s.Text(2, 0, U"\u2554\u2550\u2550\u2557 box", 0x0B);
    for (int row = 8; row <= 18; ++row)
        s.Text(row, 0, std::u32string(40 + (firstLine + row) % 7, U'a' + (firstLine + row) % 26), 0x06);
    s.Fill(20, 0x1F);
    s.Text(20, 0, U"=>", 0x1F);
    s.Text(20, 72, U"        ", 0x07);  // the command line is 72 columns wide
    return s;
}

class OnEveryTerminal : public testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        if (!Load(GetParam(), terminal)) GTEST_SKIP() << "no terminfo entry for " << GetParam();
        ASSERT_TRUE(terminal.caps.CanDraw());
    }
    Terminal terminal;
};

TEST_P(OnEveryTerminal, ShowsEachScreenAndTypesAKeyAsItsCharacter) {
    Session session(terminal);
    Screens screen = Play(terminal.mode, 0);
    session.Show(screen, 20, 2);
    screen.Text(20, 2, U"x", 0x1F);
    EXPECT_EQ(session.Show(screen, 20, 3), 1u) << "a typed key on the command line";
    screen.Text(20, 3, U"y", 0x1F);
    EXPECT_EQ(session.Show(screen, 20, 4), 1u);
    // A chat line in another colour, one character at a time: after the
    // first, each is its character alone.
    screen.Text(19, 0, U"z", 0x0A);
    session.Show(screen, 19, 1);
    screen.Text(19, 1, U"e", 0x0A);
    EXPECT_EQ(session.Show(screen, 19, 2), 1u) << "the next character of a line in the same colour";
    // Text over the end of a row that turns blank, a blinking bright
    // character, a character on the last column and the last cell.
    screen.Text(8, 0, U"short", 0x06);
    for (int c = 5; c < kColumns; ++c) screen.rows[8][c] = Glyph{U' ', LookOf(0x07, terminal.mode)};
    screen.Text(5, 79, U"\u2588", 0x8C);
    screen.Text(24, 78, U"ab", 0x4E);
    session.Show(screen, 5, 10);
    // A command typed, then the line cleared: erasing where the terminal
    // erases in the colours set, else the 14 blanks written, with a move
    // to them and back (4 bytes each).
    screen.Text(20, 2, U"pomeri stolicu", 0x1F);
    session.Show(screen, 20, 16);
    screen.Text(20, 2, std::u32string(14, U' '), 0x1F);
    EXPECT_LE(session.Show(screen, 20, 2), terminal.caps.bce ? 12u : 22u) << "clearing the command line";
}

TEST_P(OnEveryTerminal, MovesScrolledRowsForLessThanSendingThemAgain) {
    for (bool rowsBelowBlank : {true, false}) {
        Session moved(terminal), sent(terminal);
        Screens before = Play(terminal.mode, 0), after = Play(terminal.mode, 2);
        if (!rowsBelowBlank)
            before.Text(23, 0, U"under the window", 0x0C), after.Text(23, 0, U"under the window", 0x0C);
        moved.Show(before, 20, 2);
        sent.Show(before, 20, 2);
        std::size_t bySending = sent.Show(after, 20, 2, false);
        std::size_t byMoving = moved.Show(after, 20, 2, true);
        EXPECT_LT(byMoving * 2, bySending) << (rowsBelowBlank ? "blank rows below" : "text below");
    }
}

// A reply above the command line, the command line changed too, and the
// cursor then below them: the rendition left in effect is the command
// line's, so one update costs no more than the command line sent first and
// the reply after it, where the rows taken top down set the command line's
// colours once more.
TEST_P(OnEveryTerminal, DrawsTheRowsBottomUpWhereThatIsShorter) {
    Screens before = Play(terminal.mode, 0), typed = before, replied = before;
    typed.Text(20, 2, U"ab", 0x1F);
    replied.Text(20, 2, U"ab", 0x1F);
    replied.Text(19, 0, U"Zao mi je.", 0x0E);
    Session once(terminal), twice(terminal);
    once.Show(before, 20, 2);
    twice.Show(before, 20, 2);
    std::size_t inOne = once.Show(replied, 21, 0);
    std::size_t inTwo = twice.Show(typed, 20, 4);
    inTwo += twice.Show(replied, 21, 0);
    EXPECT_LE(inOne, inTwo);
}

// A chat that fills the whole screen scrolls it by one row a line: a line
// feed on the bottom row does it, then a carriage return and the new line,
// where a line delete at the top and the moves there and back cost ten
// bytes more. (A terminal that scrolls in blanks of the default colours,
// where the screen's blanks have colours of their own, needs the new row's
// blanks written too.)
TEST_P(OnEveryTerminal, ScrollsTheWholeScreenWithALineFeedOnTheBottomRow) {
    Session session(terminal);
    auto Chat = [&](int first) {
        Screens s(terminal.mode);
        for (int row = 0; row < kRows; ++row) s.Text(row, 0, U"line " + std::u32string(1, U'a' + first + row), 0x07);
        return s;
    };
    bool blanksScrollIn = terminal.caps.bce || LookOf(0x07, terminal.mode).bg < 0;
    session.Show(Chat(0), kRows - 1, 6);
    for (int first = 1; first <= 3; ++first) {
        SCOPED_TRACE(first);
        EXPECT_LE(session.Show(Chat(first), kRows - 1, 6), blanksScrollIn ? 8u : 8u + kColumns)
            << "LF, CR and the 6 characters of the new line";
    }
}

// The host's word of which cells changed saves looking at the others; it is
// not taken after the writer lost what it drew (a clear here). After a
// complete update it gives the same bytes as a look at every cell: one
// changed cell of the command line, a blank there (erased or written), a
// cell of another row, a cell that already looks the same, and two cells.
TEST_P(OnEveryTerminal, TakesTheChangedCellsOnlyAfterACompleteUpdate) {
    Screens screen = Play(terminal.mode, 0);
    RowChanges none(kRows);
    Session cleared(terminal);  // just cleared: the word is not taken
    std::string drawn = cleared.writer.Update(screen.rows, 20, 2, true, &none);
    cleared.terminal.Feed(drawn);
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kColumns; ++c)
            ASSERT_TRUE(LookSame(cleared.terminal.Cells()[r][c], screen.rows[r][c])) << "row " << r << " column " << c;
    screen.Text(20, 2, U"abc", 0x1F);
    const struct {
        const char* what;
        int row, column;
        std::u32string text;
        std::uint8_t attribute;
        int cursorColumn;
    } cases[] = {
        {"a typed character", 20, 5, U"x", 0x1F, 6},
        {"a deleted character", 20, 4, U" ", 0x1F, 4},
        {"a character in another row", 3, 10, U"Q", 0x0E, 5},
        {"a cell as it was", 20, 3, U"b", 0x1F, 4},
        {"two cells", 20, 5, U"xy", 0x1F, 7},
    };
    for (const auto& c : cases) {
        Session with(terminal), without(terminal), listed(terminal);
        with.Show(screen, 20, 5);
        without.Show(screen, 20, 5);
        listed.Show(screen, 20, 5);
        Screens next = screen;
        next.Text(c.row, c.column, c.text, c.attribute);
        RowChanges changes(kRows);
        changes[c.row] = ChangedColumns{c.column, c.column + static_cast<int>(c.text.size()) - 1};
        std::string bytes = with.writer.Update(next.rows, 20, c.cursorColumn, true, &changes);
        EXPECT_EQ(bytes, without.writer.Update(next.rows, 20, c.cursorColumn)) << c.what;
        // The same with the rows that may have changed listed, one of them
        // without a change.
        const std::vector<int> rowsListed{0, c.row};
        EXPECT_EQ(listed.writer.Update(next.rows, 20, c.cursorColumn, true, &changes, &rowsListed), bytes) << c.what;
        with.terminal.Feed(bytes);
        for (int col = 0; col < kColumns; ++col)
            EXPECT_TRUE(LookSame(with.terminal.Cells()[c.row][col], next.rows[c.row][col]))
                << c.what << ", column " << col;
    }
}

// The writer weighs each cursor move by the size its capability would make
// with the move's numbers, counted without making it: the count must be the
// size terminfo's parameter machine gives, for every cell of the window and
// for the capabilities the writer counts, and for a few of other forms
// (parameters after "%i", a padded number, none at all, an empty one).
TEST_P(OnEveryTerminal, CountsTheSizeOfEachMoveAsTerminfoMakesIt) {
    auto made = [](const std::string& cap, int a, int b) {
        const char* text = b < 0 ? tiparm(cap.c_str(), a) : tiparm(cap.c_str(), a, b);
        return text == nullptr ? std::string::npos : std::string(text).size();
    };
    const TerminalCaps& caps = terminal.caps;
    ASSERT_FALSE(caps.cup.empty());
    ParamForm cup(caps.cup);
    for (int row = 0; row < 120; ++row)
        for (int column = 0; column < 200; ++column)
            ASSERT_EQ(cup.Size(caps.cup, row, column), made(caps.cup, row, column)) << row << ", " << column;
    for (const std::string* cap : {&caps.hpa, &caps.vpa, &caps.cuf, &caps.cub, &caps.ech, &caps.dl, &caps.il}) {
        if (cap->empty()) continue;
        ParamForm form(*cap);
        for (int n = 0; n < 1200; ++n) ASSERT_EQ(form.Size(*cap, n), made(*cap, n, -1)) << *cap << " " << n;
    }
    const std::vector<std::string> others = {"\033[%p1%d;%i%p2%dH", "\033[%p1%03dX", "\033[%p1%c", "\033[H", "%%%p1%d"};
    for (const std::string& cap : others) {
        ParamForm form(cap);
        for (int n : {0, 1, 9, 10, 99, 100, 119})
            EXPECT_EQ(form.Size(cap, n, n + 1), made(cap, n, n + 1)) << cap << " " << n;
    }
    EXPECT_EQ(ParamForm(std::string()).Size(std::string(), 3, 4), 0u);
}

INSTANTIATE_TEST_SUITE_P(Terminals, OnEveryTerminal,
                         testing::Values("xterm-256color", "xterm", "screen", "tmux-256color", "linux"),
                         [](const testing::TestParamInfo<const char*>& param) {
                             std::string name = param.param;
                             for (char& c : name)
                                 if (c == '-') c = '_';
                             return name;
                         });

TEST(ScreenWriter, RefusesATerminalWithoutColoursOrWithPadding) {
    Terminal t;
    if (!Load("vt100", t)) GTEST_SKIP() << "no terminfo entry for vt100";
    EXPECT_FALSE(t.caps.CanDraw());  // its moves carry padding
}
}  // namespace
