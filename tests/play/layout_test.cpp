// The play layout: the message window, the status header with its colour
// rule, and the big score and move digits.
#include <gtest/gtest.h>

#include <string>

#include "console/console.h"
#include "play/layout.h"
#include "play/logos.h"
#include "support/scripted_host.h"

namespace {

// These three are plain char because they are joined into strings, while the block codes below are
// unsigned char to compare with values above 127. Where char is signed, '\xCD' is negative and
// equals 205 only after a cast.
constexpr char kDoubleRule = '\xCD', kSingleRule = '\xC4', kBoxSide = '\xBA';
constexpr unsigned char kFullBlock = 219, kLowerHalf = 220, kUpperHalf = 223;

// googletest builds a new fixture object for each test, so no test inherits another's host.
class Layout : public ::testing::Test {
protected:
    ScriptedHost host;
    void SetUp() override { InstallHost(&host); }
    const Screen& S() const { return CurrentScreen(); }
    // Row 25 gets 79 characters, which leaves the cursor on column 80 instead of carrying it past
    // the last row of the screen.
    void Fill(int row, char c) {
        GotoXY(1, row);
        WriteText(std::string(row == 25 ? 79 : 80, c));
    }
};

// The text is 80 characters long, so the last five must be dropped. Background 1 is set beforehand
// to show that the message goes on black (0) whatever background was in force, while foreground 6
// is kept.
TEST_F(Layout, MessageIsCutAt75AndWrittenOnRow20InTheCurrentForegroundOnBlack) {
    std::string text;
    for (int i = 0; i < 8; ++i) text += "0123456789";
    SetTextColor(6);
    SetTextBackground(1);
    ShowMessage(text);
    EXPECT_EQ(RowTextTrimmed(S(), 20), text.substr(0, 75));
    for (int c = 1; c <= 75; ++c) {
        EXPECT_EQ(Foreground(S(), c, 20), 6) << c;
        EXPECT_EQ(Background(S(), c, 20), 0) << c;
    }
    // The cursor ends at the start of the row below the message.
    EXPECT_EQ(WhereX(), 1);
    EXPECT_EQ(WhereY(), 21);
}

TEST_F(Layout, MessageClearsRows23And24ThenScrollsFromRow10) {
    // Row r is filled with the r-th letter, so a letter tells which row it came from: row 10 holds
    // 'j', row 22 'v', row 25 'y'.
    for (int r = 1; r <= 25; ++r)
        if (r != 21) Fill(r, static_cast<char>('a' + r - 1));
    // What stands on row 21 moves up to row 20, where the message is expected, so the row is
    // blanked to keep old letters from trailing after "hello".
    GotoXY(1, 21);
    WriteText(std::string(80, ' '));
    ShowMessage("hello");
    for (int r = 1; r <= 9; ++r) EXPECT_EQ(S().At(1, r).ch, 'a' + r - 1) << r;
    // 'a' + r is the letter of row r + 1: row 10 now shows 'k', which was on row 11. The old row
    // 10 is gone and the rows below it have moved up by one.
    for (int r = 10; r <= 19; ++r) EXPECT_EQ(S().At(80, r).ch, 'a' + r) << r;
    EXPECT_EQ(RowTextTrimmed(S(), 20), "hello");
    EXPECT_EQ(RowText(S(), 21), std::string(80, 'v')) << "row 22 moved up";
    EXPECT_EQ(RowTextTrimmed(S(), 22), "") << "row 23 was cleared";
    EXPECT_EQ(RowTextTrimmed(S(), 23), "") << "row 24 was cleared";
    EXPECT_EQ(RowTextTrimmed(S(), 24), std::string(79, 'y')) << "row 25 moved up";
    EXPECT_EQ(RowTextTrimmed(S(), 25), "");
}

// An empty text still takes a row: "first" moves from row 20 to 19 and a blank row follows it.
TEST_F(Layout, EmptyMessageStillScrolls) {
    ShowMessage("first");
    ShowMessage("");
    EXPECT_EQ(RowTextTrimmed(S(), 19), "first");
    EXPECT_EQ(RowTextTrimmed(S(), 20), "");
}

// The window is the 11 rows from 10 to 20. After twelve messages m12 is on row 20 and m2 on row
// 10, so window[0] is m2 and window[10] is m12.
TEST_F(Layout, TwelveMessagesPushTheFirstOutOfTheWindow) {
    auto numbered = [](int i) { return std::string("m").append(std::to_string(i)); };
    for (int i = 1; i <= 12; ++i) ShowMessage(numbered(i));
    std::vector<std::string> window = MessageWindow(S());
    for (int i = 0; i < 11; ++i) EXPECT_EQ(window[i], numbered(i + 2)) << i;
    EXPECT_EQ(RowTextTrimmed(S(), 9), "") << "the first message is gone, not on row 9";
}

// The header as the layout fixes it, with the logo columns left blank.
std::string Place(std::string row, int column, const std::string& text) {
    // Columns count from 1 and string positions from 0, hence the column - 1. The row grows with
    // blanks if the text would run past its end; otherwise its length stays the same.
    if (row.size() < column - 1 + text.size()) row.resize(column - 1 + text.size(), ' ');
    row.replace(column - 1, text.size(), text);
    return row;
}
std::string ExpectedHeaderWithoutLogos(int row) {
    const std::string top = std::string("\xC9").append(6, kDoubleRule).append("\xBB");
    const std::string bottom = std::string("\xC8").append(6, kDoubleRule).append("\xBC");
    const std::string side(1, kBoxSide);
    // The widths matter because the row lengths are checked too: 76 is the last column of the
    // right logo, 57 the right edge of the second box, and rows 1 and 2 hold two blanks each.
    std::string line(row >= 3 && row <= 7 ? 76 : row == 8 ? 57 : 2, ' ');
    switch (row) {
    case 3:
        // Only the labels belong to the header; the numbers in columns 25-26 and 55-56 come with
        // DrawScoreDigits.
        line = Place(Place(line, 21, "MAX:"), 51, "MIN:");
        break;
    case 4:
        line = Place(Place(line, 20, top), 50, top);
        break;
    case 5:
        line = Place(line, 17, std::string(3, kDoubleRule));
        // The band is 2 + 9 + 1 + 8 + 2 = 22 characters, filling columns 28 to 49 exactly between
        // the two boxes. TARVEN-a starts in column 40, which puts its hyphen in 46 and its small a
        // in 47.
        line =
            Place(line, 28,
                  std::string(2, kDoubleRule) + "MISTERIJA" + kDoubleRule + "TARVEN-a" + std::string(2, kDoubleRule));
        line = Place(line, 58, std::string(3, kDoubleRule));
        break;
    case 6:
        line = Place(line, 17, std::string(3, kSingleRule));
        line = Place(line, 28, std::string(22, kSingleRule));
        line = Place(line, 58, std::string(3, kSingleRule));
        break;
    case 8:
        line = Place(Place(Place(Place(line, 20, bottom), 30, "POENI"), 42, "POTEZI"), 50, bottom);
        break;
    default:
        break;
    }
    // The sides are added after the switch so that row 7, which has no case of its own, gets them
    // too. The boxes span columns 20-27 and 50-57.
    if (row >= 5 && row <= 7)
        for (int c : {20, 27, 50, 57}) line = Place(line, c, side);
    return line;
}

// The order counts: LowIntensity turns the white (15) just set into light grey (7), the colour
// HeaderColourRule starts from.
void DrawHeader() {
    SetTextColor(15);
    LowIntensity();
    SetTextBackground(0);
    DrawStatusHeader();
}

TEST_F(Layout, HeaderCharactersCellByCell) {
    DrawHeader();
    for (int row = 1; row <= 8; ++row) {
        std::string expected = ExpectedHeaderWithoutLogos(row);
        // Comparing lengths catches missing or extra trailing blanks, which the cell loop below
        // would not notice.
        EXPECT_EQ(screenLines[row].Length(), expected.size()) << row;
        for (int c = 1; c <= static_cast<int>(expected.size()); ++c) {
            bool logo = row >= 3 && row <= 7 && ((c >= 3 && c <= 15) || (c >= 62 && c <= 76));
            if (logo) continue;
            EXPECT_EQ(S().At(c, row).ch, static_cast<unsigned char>(expected[c - 1])) << c << "," << row;
        }
    }
}

TEST_F(Layout, HeaderLogosSitInColumns3To15And62To76) {
    DrawHeader();
    int lowerHalves = 0, upperHalves = 0, blocks = 0;
    for (int row = 3; row <= 7; ++row) {
        // Offset 2 is column 3 and offset 61 is column 62. Screen rows 3 to 7 correspond to logo
        // rows 1 to 5.
        std::string left = RowText(S(), row).substr(2, 13);
        std::string right = RowText(S(), row).substr(61, 15);
        EXPECT_EQ(left, LeftLogoRow(row - 2)) << row;
        EXPECT_EQ(right, RightLogoRow(row - 2)) << row;
        for (unsigned char ch : left) {
            EXPECT_TRUE(ch == kFullBlock || ch == ' ') << row;
            blocks += ch == kFullBlock;
        }
        for (unsigned char ch : right) {
            EXPECT_TRUE(ch == kFullBlock || ch == kLowerHalf || ch == kUpperHalf || ch == ' ') << row;
            lowerHalves += ch == kLowerHalf;
            upperHalves += ch == kUpperHalf;
        }
    }
    EXPECT_GT(blocks, 0);
    EXPECT_EQ(lowerHalves, 1);
    EXPECT_EQ(upperHalves, 1);
}

TEST_F(Layout, HeaderColourRule) {
    DrawHeader();
    // Walk the rows as drawn: letters yellow, frames and double rules red,
    // single rules green, blocks white, every other character keeps the
    // colour before it, across row ends, starting from light grey.
    int colour = 7;
    // The colour variable is not reset at a row end, so the rows must be walked in drawing order,
    // and only as far as each row's length.
    for (int row = 1; row <= 8; ++row) {
        for (int c = 1; c <= static_cast<int>(screenLines[row].Length()); ++c) {
            unsigned char ch = S().At(c, row).ch;
            if (ch >= 'A' && ch <= 'Z') colour = 14;
            else if (ch == 201 || ch == 187 || ch == 200 || ch == 188 || ch == 186 || ch == 205) colour = 4;
            else if (ch == 196) colour = 2;
            else if (ch == 219) colour = 15;
            // ASSERT stops at the first wrong cell, since a colour that carries on could repeat
            // one mistake over many cells.
            ASSERT_EQ(Foreground(S(), c, row), colour) << c << "," << row;
            ASSERT_EQ(Background(S(), c, row), 0) << c << "," << row;
            ASSERT_FALSE(Blinks(S(), c, row)) << c << "," << row;
        }
    }
    // The cells the rule is about, one by one.
    struct Cell {
        const char* what;
        int column, row, colour;
    };
    const Cell cells[] = {
        {"leading blank of row 1", 1, 1, 7},
        {"colon after MAX", 24, 3, 14},
        {"colon after MIN", 54, 3, 14},
        {"hyphen of TARVEN-a", 46, 5, 14},
        {"lower-case a of TARVEN-a", 47, 5, 14},
        {"box corner", 20, 4, 4},
        {"band double rule", 28, 5, 4},
        {"box side", 57, 7, 4},
        {"single rule", 30, 6, 2},
        {"P of POENI", 30, 8, 14},
    };
    for (const Cell& cell : cells) EXPECT_EQ(Foreground(S(), cell.column, cell.row), cell.colour) << cell.what;
    EXPECT_EQ(S().At(46, 5).ch, '-');
    EXPECT_EQ(S().At(47, 5).ch, 'a');
    // The two half blocks are not in the chain above, so they must inherit white from a full block
    // drawn before them.
    for (int row = 3; row <= 7; ++row)
        for (int c = 62; c <= 76; ++c) {
            unsigned char ch = S().At(c, row).ch;
            if (ch == kLowerHalf || ch == kUpperHalf) { EXPECT_EQ(Foreground(S(), c, row), 15) << c << "," << row; }
        }
}

// The glyphs of the big digits, three rows of three code page 437 codes.
const unsigned char kGlyphs[10][3][3] = {
    {{218, 196, 191}, {179, 32, 179}, {192, 196, 217}},  {{32, 194, 32}, {32, 179, 32}, {32, 193, 32}},
    {{218, 196, 191}, {218, 196, 217}, {192, 196, 217}}, {{218, 196, 191}, {32, 196, 180}, {192, 196, 217}},
    {{218, 32, 194}, {192, 196, 180}, {32, 32, 193}},    {{218, 196, 191}, {192, 196, 191}, {192, 196, 217}},
    {{218, 196, 191}, {195, 196, 191}, {192, 196, 217}}, {{218, 196, 191}, {32, 218, 217}, {32, 193, 32}},
    {{218, 196, 191}, {195, 196, 180}, {192, 196, 217}}, {{218, 196, 191}, {192, 196, 180}, {192, 196, 217}},
};

// The column is the left edge of the tens digit; the ones digit follows three columns later with
// no gap. Both take rows 5 to 7.
void ExpectDigits(const Screen& s, int column, int tens, int ones, const std::string& what) {
    for (int r = 0; r < 3; ++r)
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(s.At(column + i, 5 + r).ch, kGlyphs[tens][r][i]) << what << " tens row " << r;
            EXPECT_EQ(s.At(column + 3 + i, 5 + r).ch, kGlyphs[ones][r][i]) << what << " ones row " << r;
        }
    // The blank cells inside the glyphs must be light red (12) as well, not just the visible
    // strokes.
    for (int r = 5; r <= 7; ++r)
        for (int c = column; c < column + 6; ++c) EXPECT_EQ(Foreground(s, c, r), 12) << what;
}

