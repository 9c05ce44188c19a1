// One row's shortest path through its cells: each state is a column, the
// rendition in effect and what erasing left ahead; each step writes a
// cell, repeats a character over a run, erases to the end of the row,
// erases characters, or moves the cursor over cells already right.
#include "least_bytes_row.h"

#include <algorithm>

#include "console/utf8.h"

using namespace least_bytes;

LeastBytes::RowSearch::RowSearch(LeastBytes& owner, int r, const std::vector<Glyph>& cells,
                                 const std::vector<Glyph>& target)
    : search(owner), row(r), columns(owner.columns), now(cells), want(target) {}

// The renditions states may have: those the rows before left, the row's
// own, and for its blanks any of those with the blank's background.
void LeastBytes::RowSearch::ChooseLooks(const std::vector<Between>& entering) {
    auto add = [&](const TerminalLook& look) {
        int id = search.LookIndex(look);
        if (std::find(lookIds.begin(), lookIds.end(), id) == lookIds.end()) lookIds.push_back(id);
    };
    for (const Between& b : entering) add(search.looks[b.look]);
    std::vector<int> blankBgs;
    for (const Glyph& g : want) {
        add(g.look);
        if (g.ch == U' ' && std::find(blankBgs.begin(), blankBgs.end(), g.look.bg) == blankBgs.end())
            blankBgs.push_back(g.look.bg);
    }
    std::size_t base = lookIds.size();
    for (std::size_t i = 0; i < base; ++i)
        for (int bg : blankBgs) {
            TerminalLook variant = search.looks[lookIds[i]];
            variant.bg = bg;
            add(variant);
        }
    lk = static_cast<int>(lookIds.size());
    validFor.assign(columns, {});
    for (int c = 0; c < columns; ++c)
        for (int L = 0; L < lk; ++L)
            if (Shows(search.looks[lookIds[L]], want[c])) validFor[c].push_back(L);
}

// The backgrounds an erase can leave (the rendition's where the terminal
// erases in it), and for each erasing state whether every cell from k on
// is right.
void LeastBytes::RowSearch::ChooseErasures() {
    eraseOf.assign(lk, 0);
    for (int L = 0; L < lk; ++L) {
        int bg = search.caps.bce ? search.looks[lookIds[L]].bg : -1;
        auto it = std::find(eraseBgs.begin(), eraseBgs.end(), bg);
        if (it == eraseBgs.end()) eraseBgs.push_back(bg), it = eraseBgs.end() - 1;
        eraseOf[L] = 1 + static_cast<int>(it - eraseBgs.begin());
    }
    ek = 1 + static_cast<int>(eraseBgs.size());
    suffixRight.assign(ek, std::vector<char>(columns + 1, 1));
    for (int E = 0; E < ek; ++E)
        for (int k = columns - 1; k >= 0; --k) suffixRight[E][k] = suffixRight[E][k + 1] && Right(E, k);
}

bool LeastBytes::RowSearch::Right(int E, int k) const {
    return search.SkipCell(row, k) || LookSame(E == 0 ? now[k] : Erased(eraseBgs[E - 1]), want[k]);
}

void LeastBytes::RowSearch::Relax(int to, int price, Back how) {
    if (price < cost[to]) cost[to] = price, back[to] = how;
}

// From each way in, a move to any column up to the first cell that is wrong;
// and from the row above with the cursor waiting to wrap, the row's first
// cell written, which wraps to it without a move.
void LeastBytes::RowSearch::Enter(const std::vector<Between>& entering) {
    for (std::size_t g = 0; g < entering.size(); ++g) {
        const Between& b = entering[g];
        int L = static_cast<int>(std::find(lookIds.begin(), lookIds.end(), b.look) - lookIds.begin());
        Where from{b.row, b.column, b.pending};
        for (int q = 0; q < columns; ++q) {
            Relax(Index(q, L, 0), b.cost + search.MoveCost(from, row, q), Back{static_cast<int>(g), 'n'});
            if (!Right(0, q)) break;
        }
        if (b.pending && b.row + 1 == row && search.caps.autoMargins && !search.SkipCell(row, 0))
            for (int L2 : validFor[0])
                Relax(Index(1, L2, 0), b.cost + search.TransitionCost(b.look, lookIds[L2]) + Utf8Length(want[0].ch),
                      Back{static_cast<int>(g), 'v'});
    }
}

void LeastBytes::RowSearch::Leave(int column, bool pending, int L, int price, int state, int erased) {
    int& slot = leaveSlot[(static_cast<std::size_t>(column) * 2 + (pending ? 1 : 0)) * lk + L];
    if (slot >= 0) {
        Between& b = leaving[slot];
        if (price < b.cost) b.cost = price, b.state = state, b.erased = erased;
        return;
    }
    slot = static_cast<int>(leaving.size());
    leaving.push_back(Between{row, column, pending, lookIds[L], price, state, erased});
}

// Erase to the end of the row, the cursor staying: the same column and
// rendition, with what the erase leaves ahead.
void LeastBytes::RowSearch::EraseToEnd(int c) {
    if (search.caps.el.empty()) return;
    int price = static_cast<int>(search.caps.el.size());
    for (int L = 0; L < lk; ++L)
        for (int E = 0; E < ek; ++E) {
            int at = Index(c, L, E);
            if (cost[at] < kNone && eraseOf[L] != E) Relax(Index(c, L, eraseOf[L]), cost[at] + price, Back{at, 'e'});
        }
}

void LeastBytes::RowSearch::Write(int c, int L, int E, int price, int at) {
    if (search.SkipCell(row, c)) return;
    for (int L2 : validFor[c])
        Relax(Index(c + 1, L2, E), price + search.TransitionCost(lookIds[L], lookIds[L2]) + Utf8Length(want[c].ch),
              Back{at, 'w'});
}

