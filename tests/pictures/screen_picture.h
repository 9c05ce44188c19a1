// The text screen as a picture: each cell's character drawn from an 8 x 16
// console font (PSF) in its colours on the PC's 16-colour palette, written
// as a PNG of 640 x 400 pixels. The same screen and font give the same bytes.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "console/screen.h"

struct ConsoleFont {
    int height = 0;
    std::vector<std::uint8_t> glyphs;          // height bytes a glyph, one bit a pixel
    std::map<char32_t, int> glyphOfCharacter;  // from the font's Unicode table
};

// Reads a PSF version 1 font with a Unicode table, gzip-compressed or not.
// Returns false with a reason in `error`.
bool LoadConsoleFont(const std::string& path, ConsoleFont& font, std::string& error);

// The characters on the screen that the font cannot draw, with their
// places; empty when it draws them all.
std::string MissingCharacters(const Screen& screen, const ConsoleFont& font);

// The screen as PNG bytes; blinking text is drawn shown, the cursor as the
// PC's underline in the colour of its cell.
std::vector<std::uint8_t> ScreenPicture(const Screen& screen, const ConsoleFont& font);