TEST_F(Layout, ScoreAndMoveDigits) {
    struct Case {
        // Just the last two digits are shown, with a leading zero: 7 gives 0 and 7, 100 gives 0
        // and 0, 123 gives 2 and 3.
        int moves, score;
        int moveTens, moveOnes, scoreTens, scoreOnes;
    };
    const Case cases[] = {
        {0, 0, 0, 0, 0, 0},    {7, 7, 0, 7, 0, 7},   {100, 45, 0, 0, 4, 5}, {123, 80, 2, 3, 8, 0},
        {200, 12, 0, 0, 1, 2}, {99, 36, 9, 9, 3, 6}, {58, 123, 5, 8, 2, 3},
    };
    for (const Case& c : cases) {
        std::string what = "moves " + std::to_string(c.moves) + ", score " + std::to_string(c.score);
        InstallHost(&host);
        DrawHeader();
        // The score goes first here, although Case lists the moves first.
        DrawScoreDigits(Points(c.score), Moves(c.moves));
        // Columns 21 and 51 are the first ones inside the boxes, so six columns of digits fill
        // each box up to its right side.
        ExpectDigits(S(), 21, c.scoreTens, c.scoreOnes, what + " (score box)");
        ExpectDigits(S(), 51, c.moveTens, c.moveOnes, what + " (move box)");
    }
}

TEST_F(Layout, MaximumScoreAndMinimumMovesInLightRed) {
    DrawHeader();
    // The 4 and 3 passed here differ from the 80 and 23 expected on row 3, so a header that merely
    // repeated the current score and moves would fail.
    DrawScoreDigits(Points(4), Moves(3));
    EXPECT_EQ(RowText(S(), 3).substr(20, 6), "MAX:80");
    EXPECT_EQ(RowText(S(), 3).substr(50, 6), "MIN:23");
    for (int c : {25, 26, 55, 56}) {
        EXPECT_EQ(Foreground(S(), c, 3), 12) << c;
        EXPECT_EQ(Background(S(), c, 3), 0) << c;
    }
    // The digits leave the box frames and the band as they were.
    EXPECT_EQ(S().At(20, 5).ch, 186);
    // The digits end in column 26, so the side in 27 and the band from 28 on would be the first
    // cells hit by a glyph drawn too wide.
    EXPECT_EQ(S().At(27, 5).ch, 186);
    EXPECT_EQ(S().At(28, 5).ch, 205);
    EXPECT_EQ(Foreground(S(), 28, 5), 4);
}

}  // namespace
