// The text-mode machine: the screen in memory, the attribute byte, the
// cursor and text output with wrapping and scrolling.
#include <bit>
#include <charconv>
#include <cstring>

#include "console/console.h"
#include "console/line_stream.h"
#include "console/machine_state.h"

namespace machine {
// Holds the screen that all text output changes and the host shows. Writing goes through
// PutCharacter, which stores a cell with the current attribute, moves the cursor, and wraps or
// scrolls at the edges. The public calls set the changed flag, and the host sees the result only
// at the next PresentIfChanged, so many writes between two waits cost one drawing.
Host* host = nullptr;
Screen screen;
std::uint8_t attribute = kNormalAttribute;
bool changed = true;

void PresentIfChanged() {
    if (changed && host != nullptr) {
        host->Present(screen);
        changed = false;
        screen.writtenRows = 0;
    }
}

static void RowsWritten(int firstRow, int lastRow) {
    for (int row = firstRow; row <= lastRow; ++row) screen.writtenRows |= std::uint32_t{1} << (row - 1);
}

static void ScrollUp() {
    RowsWritten(1, Screen::kRows);
    for (int r = 1; r < Screen::kRows; ++r)
        for (int c = 1; c <= Screen::kColumns; ++c) screen.At(c, r) = screen.At(c, r + 1);
    for (int c = 1; c <= Screen::kColumns; ++c) screen.At(c, Screen::kRows) = Cell{' ', attribute};
}

static void NewLine() {
    screen.cursorX = 1;
    if (screen.cursorY == Screen::kRows) {
        ScrollUp();
    } else {
        ++screen.cursorY;
    }
}

// The characters PutCharacter acts on instead of showing them.
static bool MovesOrRings(std::uint8_t ch) {
    constexpr std::uint32_t kActedOn = (1u << 7) | (1u << 8) | (1u << 10) | (1u << 13);
    return ch < 32 && ((kActedOn >> ch) & 1u) != 0;
}

// How many of the first `most` characters (at least one, the first) are
// only shown: eight at a time while none of them is below 32. `same` tells
// whether they are all the first one (a run of blanks).
static std::size_t RunToShow(const char* text, std::size_t most, bool& same) {
    constexpr std::uint64_t kOnes = 0x0101010101010101u;
    const std::uint64_t firstEight = kOnes * static_cast<std::uint8_t>(text[0]);
    std::size_t run = 1;
    same = true;
    for (;;) {
        while (run + 8 <= most) {
            std::uint64_t eight;
            std::memcpy(&eight, text + run, sizeof eight);
            if (((eight - 32 * kOnes) & ~eight & 0x80 * kOnes) != 0) break;  // a byte below 32
            same = same && eight == firstEight;
            run += 8;
        }
        if (run >= most || MovesOrRings(static_cast<std::uint8_t>(text[run]))) return run;
        same = same && text[run] == text[0];
        ++run;
    }
}

// The cells of a run of shown characters, all in one attribute (and, where
// `same`, all one character): four cells made as one word where the cells'
// bytes lie in the word's order.
static void ShowRun(Cell* cells, const char* text, std::size_t count, std::uint8_t attr, bool same) {
    std::size_t k = 0;
    if constexpr (std::endian::native == std::endian::little && sizeof(Cell) == 2) {
        const std::uint64_t attrs = attr * 0x0100010001000100u;
        if (same) {
            const std::uint64_t word = attrs | (static_cast<std::uint8_t>(text[0]) * 0x0001000100010001u);
            for (; k + 4 <= count; k += 4) std::memcpy(static_cast<void*>(cells + k), &word, sizeof word);
        }
        for (; k + 4 <= count; k += 4) {
            std::uint32_t four;
            std::memcpy(&four, text + k, sizeof four);
            std::uint64_t word = (four & 0xFFu) | (std::uint64_t{four & 0xFF00u} << 8) |
                                 (std::uint64_t{four & 0xFF0000u} << 16) | (std::uint64_t{four & 0xFF000000u} << 24);
            word |= attrs;
            std::memcpy(static_cast<void*>(cells + k), &word, sizeof word);
        }
    }
    for (; k < count; ++k) cells[k] = Cell{static_cast<std::uint8_t>(text[k]), attr};
}

static void PutCharacter(std::uint8_t ch) {
    switch (ch) {
    case 7:
        // The bell: a short beep from the speaker.
        StartTone(880);
        Delay(100);
        StopTone();
        return;
    case 8:
        if (screen.cursorX > 1) --screen.cursorX;
        return;
    case 10:
        if (screen.cursorY == Screen::kRows) ScrollUp();
        else ++screen.cursorY;
        return;
    case 13:
        screen.cursorX = 1;
        return;
    default:
        break;
    }
    screen.At(screen.cursorX, screen.cursorY) = Cell{ch, attribute};
    RowsWritten(screen.cursorY, screen.cursorY);
    if (++screen.cursorX > Screen::kColumns) NewLine();
}
}  // namespace machine

