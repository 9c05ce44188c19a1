// The quit banner: the larger left logo between half-block edges that blink
// in stripes drawn anew at every quit.
#include <string>

#include "console/console.h"
#include "console/dos_colours.h"
#include "play/glyphs.h"
#include "console/line_stream.h"
#include "play/logos.h"
#include "shell/banner.h"
#include "lang/catalogue.h"

namespace {
// '#' is █, '[' is ▌ and ']' is ▐, '-' is ─.
const char* const kBannerRows[7] = {
    "[ ---------------------- ]",
    "]  ##    ## ##### #####  [",
    "[  ##    ## ##    ## ##  ]",
    "]  ##    ## ##### #####  [",
    "[  ##    ##    ## ## ##  ]",
    "]  ##### ## ##### ## ##  [",
    nullptr,  // the series' name, centred: SeriesRow()
};

// "[   - VELOR U PRAKSI -   ]" in the edition's words.
std::string SeriesRow() {
    std::string name = std::string("- ") + Tr("VELOR U PRAKSI") + " -";
    const std::size_t inner = 24;
    if (name.size() > inner) name.resize(inner);
    const std::size_t left = (inner - name.size()) / 2;
    // Built by appending: GCC 12 warns falsely (-Wrestrict) on "x" + std::string.
    std::string row(1, '[');
    row.append(left, ' ').append(name).append(inner - left - name.size(), ' ').push_back(']');
    return row;
}

std::string BannerText(const char* drawing) {
    std::string out = Cp437Art(drawing, Glyph::FullBlock);
    // The marks are replaced wherever they stand, so a '-' inside the series' name turns into a
    // rule too.
    for (char& c : out) {
        if (c == '[') c = Glyph::LeftHalf;
        else if (c == ']') c = Glyph::RightHalf;
        else if (c == '-') c = Glyph::SingleLine;
    }
    return out;
}
}  // namespace

// Draws a stripe period for this row alone, so neighbouring rows may follow different periods.
void DrawBannerRow(const char* text, int rowNumber) {
    int stripePeriod = Random(3) + 1;
    for (const char* p = text; *p != '\0'; ++p) {
        if (*p == Glyph::LeftHalf || *p == Glyph::RightHalf) {
            // Row 2 gives 2 / 1 = 2, even, black on red with period 1, but 2 / 2 = 1, odd, red on
            // black with period 2.
            if ((rowNumber / stripePeriod) % 2 == 1) {
                SetTextColor(Colour::Blink + Colour::Red);
                SetTextBackground(Colour::Black);
            } else {
                SetTextColor(Colour::Blink + Colour::Black);
                SetTextBackground(Colour::Red);
            }
        } else {
            SetTextColor(Colour::Yellow);
            SetTextBackground(Colour::Black);
            LowIntensity();
        }
        WriteText(*p);
    }
    WriteLine();
}

void DrawQuitBanner() {
    for (int n = 1; n <= 7; ++n) {
        // Row 7 must not reach the table, whose last entry is null and cannot become a string.
        const std::string drawing = n == 7 ? SeriesRow() : kBannerRows[n - 1];
        DrawBannerRow(BannerText(drawing.c_str()).c_str(), n);
    }
    EmitLine(LineKind::Said, Tr("VELOR U PRAKSI"));
}
