// The in-memory 80 x 25 text screen: code page 437 bytes with attribute bytes,
// and the cursor. This is what the hosts show; the console services change it.
#pragma once

#include <cstdint>

struct Cell {
    std::uint8_t ch = ' ';
    std::uint8_t attr = 0x07;  // bits 0-3 foreground, 4-6 background, 7 blink
};

struct Screen {
    static constexpr int kColumns = 80;
    static constexpr int kRows = 25;

    Cell cells[kRows][kColumns];
    int cursorX = 1;  // 1-based column
    int cursorY = 1;  // 1-based row
    // The rows written since the screen was last presented, bit row - 1
    // for each (all of them before the first): a host may look at only
    // these rows for what changed. The console keeps it.
    std::uint32_t writtenRows = (std::uint32_t{1} << kRows) - 1;

    // 1-based access, as the game counts columns and rows.
    Cell& At(int column, int row) { return cells[row - 1][column - 1]; }
    const Cell& At(int column, int row) const { return cells[row - 1][column - 1]; }
};

// A character that shows nothing of its foreground: the blank, and 0 and
// 255, which the PC showed as blanks too. Only the background shows there.
constexpr bool IsBlankCharacter(std::uint8_t ch) { return ch == ' ' || ch == 0 || ch == 255; }
