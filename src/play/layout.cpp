// The play layout: ShowMessage and the message window, the status header
// and its big digits.
#include "play/layout.h"

#include <cstdio>
#include <string>

#include "console/console.h"
#include "console/dos_colours.h"
#include "play/glyphs.h"
#include "console/line_stream.h"
#include "play/logos.h"
#include "lang/catalogue.h"

// Composes the status header as rows of code page 437 bytes, paints it with a colour chosen per
// character, and runs the message window beneath it. HeaderLine builds a row, DrawStatusHeader
// stores it in screenLines at the index equal to its screen row and then prints it.
// DrawScoreDigits writes over the boxes of that header, so it has to come after a redraw, which
// would wipe the digits. Messages enter at the window's bottom row once a scroll has freed it.
ScreenLine screenLines[25];

namespace {
constexpr int kMessageWidth = 75;

// Places text into a row of blanks at a 1-based column.
void Put(std::string& row, int column, const std::string& text) {
    // The row only ever grows: a box of 8 characters at column 20 stretches an empty row to 27
    // cells, the first 19 blank. Text already there is overwritten, so the later of two
    // overlapping calls wins. Column must be at least 1.
    if (row.size() < static_cast<std::size_t>(column - 1 + text.size())) row.resize(column - 1 + text.size(), ' ');
    row.replace(column - 1, text.size(), text);
}

std::string Repeat(char c, int n) { return std::string(static_cast<std::size_t>(n), c); }

std::string BoxTop() {
    return std::string(1, Glyph::DoubleTopLeft) + Repeat(Glyph::DoubleLine, 6) + Glyph::DoubleTopRight;
}
std::string BoxBottom() {
    return std::string(1, Glyph::DoubleBottomLeft) + Repeat(Glyph::DoubleLine, 6) + Glyph::DoubleBottomRight;
}

// A header word cut to the room its field has.
std::string Field(const char* word, std::size_t room) { return std::string(word).substr(0, room); }

// The game's name between the boxes: 18 cells, its blanks ruled.
std::string RuledTitle() {
    // The cut to 18 also keeps the unsigned subtractions below from wrapping. A title of 15
    // characters gets one ruled cell on the left and two on the right, so an odd remainder goes
    // right.
    std::string title = Field(Tr("MISTERIJA TARVEN-a"), 18);
    for (char& c : title)
        if (c == ' ') c = Glyph::DoubleLine;
    const std::size_t left = (18 - title.size()) / 2;
    return Repeat(Glyph::DoubleLine, static_cast<int>(left)) + title +
           Repeat(Glyph::DoubleLine, static_cast<int>(18 - left - title.size()));
}

bool IsDoubleFrame(char c) {
    return c == Glyph::DoubleTopLeft || c == Glyph::DoubleTopRight || c == Glyph::DoubleBottomLeft ||
           c == Glyph::DoubleBottomRight || c == Glyph::DoubleVertical || c == Glyph::DoubleLine;
}

std::string HeaderLine(int row) {
    std::string line;
    if (row <= 2) return "  ";
    // Row 8 is handled before the logos because they have five rows, used up by header rows 3 to
    // 7; row 8 would ask for a sixth.
    if (row == 8) {
        Put(line, 20, BoxBottom());
        Put(line, 30, Field(Tr("POENI"), 11));
        Put(line, 42, Field(Tr("POTEZI"), 8));
        Put(line, 50, BoxBottom());
        return line;
    }
    Put(line, 3, LeftLogoRow(row - 2));
    Put(line, 62, RightLogoRow(row - 2));
    switch (row) {
    case 3:
        // Four cells of room end the word at column 24, just before the maximum that
        // DrawScoreDigits writes at column 25; the right-hand label likewise stops before column
        // 55.
        Put(line, 21, Field(Tr("MAX:"), 4));
        Put(line, 51, Field(Tr("MIN:"), 4));
        break;
    case 4:
        Put(line, 20, BoxTop());
        Put(line, 50, BoxTop());
        break;
    case 5:
        Put(line, 17, Repeat(Glyph::DoubleLine, 3));
        // Two rules, 18 title cells and two more rules fill columns 28 to 49, exactly the gap
        // between the boxes at 20..27 and 50..57.
        Put(line, 28, Repeat(Glyph::DoubleLine, 2) + RuledTitle() + Repeat(Glyph::DoubleLine, 2));
        Put(line, 58, Repeat(Glyph::DoubleLine, 3));
        break;
    case 6:
        Put(line, 17, Repeat(Glyph::SingleLine, 3));
        Put(line, 28, Repeat(Glyph::SingleLine, 22));
        Put(line, 58, Repeat(Glyph::SingleLine, 3));
        break;
    default:
        break;
    }
    if (row >= 5) {
        // Sides of both boxes on rows 5 to 7. Columns 21..26 and 51..56 between them stay blank
        // for two digits of three cells each.
        for (int column : {20, 27, 50, 57}) Put(line, column, std::string(1, Glyph::DoubleVertical));
    }
    return line;
}

// The big digits: three rows of three characters per digit.
constexpr unsigned char kDigitFont[3][30] = {
    {218, 196, 191, 32,  194, 32,  218, 196, 191, 218, 196, 191, 218, 32,  194,
     218, 196, 191, 218, 196, 191, 218, 196, 191, 218, 196, 191, 218, 196, 191},
    {179, 32,  179, 32,  179, 32,  218, 196, 217, 32,  196, 180, 192, 196, 180,
     192, 196, 191, 195, 196, 191, 32,  218, 217, 195, 196, 180, 192, 196, 180},
    {192, 196, 217, 32,  193, 32,  192, 196, 217, 192, 196, 217, 32,  32,  193,
     192, 196, 217, 192, 196, 217, 32,  193, 32,  192, 196, 217, 192, 196, 217},
};

void WriteGlyphRow(int digit, int glyphRow) {
    // Digit must be 0..9 and glyphRow 1..3. Digit 7 takes the cells 21, 22 and 23 of its font row.
    for (int i = 0; i < 3; ++i) WriteText(static_cast<char>(kDigitFont[glyphRow - 1][3 * digit + i]));
}

// Shows a value as two big digits, modulo 100, at a column of rows 5..7.
void DrawTwoDigits(int value, int column) {
    while (value >= 100) value -= 100;
    // A negative value would leave a negative remainder, and WriteGlyphRow would index before the
    // font row. From 137 the loop above leaves 37, drawn as 3 and 7.
    if (value < 0) value = 0;  // cannot arise in play
    for (int r = 1; r <= 3; ++r) {
        GotoXY(column, 4 + r);
        WriteGlyphRow(value / 10, r);
        WriteGlyphRow(value % 10, r);
        WriteLine();
    }
}
}  // namespace

