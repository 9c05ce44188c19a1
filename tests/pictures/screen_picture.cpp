// Drawing the text screen with a console font and writing it as a PNG.
#include "screen_picture.h"

#include <zlib.h>

#include <cstdio>

#include "console/cp437.h"

namespace {
// Turns a text screen into PNG bytes in memory. LoadConsoleFont must run first: it fills the glyph
// rows and the character map, and its height sets the picture's. MissingCharacters and
// ScreenPicture then pick a cell's shape in the same order, BlockRow before GlyphOf, so the check
// agrees with the drawing. ScreenPicture paints palette indexes into one packed buffer, compresses
// it and wraps it in chunks. No state is kept between calls.
constexpr int kCellWidth = 8;

// The PC's text-mode palette.
constexpr std::uint8_t kPalette[16][3] = {
    {0x00, 0x00, 0x00}, {0x00, 0x00, 0xAA}, {0x00, 0xAA, 0x00}, {0x00, 0xAA, 0xAA},
    {0xAA, 0x00, 0x00}, {0xAA, 0x00, 0xAA}, {0xAA, 0x55, 0x00}, {0xAA, 0xAA, 0xAA},
    {0x55, 0x55, 0x55}, {0x55, 0x55, 0xFF}, {0x55, 0xFF, 0x55}, {0x55, 0xFF, 0xFF},
    {0xFF, 0x55, 0x55}, {0xFF, 0x55, 0xFF}, {0xFF, 0xFF, 0x55}, {0xFF, 0xFF, 0xFF},
};

// PNG stores its integers with the highest byte first: a width of 640 (0x280) goes out as 00 00 02
// 80.
void PutBig(std::vector<std::uint8_t>& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(value >> shift));
}

void PutChunk(std::vector<std::uint8_t>& out, const char* type, const std::vector<std::uint8_t>& data) {
    // The length counts the data alone, while the checksum covers type and data together, hence
    // the joined body.
    PutBig(out, static_cast<std::uint32_t>(data.size()));
    std::vector<std::uint8_t> body(type, type + 4);
    body.insert(body.end(), data.begin(), data.end());
    out.insert(out.end(), body.begin(), body.end());
    PutBig(out, static_cast<std::uint32_t>(crc32(0, body.data(), static_cast<uInt>(body.size()))));
}

// The block elements are drawn as the PC draws them, whole cells and
// halves and the three shades, whatever a font makes of them: the game's
// big letters and digits are built of them.
bool BlockRow(std::uint8_t code, int line, int height, std::uint8_t& bits) {
    switch (code) {
    case 0xB0:
        // Odd lines shift the dots so that they don't line up in columns: 0x88 and 0x22 each light
        // 2 dots of 8, the medium shade 4, the dark one 6.
        bits = line % 2 == 0 ? 0x88 : 0x22;
        return true;  // light shade
    case 0xB1:
        bits = line % 2 == 0 ? 0xAA : 0x55;
        return true;  // medium shade
    case 0xB2:
        bits = line % 2 == 0 ? 0x77 : 0xDD;
        return true;  // dark shade
    case 0xDB:
        bits = 0xFF;
        return true;  // full block
    case 0xDC:
        // The exact complement of the upper half, also at odd heights: of 15 lines the upper half
        // takes 0 to 6, this one 7 to 14.
        bits = line >= height / 2 ? 0xFF : 0x00;
        return true;  // lower half
    case 0xDD:
        bits = 0xF0;
        return true;  // left half
    case 0xDE:
        bits = 0x0F;
        return true;  // right half
    case 0xDF:
        bits = line < height / 2 ? 0xFF : 0x00;
        return true;  // upper half
    default:
        return false;
    }
}

// The glyph of a cell's character, or -1 when the font has none.
int GlyphOf(const ConsoleFont& font, std::uint8_t code) {
    // Code 0 is looked up as a space, so an unset cell needs no glyph of its own.
    char32_t character = code == 0 ? U' ' : Cp437ToUnicode(code);
    auto found = font.glyphOfCharacter.find(character);
    return found == font.glyphOfCharacter.end() ? -1 : found->second;
}
}  // namespace

bool LoadConsoleFont(const std::string& path, ConsoleFont& font, std::string& error) {
    gzFile file = gzopen(path.c_str(), "rb");  // reads plain files as they are
    if (file == nullptr) {
        error = path + ": cannot open";
        return false;
    }
    std::vector<std::uint8_t> bytes;
    std::uint8_t buffer[16384];
    int n = 0;
    while ((n = gzread(file, buffer, sizeof buffer)) > 0) bytes.insert(bytes.end(), buffer, buffer + n);
    gzclose(file);
    // The size test comes first, so a file under 4 bytes is refused before its header is indexed.
    if (bytes.size() < 4 || bytes[0] != 0x36 || bytes[1] != 0x04) {
        error = path + ": not a PSF version 1 font";
        return false;
    }
    // Bit 0 of the mode means 512 glyphs instead of 256, bit 1 that a Unicode table follows.
    // Glyphs are 8 dots wide, so one takes as many bytes as it has lines: 256 glyphs of 16 lines
    // fill 4096 bytes and the table starts at byte 4100.
    int mode = bytes[2];
    font.height = bytes[3];
    std::size_t count = (mode & 1) ? 512 : 256;
    std::size_t glyphBytes = count * static_cast<std::size_t>(font.height);
    if ((mode & 2) == 0 || font.height == 0 || bytes.size() < 4 + glyphBytes) {
        error = path + ": the font has no Unicode table or is cut short";
        return false;
    }
    font.glyphs.assign(bytes.begin() + 4, bytes.begin() + 4 + static_cast<std::ptrdiff_t>(glyphBytes));
    // The table: for each glyph 16-bit characters up to 0xFFFF; after 0xFFFE
    // come sequences of several characters, which a cell never needs.
    int glyph = 0;
    bool inSequences = false;
    // Testing at + 1 leaves out an odd last byte, and the glyph count ends the walk before
    // anything that follows the table.
    for (std::size_t at = 4 + glyphBytes; at + 1 < bytes.size() && glyph < static_cast<int>(count); at += 2) {
        unsigned value = bytes[at] | (bytes[at + 1] << 8);
        if (value == 0xFFFF) {
            ++glyph;
            inSequences = false;
        } else if (value == 0xFFFE) {
            inSequences = true;
        } else if (!inSequences) {
            // emplace keeps an entry already there, so the first glyph to claim a character wins.
            font.glyphOfCharacter.emplace(static_cast<char32_t>(value), glyph);
        }
    }
    return true;
}

