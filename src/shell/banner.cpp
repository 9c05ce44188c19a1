// The quit banner: the larger left logo between half-block edges that blink
// in stripes drawn anew at every quit.
#include <string>

#include "console/console.h"
#include "console/line_stream.h"
#include "console/logos.h"
#include "shell/screen_art.h"

namespace {
// '#' is █, '[' is ▌ and ']' is ▐, '-' is ─.
const char* const kBannerRows[7] = {
    "[ ---------------------- ]",
    "]  ##    ## ##### #####  [",
    "[  ##    ## ##    ## ##  ]",
    "]  ##    ## ##### #####  [",
    "[  ##    ##    ## ## ##  ]",
    "]  ##### ## ##### ## ##  [",
    "[   - VELOR U PRAKSI -   ]",
};

constexpr char kLeftHalf = static_cast<char>(221);   // ▌
constexpr char kRightHalf = static_cast<char>(222);  // ▐

std::string BannerText(const char* drawing) {
    std::string out = Cp437Art(drawing, static_cast<char>(219));
    for (char& c : out) {
        if (c == '[') c = kLeftHalf;
        else if (c == ']') c = kRightHalf;
        else if (c == '-') c = static_cast<char>(196);
    }
    return out;
}
}  // namespace

void DrawBannerRow(const char* text, int rowNumber) {
    int stripePeriod = Random(3) + 1;
    for (const char* p = text; *p != '\0'; ++p) {
        if (*p == kLeftHalf || *p == kRightHalf) {
            if ((rowNumber / stripePeriod) % 2 == 1) {
                SetTextColor(132);
                SetTextBackground(0);
            } else {
                SetTextColor(128);
                SetTextBackground(4);
            }
        } else {
            SetTextColor(14);
            SetTextBackground(0);
            LowIntensity();
        }
        WriteText(*p);
    }
    WriteLine();
}

void DrawQuitBanner() {
    for (int n = 1; n <= 7; ++n) DrawBannerRow(BannerText(kBannerRows[n - 1]).c_str(), n);
    EmitLine(LineKind::Said, "VELOR U PRAKSI");
}
