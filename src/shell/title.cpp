// The title screen: the two logos and the series band in white and red,
// the title words in blue block letters, and the credit row.
#include <algorithm>
#include <string>

#include "console/console.h"
#include "console/dos_colours.h"
#include "play/glyphs.h"
#include "play/layout.h"
#include "console/line_stream.h"
#include "play/logos.h"
#include "shell/title.h"
#include "lang/catalogue.h"

namespace {
// Block letters five rows high, '#' for ▒: an edition gives its own.
// TRANSLATORS: the "title letters" are the rows of the title's block
// letters, '#' for a block: five rows of the first line, then five of the
// second; a row may be up to 80 wide and is centred.
const char* const kMisterija[5] = {
    TrMarkIn("title letters", "#     # ### ##### ####### ##### ####  ###     #  #### "),
    TrMarkIn("title letters", "##   ##  #  #        #    #     #   #  #      # #    #"),
    TrMarkIn("title letters", "# # # #  #  #####    #    ####  ####   #      # ######"),
    TrMarkIn("title letters", "#  #  #  #      #    #    #     #  #   #  #   # #    #"),
    TrMarkIn("title letters", "#     # ### #####    #    ##### #   # ###  ###  #    #"),
};
const char* const kTarvenA[5] = {
    TrMarkIn("title letters", "#####  ####  ####  #     # ##### #    #      #### "),
    TrMarkIn("title letters", "  #   #    # #   # #     # #     ##   #     #    #"),
    TrMarkIn("title letters", "  #   ###### ####   #   #  ####  # #  # ### ######"),
    TrMarkIn("title letters", "  #   #    # #  #    # #   #     #  # #     #    #"),
    TrMarkIn("title letters", "  #   #    # #   #    #    ##### #   ##     #    #"),
};

// The five rows of a line of the title's block letters in the edition,
// centred as one block on the screen.
void FillTitleLetters(const char* const (&rows)[5], int firstRow) {
    std::string letters[5];
    std::size_t width = 0;
    for (int r = 0; r < 5; ++r) {
        letters[r] = TrIn("title letters", rows[r]);
        if (letters[r].size() > 80) letters[r].resize(80);
        width = std::max(width, letters[r].size());
    }
    for (int r = 0; r < 5; ++r)
        screenLines[firstRow + r] =
            ScreenLine(std::string((80 - width) / 2, ' ') + Cp437Art(letters[r].c_str(), Glyph::MediumShade));
}

// Builds row 1 to 5 of the logo band. The middle part is 45 characters wide in each of its three
// forms, so the right logo keeps its column whatever stands between.
std::string LogoRow(int row) {
    std::string line = "  ";
    line += LeftLogoRow(row);
    line += ' ';
    if (row == 3) {
        // The series' name centred in a double rule of 45, its blanks ruled too.
        std::string name = Tr("VELOR U PRAKSI");
        // A longer name would make the unsigned 45 - size wrap round, so it is cut first.
        if (name.size() > 45) name.resize(45);
        for (char& c : name)
            if (c == ' ') c = Glyph::DoubleLine;
        // For 14 characters this gives 31 / 2 = 15 rule characters on the left and the remaining
        // 16 on the right.
        const std::size_t left = (45 - name.size()) / 2;
        line += std::string(left, Glyph::DoubleLine) + name + std::string(45 - left - name.size(), Glyph::DoubleLine);
    } else if (row == 4) {
        line += std::string(45, Glyph::SingleLine);
    } else {
        line += std::string(45, ' ');
    }
    line += ' ';
    line += RightLogoRow(row);
    return line;
}
}  // namespace

void FillTitleLines() {
    screenLines[1] = "  ";
    screenLines[2] = "  ";
    for (int r = 1; r <= 5; ++r) screenLines[2 + r] = ScreenLine(LogoRow(r));
    screenLines[8] = "  ";
    FillTitleLetters(kMisterija, 9);
    screenLines[14] = "  ";
    FillTitleLetters(kTarvenA, 15);
    for (int r = 20; r <= 23; ++r) screenLines[r] = "  ";
    screenLines[24] = Tr("  (c) 1992 VELOR U PRAKSI          tekstualna avantura          pritisni taster");
}

void DrawTitleScreen() {
    GotoXY(1, 1);
    for (int row = 1; row <= 8; ++row) {
        // Coloured character by character, because row 5 mixes the red double rule with the white
        // name and row 6 has a red single rule between white logos.
        for (char c : screenLines[row].View()) {
            bool rule = c == Glyph::SingleLine || c == Glyph::DoubleLine;
            SetTextColor(rule ? Colour::Red : Colour::White);
            WriteText(c);
        }
        WriteLine();
    }
    for (int row = 9; row <= 23; ++row) {
        SetTextColor(Colour::Blue);
        WriteLine(screenLines[row]);
    }
    SetTextColor(Colour::White);
    // Written without the line end that the rows above get.
    WriteText(screenLines[24]);

    // In words: the title, the series band and the credit.
    EmitLine(LineKind::Said, Tr("MISTERIJA TARVEN-a"));
    EmitLine(LineKind::Said, Tr("VELOR U PRAKSI"));
    // Only the view is shortened: the indent is left out of the spoken line, while screenLines
    // keeps it. The test for an empty view comes first, since front() needs a character.
    std::string_view credit = screenLines[24].View();
    while (!credit.empty() && credit.front() == ' ') credit.remove_prefix(1);
    EmitLine(LineKind::Said, credit);
}
