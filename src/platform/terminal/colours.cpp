// DOS colours on ANSI terminals, and the colour pairs.
#include "platform/terminal/colours.h"

namespace {
constexpr int kDosToAnsi[8] = {0, 4, 2, 6, 1, 5, 3, 7};
constexpr int kLightGrey = 7;

int Foregrounds(ColourMode mode) { return mode == ColourMode::Sixteen ? 16 : 8; }

// With 8 colours, pair numbers run background-major; light grey on black and
// black on black trade places so that the commonest combination is pair 0,
// which holds the default colours (plain xterm has only 64 pairs).
int SwapWithZero(int pair) {
    if (pair == kLightGrey) return 0;
    if (pair == 0) return kLightGrey;
    return pair;
}
}  // namespace

int DosToAnsi(int dos) {
    dos &= 15;
    return dos < 8 ? kDosToAnsi[dos] : 8 + kDosToAnsi[dos - 8];
}

ColourMode ChooseColourMode(bool hasColours, int colours, int pairs) {
    if (!hasColours) return ColourMode::None;
    if (colours >= 16 && pairs >= PairCount(ColourMode::Sixteen)) return ColourMode::Sixteen;
    if (colours >= 8 && pairs >= PairCount(ColourMode::Eight)) return ColourMode::Eight;
    return ColourMode::None;
}

int PairCount(ColourMode mode) {
    switch (mode) {
        case ColourMode::Sixteen: return 16 * 8 + 1;  // pair 0 left to the terminal
        case ColourMode::Eight: return 8 * 8;
        default: return 1;
    }
}

PairColours ColoursOfPair(int pair, ColourMode mode) {
    if (mode == ColourMode::None || pair < 0 || pair >= PairCount(mode)) return {};
    if (pair == 0) return mode == ColourMode::Eight ? PairColours{kLightGrey, 0} : PairColours{};
    if (mode == ColourMode::Sixteen) {
        int combined = pair - 1;
        return {DosToAnsi(combined % 16), DosToAnsi(combined / 16)};
    }
    int combined = SwapWithZero(pair);
    return {DosToAnsi(combined % Foregrounds(mode)), DosToAnsi(combined / Foregrounds(mode))};
}

TerminalLook LookOf(std::uint8_t attribute, ColourMode mode) {
    int fg = attribute & 0x0F;
    int bg = (attribute >> 4) & 0x07;
    TerminalLook look;
    look.blink = (attribute & 0x80) != 0;
    if (mode == ColourMode::None) {
        look.bold = fg >= 8;
        look.reverse = bg != 0;
        return look;
    }
    if (mode == ColourMode::Eight) {
        look.bold = fg >= 8;
        fg &= 7;
    }
    look.pair = mode == ColourMode::Sixteen ? bg * 16 + fg + 1 : SwapWithZero(bg * Foregrounds(mode) + fg);
    PairColours colours = ColoursOfPair(look.pair, mode);
    look.fg = colours.fg;
    look.bg = colours.bg;
    return look;
}