void ShowMessage(std::string_view text) {
    std::string_view shown = text.substr(0, kMessageWidth);
    SetTextBackground(Colour::Black);
    GotoXY(1, 23);
    WriteText(std::string_view(Repeat(' ', 80)));
    GotoXY(1, 24);
    WriteText(std::string_view(Repeat(' ', 80)));
    // The scroll has to precede the write: it moves the previous newest line up from row 20, which
    // the new text would otherwise overwrite. The two rows blanked above move up with it.
    ScrollMessageWindow();
    GotoXY(1, kMessageBottomRow);
    WriteLine(shown);
    EmitLine(LineKind::Said, shown);
}

void ScrollMessageWindow() {
    GotoXY(1, kMessageTopRow);
    DeleteLine();
}

void DrawStatusHeader() {
    for (int row = 1; row <= 8; ++row) screenLines[row] = ScreenLine(HeaderLine(row));
    GotoXY(1, 1);
    for (int row = 1; row <= 8; ++row) {
        for (char c : screenLines[row].View()) {
            // A character that matches no branch keeps the colour of the one before it: the colon
            // of "MAX:" stays yellow, and a half block after full blocks stays white.
            if (c >= 'A' && c <= 'Z') {
                SetTextColor(Colour::Yellow);
            } else if (IsDoubleFrame(c)) {
                SetTextColor(Colour::Red);
            } else if (c == Glyph::SingleLine) {
                SetTextColor(Colour::Green);
            } else if (c == Glyph::FullBlock) {
                SetTextColor(Colour::White);
            }
            WriteText(c);
        }
        WriteLine();
    }
}

void DrawScoreDigits(Points points, Moves moves) {
    SetTextColor(Colour::Red);
    HighIntensity();
    GotoXY(25, 3);
    WriteLine(80);
    GotoXY(55, 3);
    WriteLine(23);
    DrawTwoDigits(points.value, 21);
    DrawTwoDigits(moves.value, 51);
    // Passes on the full figures, not the drawn ones: 137 moves appear as 37 in the box but as 137
    // in the status line.
    SayStatus(points, moves);
}

void SayStatus(Points points, Moves moves) {
    EmitLine(LineKind::Status,
             Fill(Tr("Poeni: %s od 80, potezi: %s"), {std::to_string(points.value), std::to_string(moves.value)}));
}
