// A terminal of our own for the figures: it takes the bytes a program
// writes and keeps the cells they leave (character, colours, bold, blink,
// reverse), the cursor and the rendition in effect, as the ANSI terminals
// of the benchmark (xterm, screen, tmux, the Linux console) do. Erasing and
// scrolling fill with the background set where the terminal has
// back-colour erase, else with the default colours. Insert mode (`smir`,
// CSI 4 h) is kept too: a character printed then pushes the rest of its row
// right. Setting tab stops (`hts`) is not: tabs stop every eight columns.
#pragma once

#include <string>

#include "platform/terminal/screen_writer.h"

class TerminalEmulator {
public:
    TerminalEmulator(int rows, int columns, bool backColourErase);

    void Feed(const std::string& bytes);

    const GlyphRows& Cells() const { return cells; }
    int Row() const { return row; }
    int Column() const { return column; }
    const TerminalLook& Look() const { return look; }
    // The last column was written and the next character wraps.
    bool WrapPending() const { return wrapPending; }
    // The text of one row (0-based), blanks at the end dropped.
    std::string RowText(int row) const;
    // Whether some row holds `text`.
    bool Shows(const std::string& text) const;
    // Escape sequences it did not know, for a figure that cannot be trusted.
    int Unknown() const { return unknown; }
    // What the next sequences can use: the character a repeat repeats, the
    // cursor and rendition a restore gives back, the scroll region, insert
    // mode.
    char32_t LastPrinted() const { return lastPrinted; }
    int SavedRow() const { return savedRow; }
    int SavedColumn() const { return savedColumn; }
    const TerminalLook& SavedLook() const { return savedLook; }
    int RegionTop() const { return top; }
    int RegionBottom() const { return bottom; }
    bool Inserting() const { return inserting; }
    bool BackColourErase() const { return bce; }

    // Everything a sequence can change, for a search that walks through
    // states (the tests' exhaustive one): taken and put back as a whole.
    struct State {
        GlyphRows cells;
        int row = 0, column = 0;
        bool wrapPending = false;
        TerminalLook look, savedLook;
        int savedRow = 0, savedColumn = 0, top = 0, bottom = 0;
        char32_t lastPrinted = U' ';
        bool inserting = false;
    };
    State Take() const;
    void Put(const State& state);

private:
    void Print(char32_t ch);
    void Control(unsigned char c);
    void Csi(char final, const std::string& params, char prefix);
    void Sgr(const std::string& params);
    void LineFeed();
    void ScrollUp(int top, int bottom, int count);
    void ScrollDown(int top, int bottom, int count);
    Glyph Blank() const;
    void Clamp();

    int rows, columns;
    bool bce;
    GlyphRows cells;
    int row = 0, column = 0;
    bool wrapPending = false;
    TerminalLook look;
    int top = 0, bottom;  // the scroll region
    int savedRow = 0, savedColumn = 0;
    TerminalLook savedLook;
    int unknown = 0;
    bool onAlternate = false;  // the alternate screen is shown; the normal one waits here
    GlyphRows normalCells;
    int normalRow = 0, normalColumn = 0;
    // The sequence being read: 0 none, 1 after Esc, 2 in a CSI, 3 a charset
    // designation, 4 an OSC or DCS string.
    int mode = 0;
    std::string params;
    char prefix = 0;
    char32_t pending = 0;  // a UTF-8 character being read
    int pendingBytes = 0;
    char32_t lastPrinted = U' ';
    bool inserting = false;  // insert mode: a printed character pushes the rest of the row right
};
