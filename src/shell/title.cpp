// The title screen: the two logos and the series band in white and red,
// the title words in blue block letters, and the credit row.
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
// Block letters five rows high, '#' for ▒.
const char* const kMisterija[5] = {
    "#     # ### ##### ####### ##### ####  ###     #  #### ",
    "##   ##  #  #        #    #     #   #  #      # #    #",
    "# # # #  #  #####    #    ####  ####   #      # ######",
    "#  #  #  #      #    #    #     #  #   #  #   # #    #",
    "#     # ### #####    #    ##### #   # ###  ###  #    #",
};
const char* const kTarvenA[5] = {
    "#####  ####  ####  #     # ##### #    #      #### ",
    "  #   #    # #   # #     # #     ##   #     #    #",
    "  #   ###### ####   #   #  ####  # #  # ### ######",
    "  #   #    # #  #    # #   #     #  # #     #    #",
    "  #   #    # #   #    #    ##### #   ##     #    #",
};


std::string LogoRow(int row) {
    std::string line = "  ";
    line += LeftLogoRow(row);
    line += ' ';
    if (row == 3) {
        // The series' name centred in a double rule of 45, its blanks ruled too.
        std::string name = Tr("VELOR U PRAKSI");
        if (name.size() > 45) name.resize(45);
        for (char& c : name)
            if (c == ' ') c = Glyph::DoubleLine;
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
    for (int r = 1; r <= 5; ++r) screenLines[8 + r] = ScreenLine(std::string(13, ' ') + Cp437Art(kMisterija[r - 1], Glyph::MediumShade));
    screenLines[14] = "  ";
    for (int r = 1; r <= 5; ++r) screenLines[14 + r] = ScreenLine(std::string(15, ' ') + Cp437Art(kTarvenA[r - 1], Glyph::MediumShade));
    for (int r = 20; r <= 23; ++r) screenLines[r] = "  ";
    screenLines[24] = Tr("  (c) 1992 VELOR U PRAKSI          tekstualna avantura          pritisni taster");
}

void DrawTitleScreen() {
    GotoXY(1, 1);
    for (int row = 1; row <= 8; ++row) {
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
    WriteText(screenLines[24]);

    // In words: the title, the series band and the credit.
    EmitLine(LineKind::Said, Tr("MISTERIJA TARVEN-a"));
    EmitLine(LineKind::Said, Tr("VELOR U PRAKSI"));
    std::string_view credit = screenLines[24].View();
    while (!credit.empty() && credit.front() == ' ') credit.remove_prefix(1);
    EmitLine(LineKind::Said, credit);
}
