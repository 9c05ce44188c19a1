// Our own bytes for the screen: what the terminal shows is kept cell by
// cell with the cursor and the rendition in effect, and each update sends
// the least we can find that makes it show the next screen: the cheapest
// cursor move of those terminfo offers, only the colours that change (they
// stay as they are between updates), erasing to the end of a row where the
// terminal erases in the colours set, and rows that moved up moved on the
// terminal (a line delete, a scroll region, or for the whole screen a line
// feed on its bottom row) when that is shorter.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "platform/terminal/cell_look.h"

// The capabilities the writer uses, as terminfo gives them (an empty string
// where the entry lacks one).
struct TerminalCaps {
    std::string cup, hpa, vpa, cuf, cuf1, cub, cub1, cuu1, cr, home, clear, el;
    // Down a row: a line feed on the terminals we know, so it is taken only
    // where the terminal does not make it a carriage return too (the host
    // empties it otherwise), and never from the last row, where it scrolls.
    std::string cud1;
    std::string sgr0, bold, blink, rev, setaf, setab;
    std::string csr, dl, dl1, il, il1, ind, indn, ech;
    bool bce = false;          // erasing and scrolling take the background set
    bool autoMargins = false;  // writing the last column wraps...
    bool lateWrap = false;     // ...only when the next character comes

    // The entry of the terminal ncurses (or setupterm) has set up.
    static TerminalCaps FromTerminfo();
    // The entry of the named terminal type, with its numbers of colours and
    // colour pairs; false when there is none. It becomes the one set up.
    static bool Load(const char* term, TerminalCaps& caps, int& colours, int& pairs);
    // Whether the writer can draw with these: cursor addressing, the normal
    // rendition and both colours, none with padding.
    bool CanDraw() const;
};

// One cell as the terminal shows it.
struct Glyph {
    char32_t ch = ' ';
    TerminalLook look;
};
static_assert(sizeof(Glyph) == 12, "a window's cells are kept twice: each small");

// Whether two cells look the same: a blank shows only its background.
bool LookSame(const Glyph& a, const Glyph& b);

using GlyphRows = std::vector<std::vector<Glyph>>;

// Of one row, the columns whose cells changed since the last Update's
// target, first to last; none when first is past last.
struct ChangedColumns {
    int first = 1, last = 0;
    bool None() const { return first > last; }
};
using RowChanges = std::vector<ChangedColumns>;

// A capability of plain parameters ("%i", "%p1%d", "%p2%d" in its text),
// read once so that the size of the string it makes with given parameters
// is counted without making it; any other is made to be measured.
class ParamForm {
public:
    explicit ParamForm(const std::string& text);
    // The size of `text` (the capability this was made from) with a and b.
    std::size_t Size(const std::string& text, int a, int b = -1) const;

private:
    struct Use {
        bool second = false;  // the second parameter, else the first
        int add = 0;          // 1 after "%i"
    };
    bool plain = true;
    std::size_t fixed = 0;  // the characters that are not parameters
    Use use[2];
    int uses = 0;
};

class ScreenWriter {
public:
    explicit ScreenWriter(TerminalCaps caps);

    // The writer no longer knows what the terminal shows, where its cursor
    // is or which rendition is set (another program wrote, or the window
    // changed size): the next Clear starts over.
    void Forget(int rows, int columns);
    // Clears the terminal to blanks of `blank`'s background and takes that
    // as what it shows.
    std::string Clear(const Glyph& blank);
    // Takes a known state (the bench prices a step from a capture): the
    // cells, the cursor (-1 where unknown) and the rendition, if known.
    void Assume(const GlyphRows& cells, int cursorRow, int cursorColumn, const TerminalLook* look);

    // The bytes that make the terminal show `target` (as many rows and
    // columns as the writer was told) with the cursor at the given 0-based
    // cell. Rows may move on the terminal unless moveRows is false.
    // `changes`, if given, says for each row which cells changed since the
    // last Update's target: right after that Update the rows without
    // changes are passed by without a look at their cells, and a change of
    // one cell is sent without a look at the rest. `changedRows`, if given
    // with `changes`, lists the rows whose entry may hold a change (each at
    // most once, any order; the others hold none), so that a typed key's
    // update looks at its row alone.
    std::string Update(const GlyphRows& target, int cursorRow, int cursorColumn, bool moveRows = true,
                       const RowChanges* changes = nullptr, const std::vector<int>* changedRows = nullptr);
    // The normal rendition, for leaving the terminal to others.
    std::string Normal();

private:
    // The cursor (-1 where unknown) and the rendition in effect.
    struct Pen {
        int row = -1, column = -1;
        bool lookKnown = false;
        TerminalLook look;
    };
    struct State {
        GlyphRows cells;
        Pen pen;
    };
    using Line = std::vector<Glyph>;
    enum class Scroll { DeleteBelow, DeleteInsert, Region, LineFeed };

    const std::string& Move(const Pen& pen, int row, int column) const;
    std::string CheapestMove(const Pen& pen, int row, int column) const;
    void ForgetMoves();
    std::string Recolour(Pen& pen, const TerminalLook& to) const;
    void Put(Pen& pen, Line& line, int row, int column, const Glyph& glyph, std::string& out) const;
    void GoTo(Pen& pen, Line* line, int row, int column, const Line* want, std::string& out) const;
    void DrawRow(Pen& pen, Line& line, int row, const Line& want, int from, int to, std::string& out) const;
    void DrawRows(State& s, const GlyphRows& target, int cursorRow, int cursorColumn, std::string& out,
                  const RowChanges* changes = nullptr, bool upward = false) const;
    void DrawRowsBest(State& s, const GlyphRows& target, int cursorRow, int cursorColumn, std::string& out,
                      const RowChanges* changes, bool bothWays) const;
    bool DrawOneCell(const GlyphRows& target, int row, int column, int cursorRow, int cursorColumn, std::string& out);
    bool MoveRows(State& s, Scroll how, int top, int bottom, int count, const Glyph& fill, std::string& out) const;
    bool SkipCell(int row, int column) const;

    struct KnownMove {
        bool valid = false;
        int fromRow = 0, fromColumn = 0, row = 0, column = 0;
        std::string move;
    };

    struct Scratch {
        Line written, erased;
    };

    TerminalCaps caps;
    struct Forms {
        ParamForm cup, hpa, vpa, cuf, cub;
    } forms;
    mutable std::vector<KnownMove> knownMoves;  // moves found before, by where from and to (256: few pages)
    mutable std::deque<Scratch> scratch;        // rows DrawRow tries its ways on, one pair for each depth
    mutable std::size_t depth = 0;
    State state;
    bool lastComplete = false;  // the state is what the last Update's target asked for
    bool justCleared = false;   // nothing drawn since Clear: every row the same blank
};
