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
