// How a cell of the PC's text screen looks on a terminal: its character and
// its attribute byte.
//
// The glyphs the terminal can show for the code page's characters. On the
// Linux console the loaded font holds only some of them (Debian's console
// fonts lack the half blocks): there each character the font lacks is
// drawn with the nearest one it has, down to plain ASCII. A console whose
// locale is not UTF-8 gets ASCII for its lines and blocks, as the line
// charset switch does nothing on a console in UTF-8 mode.
#pragma once

#include <cstdint>
#include <functional>

// Looks at the terminal once, after ncurses has started: on the Linux
// console (TERM=linux...), asks the console for its font's map of
// characters.
void ChooseConsoleGlyphs(int terminalFd, bool utf8);

// The character to draw for a code page 437 byte in a UTF-8 terminal.
char32_t ShownCharacter(std::uint8_t code);

// Whether lines and blocks may come from the terminal's line-drawing
// charset where the locale is not UTF-8 (not on the Linux console).
bool LineCharsetWanted();

// The character to draw for `code` with a font that has the characters
// `fontHas` says yes to: the code page's own, or the nearest stand-in the
// font holds, or the ASCII stand-in.
char32_t NearestGlyph(std::uint8_t code, const std::function<bool(char32_t)>& fontHas);

// The PC's attribute byte on a terminal: DOS colour numbers to ANSI ones,
// how many colours the terminal gets, and which colour pair each
// foreground/background combination uses.
// The ANSI colour for a DOS colour 0..15 (blue and red swap, cyan and
// brown swap; 8..15 are the bright ones).
int DosToAnsi(int dos);

enum class ColourMode {
    None,     // no colours: bold for bright, reverse for a coloured background
    Eight,    // 8 colours: bold for bright foregrounds
    Sixteen,  // 16 foregrounds as colours
};

ColourMode ChooseColourMode(bool hasColours, int colours, int pairs);

// The number of colour pairs a mode uses, pair 0 included.
int PairCount(ColourMode mode);

// What the terminal is asked to show for one attribute byte. fg and bg are
// ANSI colours, black included, so the screen is black on a light-themed
// terminal too; -1 (the terminal's default) only without colours. With 8
// colours light grey on black is pair 0, made so as the default colours;
// with 16 colours every combination has its own pair in 1..128. Small
// fields: the screen writer keeps two cells of this for every cell of the
// window.
struct TerminalLook {
    std::int16_t fg = -1;
    std::int16_t bg = -1;
    std::uint8_t pair = 0;
    bool bold = false;
    bool blink = false;
    bool reverse = false;
};

TerminalLook LookOf(std::uint8_t attribute, ColourMode mode);

// The colours of a pair, for init_pair; pair 0 is the default colours
// (light grey on black with 8 colours, unused with 16).
struct PairColours {
    int fg = -1;
    int bg = -1;
};
PairColours ColoursOfPair(int pair, ColourMode mode);