// A character written once and repeated over the run of cells that want it
// in one rendition: from the cheapest way to be in column c with that
// rendition set, as a write would start; only runs where repeating costs
// less than writing each cell.
void LeastBytes::RowSearch::RepeatsFrom(int c) {
    if (search.rep.empty() || want[c].ch >= 0x80 || want[c].ch < 0x20 || search.SkipCell(row, c)) return;
    for (int E = 0; E < ek; ++E)
        for (int L2 : validFor[c]) {
            int from = -1, price = kNone;
            for (int L = 0; L < lk; ++L) {
                int at = Index(c, L, E);
                if (cost[at] >= kNone) continue;
                int p = cost[at] + search.TransitionCost(lookIds[L], lookIds[L2]);
                if (p < price) price = p, from = at;
            }
            if (from < 0) continue;
            const TerminalLook& look = search.looks[lookIds[L2]];
            for (int n = 2; c + n <= columns; ++n) {
                const Glyph& cell = want[c + n - 1];
                if (cell.ch != want[c].ch || !Shows(look, cell) || search.SkipCell(row, c + n - 1)) break;
                int bytes = search.RepeatCost(want[c].ch, n);
                if (bytes < n) Relax(Index(c + n, L2, E), price + bytes, Back{from, 'r', n});
            }
        }
}

// Erase characters over a run of cells that want to be erased, then leave
// or move on past it.
void LeastBytes::RowSearch::EraseCharacters(int c, int L, int E, int price, int at) {
    if (search.caps.ech.empty()) return;
    Glyph erased = Erased(search.caps.bce ? search.looks[lookIds[L]].bg : -1);
    Where here{row, c, false};
    for (int n = 1; c + n <= columns && LookSame(erased, want[c + n - 1]); ++n) {
        int erasing = price + search.EraseCharactersCost(n);
        if (suffixRight[E][c + n]) Leave(c, false, L, erasing, at, n);
        if (c + n < columns) Relax(Index(c + n, L, E), erasing + search.MoveCost(here, row, c + n), Back{at, 'x', n});
    }
}

// A cursor move forward over cells that are already right.
void LeastBytes::RowSearch::Jump(int c, int E, int price, int at, int L) {
    Where here{row, c, false};
    for (int q = c + 1; q < columns && Right(E, q - 1); ++q)
        Relax(Index(q, L, E), price + search.MoveCost(here, row, q), Back{at, 'j'});
}

void LeastBytes::RowSearch::StepsFrom(int c, int L, int E) {
    int at = Index(c, L, E);
    int price = cost[at];
    if (price >= kNone) return;
    if (c == columns) {  // the last column written: the cursor waits to wrap
        Leave(columns - 1, true, L, price, at, 0);
        return;
    }
    if (suffixRight[E][c]) Leave(c, false, L, price, at, 0);
    Write(c, L, E, price, at);
    EraseCharacters(c, L, E, price, at);
    Jump(c, E, price, at, L);
}

std::vector<LeastBytes::Between> LeastBytes::RowSearch::Run(const std::vector<Between>& entering) {
    ChooseLooks(entering);
    ChooseErasures();
    leaveSlot.assign(static_cast<std::size_t>(columns) * 2 * lk, -1);
    cost.assign(static_cast<std::size_t>(columns + 1) * lk * ek, kNone);
    back.assign(cost.size(), Back{});
    Enter(entering);
    // Every step goes right but the erase to the end, which stays in its
    // column and so is taken before the column's other steps; repeats
    // start from the column's states once they are all known.
    for (int c = 0; c <= columns; ++c) {
        if (c < columns) EraseToEnd(c), RepeatsFrom(c);
        for (int L = 0; L < lk; ++L)
            for (int E = 0; E < ek; ++E) StepsFrom(c, L, E);
    }
    return leaving;
}

int LeastBytes::RowSearch::Unwind(const Between& left, const std::vector<Between>& entering,
                                  std::vector<std::string>& pieces) {
    if (left.erased > 0) pieces.push_back(search.Param(search.caps.ech, left.erased));
    int state = left.state;
    while (true) {
        const Back& b = back[state];
        int c = ColumnOf(state), L = LookOf(state);
        if (b.action == 'n') {
            const Between& before = entering[b.prev];
            pieces.push_back(search.MoveString(Where{before.row, before.column, before.pending}, row, c));
            return b.prev;
        }
        if (b.action == 'v') {  // written from the row above, wrapping
            std::string piece = search.Transition(search.looks[entering[b.prev].look], search.looks[lookIds[L]]);
            AppendUtf8(piece, want[0].ch);
            pieces.push_back(std::move(piece));
            return b.prev;
        }
        int pc = ColumnOf(b.prev), pL = LookOf(b.prev);
        std::string piece;
        if (b.action == 'w') {
            piece = search.Transition(search.looks[lookIds[pL]], search.looks[lookIds[L]]);
            AppendUtf8(piece, want[pc].ch);
        } else if (b.action == 'r') {
            piece = search.Transition(search.looks[lookIds[pL]], search.looks[lookIds[L]]) +
                    search.Param(search.rep, static_cast<int>(want[pc].ch), b.count);
        } else if (b.action == 'e') {
            piece = search.caps.el;
        } else if (b.action == 'x') {
            piece = search.Param(search.caps.ech, b.count) + search.MoveString(Where{row, pc, false}, row, c);
        } else {
            piece = search.MoveString(Where{row, pc, false}, row, c);
        }
        pieces.push_back(std::move(piece));
        state = b.prev;
    }
}
