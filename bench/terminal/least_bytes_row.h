// One row's search of the least-bytes search: a shortest path through the
// row's cells, whose states are (column, rendition, what erasing has left
// in the cells still ahead). It starts from every way the rows before left
// the cursor and rendition, and ends in the ways it can leave them.
#pragma once

#include <vector>

#include "least_bytes.h"

// Cells as the searches weigh them.
namespace least_bytes {
inline bool SameLook(const TerminalLook& a, const TerminalLook& b) {
    return a.fg == b.fg && a.bg == b.bg && a.bold == b.bold && a.blink == b.blink && a.reverse == b.reverse;
}

// Whether a cell written in `look` shows `want`: a blank shows only its
// background (and whether it is reversed).
inline bool Shows(const TerminalLook& look, const Glyph& want) {
    if (want.ch == U' ') return look.bg == want.look.bg && look.reverse == want.look.reverse;
    return SameLook(look, want.look);
}

inline int Utf8Length(char32_t ch) { return ch < 0x80 ? 1 : ch < 0x800 ? 2 : ch < 0x10000 ? 3 : 4; }

// A cell erased with this background, as our terminal makes it.
inline Glyph Erased(int bg) {
    Glyph g;
    g.look.bg = bg;
    return g;
}

constexpr int kNone = 1 << 28;  // no way found
}  // namespace least_bytes

class LeastBytes::RowSearch {
public:
    RowSearch(LeastBytes& search, int row, const std::vector<Glyph>& now, const std::vector<Glyph>& want);

    // The ways to leave the row, from the ways the rows before left it.
    std::vector<Between> Run(const std::vector<Between>& entering);
    // The bytes that led to `left`, last first, appended to `pieces`;
    // returns which of the entering ways the row started from.
    int Unwind(const Between& left, const std::vector<Between>& entering, std::vector<std::string>& pieces);

private:
    // What led to a state.
    struct Back {
        int prev = -1;    // the state before (for an entry: the entering way)
        char action = 0;  // 'n' entry, 'v' entry by a write that wraps, 'w' write, 'r' repeat,
                          // 'e' erase to the end, 'x' erase characters, 'j' jump
        int count = 0;    // cells repeated or erased
    };

    void ChooseLooks(const std::vector<Between>& entering);
    void ChooseErasures();
    // Whether cell k shows what it should with erasing state E (0: nothing
    // erased, else the background erasing left).
    bool Right(int E, int k) const;
    int Index(int c, int L, int E) const { return (c * lk + L) * ek + E; }
    int ColumnOf(int state) const { return state / (lk * ek); }
    int LookOf(int state) const { return (state / ek) % lk; }
    void Relax(int to, int cost, Back how);
    void Enter(const std::vector<Between>& entering);
    void EraseToEnd(int c);
    void StepsFrom(int c, int L, int E);
    void Write(int c, int L, int E, int cost, int at);
    void RepeatsFrom(int c);
    void EraseCharacters(int c, int L, int E, int cost, int at);
    void Jump(int c, int E, int cost, int at, int L);
    void Leave(int column, bool pending, int L, int cost, int state, int erased);

    LeastBytes& search;
    int row, columns;
    const std::vector<Glyph>& now;
    const std::vector<Glyph>& want;
    std::vector<int> lookIds;  // the renditions this row's states may have, into search.looks
    int lk = 0;
    std::vector<int> eraseBgs;  // the backgrounds erasing can leave; state 0 is "not erased"
    std::vector<int> eraseOf;   // by rendition, the erasing state its erase leaves
    int ek = 0;
    std::vector<std::vector<char>> suffixRight;  // by erasing state: cells from k on all right
    std::vector<std::vector<int>> validFor;      // by column: the renditions that show its cell
    std::vector<int> cost;
    std::vector<Back> back;
    std::vector<Between> leaving;
    std::vector<int> leaveSlot;  // by (column, pending, rendition): its way in `leaving`, or -1
};
