// The benchmark's least-bytes search on the terminal types players use: the
// bytes it finds make exactly the screen they were found for, a typed key
// costs its character, the cursor moved on over a blank the blank, and it
// never needs more than the game's screen writer does for the same change
// (the writer's way is one it weighs).
#include "least_bytes.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/terminal/terminal_type.h"
#include "terminal_emulator.h"

namespace {
// Rows and columns count from 0 here, so the last cell is row 24, column 79.
constexpr int kRows = 25, kColumns = 80;

struct Screen {
    explicit Screen(ColourMode m) : mode(m), rows(kRows, std::vector<Glyph>(kColumns, Glyph{U' ', LookOf(0x07, m)})) {}
    // Does no bounds check: the text must end by column 79, as "ab" placed at column 78 just does.
    void Text(int row, int column, const std::u32string& text, std::uint8_t attr) {
        for (std::size_t i = 0; i < text.size(); ++i) rows[row][column + i] = Glyph{text[i], LookOf(attr, mode)};
    }
    // Replaces the whole row, text included, so a row is filled before its text is written.
    void Fill(int row, std::uint8_t attr) { rows[row].assign(kColumns, Glyph{U' ', LookOf(attr, mode)}); }
    ColourMode mode;
    GlyphRows rows;
};

// A header, a message window of rows 8-18 whose lines start at `first`,
// the command line on row 20.
Screen Play(ColourMode mode, int first) {
    Screen s(mode);
    s.Fill(0, 0x70);
    s.Text(0, 2, U"Poeni: 14   Potezi: 9", 0x70);
    s.Text(2, 0, U"\u2554\u2550\u2550\u2557", 0x0B);
    // Length and letter depend only on first + row, which makes a larger `first` a true scroll.
    // Row 8 of Play(mode, 2) and row 10 of Play(mode, 0) both hold 31 times 'k'.
    for (int row = 8; row <= 18; ++row)
        s.Text(row, 0, std::u32string(30 + (first + row) % 9, U'a' + (first + row) % 26), 0x06);
    s.Fill(20, 0x1F);
    s.Text(20, 0, U"=>", 0x1F);
    return s;
}

class LeastBytesOnEveryTerminal : public testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        int colours = 0, pairs = 0;
        if (!TerminalCaps::Load(GetParam(), caps, colours, pairs))
            GTEST_SKIP() << "no terminfo entry for " << GetParam();
        mode = ChooseColourMode(true, colours, pairs);
    }
    TerminalCaps caps;
    ColourMode mode = ColourMode::None;
};

TEST_P(LeastBytesOnEveryTerminal, MakesEachScreenWithNoMoreBytesThanTheWriter) {
    LeastBytes search(caps, kRows, kColumns);
    TerminalEmulator terminal(kRows, kColumns, caps.bce);
    struct Change {
        const char* what;
        Screen screen;
        int row, column;
    };
    Screen typed = Play(mode, 0);
    typed.Text(20, 2, U"x", 0x1F);
    Screen scrolled = Play(mode, 2);
    scrolled.Text(20, 2, U"x", 0x1F);
    Screen shortened = scrolled;
    shortened.Text(8, 0, U"short", 0x06);
    for (int c = 5; c < kColumns; ++c) shortened.rows[8][c] = Glyph{U' ', LookOf(0x07, mode)};
    Screen corners = shortened;
    corners.Text(5, 79, U"\u2588", 0x8C);
    corners.Text(24, 78, U"ab", 0x4E);
    Screen chat(mode);  // the whole screen a chat, then scrolled by a row
    for (int row = 0; row < kRows; ++row) chat.Text(row, 0, U"line " + std::u32string(1, U'a' + row), 0x07);
    Screen chatScrolled(mode);
    for (int row = 0; row < kRows; ++row) chatScrolled.Text(row, 0, U"line " + std::u32string(1, U'b' + row), 0x07);
    Screen rule = chatScrolled;  // a row of one character, which a repeat may send
    rule.Text(3, 0, std::u32string(70, U'-'), 0x0E);
    const Change changes[] = {
        {"the play screen on a blank terminal", Play(mode, 0), 20, 2},
        {"a typed key", typed, 20, 3},
        {"the window scrolled by two rows", scrolled, 20, 3},
        {"a row whose end turns blank", shortened, 20, 3},
        {"the last column and the last row", corners, 20, 3},
        {"a chat over the whole screen", chat, 24, 6},
        {"the whole screen scrolled by a row", chatScrolled, 24, 6},
        {"a rule of one character", rule, 24, 6},
        {"the cursor one cell on, over a blank", rule, 24, 7},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        std::string least = search.Way(terminal, change.screen.rows, change.row, change.column);
        ScreenWriter writer(caps);
        TerminalLook look = terminal.Look();
        writer.Assume(terminal.Cells(), terminal.Row(), terminal.Column(), &look);
        std::string written = writer.Update(change.screen.rows, change.row, change.column);
        EXPECT_LE(least.size(), written.size()) << "least: " << least << "\nwriter: " << written;
        if (std::string(change.what) == "a typed key") { EXPECT_EQ(least, "x"); }
        if (std::string(change.what) == "the cursor one cell on, over a blank") {
            EXPECT_EQ(least, " ") << "the blank written again moves the cursor in one byte";
        }
        if (std::string(change.what) == "a rule of one character" && TerminalCapability("rep") != nullptr) {
            EXPECT_LT(least.size(), written.size()) << "the character repeated";
        }
        // Both ways make the screen; the next change starts where the
        // game's writer leaves the terminal (its rendition the cursor's).
        for (const std::string* way : {&least, &written}) {
            TerminalEmulator shown = terminal;
            shown.Feed(*way);
            ASSERT_EQ(shown.Unknown(), 0);
            for (int r = 0; r < kRows; ++r)
                for (int c = 0; c < kColumns; ++c)
                    ASSERT_TRUE(LookSame(shown.Cells()[r][c], change.screen.rows[r][c]))
                        << (way == &least ? "least" : "writer") << ": row " << r << " column " << c;
            EXPECT_EQ(shown.Row(), change.row);
            EXPECT_EQ(shown.Column(), change.column);
        }
        terminal.Feed(written);
    }
}

INSTANTIATE_TEST_SUITE_P(Terminals, LeastBytesOnEveryTerminal,
                         testing::Values("xterm-256color", "xterm", "screen", "tmux-256color", "linux"),
                         [](const testing::TestParamInfo<const char*>& param) {
                             // Test names may hold only letters, digits and underscores, so
                             // "xterm-256color" becomes "xterm_256color".
                             std::string name = param.param;
                             for (char& c : name)
                                 if (c == '-') c = '_';
                             return name;
                         });
}  // namespace