using namespace machine;

void InstallHost(Host* newHost) {
    host = newHost;
    screen = Screen{};
    attribute = kNormalAttribute;
    // Makes the first wait show the new host the blank screen.
    changed = true;
    ResetKeyboard();
    ResetClock();
    ResetLineStream();
}

const Screen& CurrentScreen() { return screen; }

void SetTextColor(int n) {
    std::uint8_t blink = n > 15 ? 0x80 : 0x00;
    attribute = static_cast<std::uint8_t>((attribute & 0x70) | (n & 0x0F) | blink);
}
void SetTextBackground(int n) { attribute = static_cast<std::uint8_t>((attribute & 0x8F) | ((n & 0x07) << 4)); }
void LowIntensity() { attribute = static_cast<std::uint8_t>(attribute & ~0x08); }
void HighIntensity() { attribute = static_cast<std::uint8_t>(attribute | 0x08); }
void NormalAttribute() { attribute = kNormalAttribute; }
std::uint8_t TextAttribute() { return attribute; }

void ClearScreen() {
    RowsWritten(1, Screen::kRows);
    for (int r = 1; r <= Screen::kRows; ++r)
        for (int c = 1; c <= Screen::kColumns; ++c) screen.At(c, r) = Cell{' ', attribute};
    screen.cursorX = 1;
    screen.cursorY = 1;
    changed = true;
}

void GotoXY(int column, int row) {
    // A position off the screen is ignored and the cursor stays, so the next text goes on from the
    // old place.
    if (column < 1 || column > Screen::kColumns || row < 1 || row > Screen::kRows) return;
    screen.cursorX = column;
    screen.cursorY = row;
    changed = true;
}
int WhereX() { return screen.cursorX; }
int WhereY() { return screen.cursorY; }

void DeleteLine() {
    RowsWritten(screen.cursorY, Screen::kRows);
    for (int r = screen.cursorY; r < Screen::kRows; ++r)
        for (int c = 1; c <= Screen::kColumns; ++c) screen.At(c, r) = screen.At(c, r + 1);
    for (int c = 1; c <= Screen::kColumns; ++c) screen.At(c, Screen::kRows) = Cell{' ', attribute};
    changed = true;
}

void WriteText(char c) {
    PutCharacter(static_cast<std::uint8_t>(c));
    changed = true;
}
// As PutCharacter for each character; a run of characters that are only
// shown is written into the cursor's row at once, up to the row's end.
void WriteText(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        auto ch = static_cast<std::uint8_t>(text[i]);
        if (MovesOrRings(ch)) {
            PutCharacter(ch);
            ++i;
            continue;
        }
        const char* from = text.data() + i;
        std::size_t room = static_cast<std::size_t>(Screen::kColumns - screen.cursorX + 1);
        bool same = false;
        std::size_t run = RunToShow(from, text.size() - i < room ? text.size() - i : room, same);
        ShowRun(&screen.cells[screen.cursorY - 1][screen.cursorX - 1], from, run, attribute, same);
        RowsWritten(screen.cursorY, screen.cursorY);
        i += run;
        screen.cursorX += static_cast<int>(run);
        if (screen.cursorX > Screen::kColumns) NewLine();
    }
    changed = true;
}
// The digits by to_chars, not printf: the browser edition then carries no
// printf and its floating-point formatting.
void WriteText(int number) {
    char digits[16];
    auto written = std::to_chars(digits, digits + sizeof digits, number);
    WriteText(std::string_view(digits, static_cast<std::size_t>(written.ptr - digits)));
}
void WriteLine() {
    NewLine();
    changed = true;
}
void WriteLine(char c) {
    WriteText(c);
    WriteLine();
}
void WriteLine(std::string_view text) {
    WriteText(text);
    WriteLine();
}
void WriteLine(int number) {
    WriteText(number);
    WriteLine();
}