std::string MissingCharacters(const Screen& screen, const ConsoleFont& font) {
    std::string missing;
    std::uint8_t unused = 0;
    for (int row = 1; row <= Screen::kRows; ++row)
        for (int column = 1; column <= Screen::kColumns; ++column) {
            std::uint8_t code = screen.At(column, row).ch;
            // Only BlockRow's answer counts here, so any line will do and the bits are dropped.
            if (BlockRow(code, 0, font.height, unused) || GlyphOf(font, code) >= 0) continue;
            char text[48];
            std::snprintf(text, sizeof text, "U+%04X at column %d, row %d; ",
                          static_cast<unsigned>(Cp437ToUnicode(code)), column, row);
            missing += text;
        }
    return missing;
}

std::vector<std::uint8_t> ScreenPicture(const Screen& screen, const ConsoleFont& font) {
    const int width = Screen::kColumns * kCellWidth;
    const int height = Screen::kRows * font.height;
    // Four bits a pixel, each row after its filter byte (none).
    const int rowBytes = 1 + width / 2;
    // The zero fill also sets every row's filter byte. At 640 dots a row takes 321 bytes, one for
    // the filter and 320 for the pixel pairs.
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(rowBytes) * height, 0);
    for (int row = 1; row <= Screen::kRows; ++row) {
        for (int column = 1; column <= Screen::kColumns; ++column) {
            const Cell& cell = screen.At(column, row);
            // Bit 7, blinking, is masked off: 0x84 gives colour 4 on 0, just as 0x04 does.
            int fg = cell.attr & 0x0F, bg = (cell.attr >> 4) & 0x07;
            int glyph = GlyphOf(font, cell.ch);
            const std::uint8_t* glyphRows =
                glyph < 0 ? nullptr : &font.glyphs[static_cast<std::size_t>(glyph) * font.height];
            bool cursorHere = column == screen.cursorX && row == screen.cursorY;
            for (int line = 0; line < font.height; ++line) {
                std::uint8_t bits = 0;
                if (!BlockRow(cell.ch, line, font.height, bits) && glyphRows != nullptr) bits = glyphRows[line];
                // Of 16 lines the cursor fills 13 and 14, over whatever the character has there.
                if (cursorHere && line >= font.height - 3 && line < font.height - 1) bits = 0xFF;
                int y = (row - 1) * font.height + line;
                for (int dot = 0; dot < kCellWidth; ++dot) {
                    int x = (column - 1) * kCellWidth + dot;
                    int colour = (bits & (0x80 >> dot)) ? fg : bg;
                    // The left pixel of a pair sits in the high half of the byte: x = 9 goes to
                    // the low half of byte 5 of its row. The masks below keep the neighbour's
                    // half.
                    std::uint8_t& pair = pixels[static_cast<std::size_t>(y) * rowBytes + 1 + x / 2];
                    pair =
                        static_cast<std::uint8_t>(x % 2 == 0 ? (pair & 0x0F) | (colour << 4) : (pair & 0xF0) | colour);
                }
            }
        }
    }

    std::vector<std::uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<std::uint8_t> header;
    PutBig(header, static_cast<std::uint32_t>(width));
    PutBig(header, static_cast<std::uint32_t>(height));
    header.insert(header.end(), {4, 3, 0, 0, 0});  // 4 bits, palette, deflate, no filter, no interlace
    PutChunk(png, "IHDR", header);
    std::vector<std::uint8_t> palette;
    // Written in attribute order, so the colour numbers stored in the pixels are palette indexes
    // as they stand.
    for (const auto& colour : kPalette) palette.insert(palette.end(), colour, colour + 3);
    PutChunk(png, "PLTE", palette);
    // Room for the worst case; compress2 then replaces packedSize with the real length, and the
    // resize keeps the unused tail out of the chunk.
    uLongf packedSize = compressBound(static_cast<uLong>(pixels.size()));
    std::vector<std::uint8_t> packed(packedSize);
    compress2(packed.data(), &packedSize, pixels.data(), static_cast<uLong>(pixels.size()), 9);
    packed.resize(packedSize);
    PutChunk(png, "IDAT", packed);
    PutChunk(png, "IEND", {});
    return png;
}
