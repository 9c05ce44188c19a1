// The least-bytes search: a shortest path through each differing row's
// cells, rows chained by the cursor and rendition they leave, tried after
// each candidate first step (nothing, a clear, one move of rows).
#include "least_bytes.h"

#include <algorithm>
#include <climits>
#include <utility>

#include "console/utf8.h"
#include "platform/terminal/curses_wide.h"

namespace {
// Way builds candidate first steps, feeds each to a copy of the emulator and lets Search go on
// from the screen that results, keeping the shortest total. Search adds up costs going forward and
// keeps back links, then makes the bytes by following the links from the end. The costs are the
// lengths of the strings MoveString and Transition make, so cost and bytes agree only while both
// come from these. Strings, move costs and renditions are cached in the object for all its
// searches. kNone marks a state not reached, low enough that adding a few costs cannot overflow.
constexpr int kNone = INT_MAX / 4;

bool SameLook(const TerminalLook& a, const TerminalLook& b) {
    return a.fg == b.fg && a.bg == b.bg && a.bold == b.bold && a.blink == b.blink && a.reverse == b.reverse;
}

// Whether a cell written in `look` shows `want`: a blank shows only its
// background (and whether it is reversed).
bool Shows(const TerminalLook& look, const Glyph& want) {
    if (want.ch == U' ') return look.bg == want.look.bg && look.reverse == want.look.reverse;
    return SameLook(look, want.look);
}

// Has to agree with what AppendUtf8 writes, since the search counts with this and the bytes are
// made with that. U+2588 lies between 0x800 and 0x10000 and counts 3.
int Utf8Length(char32_t ch) { return ch < 0x80 ? 1 : ch < 0x800 ? 2 : ch < 0x10000 ? 3 : 4; }

// A cell erased with this background, as our terminal makes it.
Glyph Erased(int bg) {
    Glyph g;
    g.look.bg = bg;
    return g;
}

// The length is taken from `a`, so `b` must have at least as many cells.
bool RowsEqual(const std::vector<Glyph>& a, const std::vector<Glyph>& b) {
    for (std::size_t c = 0; c < a.size(); ++c)
        if (!LookSame(a[c], b[c])) return false;
    return true;
}

// An empty candidate means the terminal has no such way, so it is passed over instead of winning
// as the shortest. On equal length the earlier one stays.
void Keep(std::string& best, std::string candidate) {
    if (!candidate.empty() && (best.empty() || candidate.size() < best.size())) best = std::move(candidate);
}
}  // namespace

// Empty bytes alone do not tell failure: a cost of kNone means no way, while a cost of 0 means
// nothing had to be sent.
struct LeastBytes::Plan {
    int cost = kNone;
    std::string bytes;
};

// The move table has an entry for each pair of cells, twice for the pending wrap: 25 x 80 makes
// 2000 x 2 x 2000 = 8,000,000 shorts, all -1 until asked for.
LeastBytes::LeastBytes(TerminalCaps terminalCaps, int rowCount, int columnCount)
    : caps(std::move(terminalCaps)), rows(rowCount), columns(columnCount),
      moveCosts(static_cast<std::size_t>(rowCount) * columnCount * 2 * rowCount * columnCount, -1) {}

// Makes a capability's string once for each set of parameters. The key holds the address of `cap`,
// not its text, so callers must pass a member of `caps`, never a temporary. The returned reference
// stays good as the map grows, because std::map does not move its elements.
const std::string& LeastBytes::Param(const std::string& cap, int a, int b) {
    static const std::string none;
    if (cap.empty()) return none;
    auto key = std::make_tuple(&cap, a, b);
    auto found = made.find(key);
    if (found != made.end()) return found->second;
    // A negative `b` means the capability takes one parameter. The result is copied into the map,
    // as tiparm's own buffer is used again by its next call.
    return made.emplace(key, b < 0 ? tiparm(cap.c_str(), a) : tiparm(cap.c_str(), a, b)).first->second;
}

// The shorter of the counted form and the single form repeated, or empty if the terminal has
// neither. With a counted form of 4 bytes and a single one of 3, a count of 1 takes the single (3
// against 4) and a count of 2 the counted (4 against 6).
std::string LeastBytes::Counted(const std::string& many, const std::string& one, int count) {
    std::string best = Param(many, count);
    if (!one.empty()) {
        std::string repeated;
        for (int i = 0; i < count; ++i) repeated += one;
        Keep(best, repeated);
    }
    return best;
}

// Starts from the absolute move, which works from any cursor state, and lets shorter ways replace
// it: home, a move within the row, or a vertical move followed by one across. With a wrap pending
// even the cell the cursor is on needs a move, as the next character would otherwise go to the
// next row.
std::string LeastBytes::MoveString(const Where& from, int row, int column) {
    if (!from.pending && from.row == row && from.column == column) return {};
    std::string best = Param(caps.cup, row, column);
    if (row == 0 && column == 0) Keep(best, caps.home);
    int known = from.pending ? -1 : from.column;  // after the last column only absolute columns
    // The shortest way to the column within a row. The relative moves need a known column; the
    // absolute column and the carriage return, alone or with a move forward from column 0, work
    // without one.
    auto across = [&] {
        std::string way;
        if (known >= 0 && column > known) Keep(way, Counted(caps.cuf, caps.cuf1, column - known));
        if (known >= 0 && column < known) Keep(way, Counted(caps.cub, caps.cub1, known - column));
        Keep(way, Param(caps.hpa, column));
        if (!caps.cr.empty()) {
            if (column == 0) Keep(way, caps.cr);
            else if (std::string forward = Counted(caps.cuf, caps.cuf1, column); !forward.empty())
                Keep(way, caps.cr + forward);
        }
        return way;
    };
    if (from.row == row) {
        Keep(best, across());
    } else {
        std::string vertical = Param(caps.vpa, row);
        if (row < from.row && !caps.cuu1.empty()) {
            std::string up;
            for (int i = row; i < from.row; ++i) up += caps.cuu1;
            Keep(vertical, up);
        }
        if (row > from.row && !caps.cud1.empty()) {
            std::string down;
            for (int i = from.row; i < row; ++i) down += caps.cud1;
            Keep(vertical, down);
        }
        // A vertical move keeps the column, so it is enough by itself only if the column is known
        // and right already. With a wrap pending `known` is -1, which matches no column, and a
        // move across is added.
        if (!vertical.empty()) {
            if (known == column) Keep(best, vertical);
            else if (std::string sideways = across(); !sideways.empty()) Keep(best, vertical + sideways);
        }
    }
    return best;
}

// The length of MoveString, kept by both ends. On 25 x 80, from row 1, column 2, no wrap pending,
// to row 0, column 5 the index is ((1 x 80 + 2) x 2 + 0) x 2000 + 5 = 328005. The positions are
// not checked, so they must lie on the screen.
int LeastBytes::MoveCost(const Where& from, int row, int column) {
    std::size_t at = ((static_cast<std::size_t>(from.row) * columns + from.column) * 2 + (from.pending ? 1 : 0)) *
                         static_cast<std::size_t>(rows) * columns +
                     static_cast<std::size_t>(row) * columns + column;
    if (moveCosts[at] < 0) moveCosts[at] = static_cast<short>(MoveString(from, row, column).size());
    return moveCosts[at];
}

// Attributes can only be added: one that goes off, or a colour back to the
// default, takes the normal rendition first.
std::string LeastBytes::Transition(const TerminalLook& from, const TerminalLook& to) {
    if (SameLook(from, to)) return {};
    bool off = (from.bold && !to.bold) || (from.blink && !to.blink) || (from.reverse && !to.reverse) ||
               (from.fg >= 0 && to.fg < 0) || (from.bg >= 0 && to.bg < 0);
    // The normal rendition drops everything, so what is to stay is set again: from bold in colour
    // 1 to plain colour 1 the result is sgr0 followed by setaf for 1.
    TerminalLook now = off ? TerminalLook{} : from;
    std::string out = off ? caps.sgr0 : std::string();
    if (to.bold && !now.bold) out += caps.bold;
    if (to.blink && !now.blink) out += caps.blink;
    if (to.reverse && !now.reverse) out += caps.rev;
    // A negative colour is the default and has no string here; where it is a change, sgr0 above
    // has already made it.
    if (to.fg >= 0 && to.fg != now.fg) out += Param(caps.setaf, to.fg);
    if (to.bg >= 0 && to.bg != now.bg) out += Param(caps.setab, to.bg);
    return out;
}

// Gives each distinct rendition a number that stays the same for the object's life, since `looks`
// only grows. The cost table must stay square: the old rows get one more column, then a new row of
// the full width is added.
int LeastBytes::LookIndex(const TerminalLook& look) {
    for (std::size_t i = 0; i < looks.size(); ++i)
        if (SameLook(looks[i], look)) return static_cast<int>(i);
    looks.push_back(look);
    for (auto& row : transitionCosts) row.push_back(-1);
    transitionCosts.emplace_back(looks.size(), -1);
    return static_cast<int>(looks.size() - 1);
}

// `from` and `to` are numbers from LookIndex, not a row's own. The reference into the table holds
// across the call because Transition adds no renditions.
int LeastBytes::TransitionCost(int from, int to) {
    short& cost = transitionCosts[from][to];
    if (cost < 0) cost = static_cast<short>(Transition(looks[from], looks[to]).size());
    return cost;
}

namespace {
// What led to a state of a row's search.
struct Back {
    int prev = -1;    // the state before (for an entry: the index of the state before the row)
    char action = 0;  // 'n' entry, 'w' write, 'e' erase to the end, 'x' erase characters, 'j' jump
    int count = 0;    // characters erased
};

// The state between rows: where the cursor is and the rendition set.
struct Between {
    int row, column;
    bool pending;
    int look;  // global look index
    // Bytes spent from the start of the search up to here, over all rows done so far.
    int cost;
    int state = -1;  // the row search's state it left from
    int erased = 0;  // characters erased before leaving, the cursor staying
};
}  // namespace

// Takes the differing rows in order. A state within a row is a column, a rendition and the
// background erased with, if any; what leaves one row enters the next. The cost covers the last
// cursor move but not Way's first step. An empty Plan, which Way passes over, comes back when the
// cursor's row last would give the same order as top down.
LeastBytes::Plan LeastBytes::Search(const TerminalEmulator& start, const GlyphRows& target, int cursorRow,
                                    int cursorColumn, bool cursorRowLast) {
    const GlyphRows& now = start.Cells();
    const int W = columns;
    // Where the terminal wraps as soon as the last column is written, filling the bottom right
    // cell would scroll the screen. That cell is then never written and counts as right.
    auto skip = [&](int r, int c) { return caps.autoMargins && !caps.lateWrap && r == rows - 1 && c == W - 1; };
    std::vector<int> order;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < W; ++c)
            if (!skip(r, c) && !LookSame(now[r][c], target[r][c])) {
                order.push_back(r);
                break;
            }
    if (cursorRowLast) {
        auto it = std::find(order.begin(), order.end(), cursorRow);
        if (it == order.end() || it + 1 == order.end()) return {};  // the same as top down
        order.erase(it);
        order.push_back(cursorRow);
    }

    // The most a state can cost above the cheapest and still matter: from
    // the cheapest, any cursor and rendition is one move and one change away.
    int reach = 0;
    // The corners are enough because the numbers in a move get longer towards the last row and
    // column.
    for (int r : {0, rows - 1})
        for (int c : {0, W - 1}) reach = std::max(reach, static_cast<int>(Param(caps.cup, r, c).size()));
    int colourMost = 0;
    for (int colour = 0; colour < 16; ++colour)
        colourMost = std::max(colourMost, static_cast<int>(Param(caps.setaf, colour).size() + Param(caps.setab, colour).size()));
    // With the colours this bounds the longest change Transition makes: normal rendition, three
    // attributes, two colours.
    reach += static_cast<int>(caps.sgr0.size() + caps.bold.size() + caps.blink.size() + caps.rev.size()) + colourMost;

    // One row's finished search, kept until the bytes are made. `lk` counts its renditions and
    // `ek` its erase states; `lookIds` turns a rendition's place in the row into its LookIndex
    // number.
    struct RowSearch {
        int row;
        std::vector<int> lookIds;
        int lk, ek;
        std::vector<int> cost;
        std::vector<Back> back;
    };
    // stages[k] is what enters searches[k] and stages[k + 1] what leaves it, so there is one stage
    // more than searches.
    std::vector<std::vector<Between>> stages(1);
    std::vector<RowSearch> searches;
    stages[0].push_back(Between{start.Row(), start.Column(), start.WrapPending(), LookIndex(start.Look()), 0});

    for (int r : order) {
        const std::vector<Glyph>& cur = now[r];
        const std::vector<Glyph>& want = target[r];
        const std::vector<Between>& entering = stages.back();
        RowSearch s;
        s.row = r;
        auto addLook = [&](const TerminalLook& look) {
            int id = LookIndex(look);
            if (std::find(s.lookIds.begin(), s.lookIds.end(), id) == s.lookIds.end()) s.lookIds.push_back(id);
        };
        for (const Between& b : entering) addLook(looks[b.look]);
        std::vector<int> blankBgs;
        for (const Glyph& g : want) {
            addLook(g.look);
            if (g.ch == U' ' && std::find(blankBgs.begin(), blankBgs.end(), g.look.bg) == blankBgs.end())
                blankBgs.push_back(g.look.bg);
        }
        // A blank may be written in any rendition of its background: the
        // ones in effect, or the row's own, with that background.
        std::size_t base = s.lookIds.size();
        // `base` is fixed beforehand because addLook lengthens the list during the loop. Variants
        // of variants would bring nothing new.
        for (std::size_t i = 0; i < base; ++i)
            for (int bg : blankBgs) {
                TerminalLook variant = looks[s.lookIds[i]];
                variant.bg = bg;
                addLook(variant);
            }
        s.lk = static_cast<int>(s.lookIds.size());
        // The backgrounds erasing can leave; index 0 is "not erased".
        std::vector<int> eraseBgs;
        // Which erase state each rendition leads to. Without bce erasing leaves the default
        // background whatever is set, so all renditions share index 1 and `ek` is 2.
        std::vector<int> eraseOf(s.lk);
        for (int L = 0; L < s.lk; ++L) {
            int bg = caps.bce ? looks[s.lookIds[L]].bg : -1;
            auto it = std::find(eraseBgs.begin(), eraseBgs.end(), bg);
            if (it == eraseBgs.end()) eraseBgs.push_back(bg), it = eraseBgs.end() - 1;
            eraseOf[L] = 1 + static_cast<int>(it - eraseBgs.begin());
        }
        s.ek = 1 + static_cast<int>(eraseBgs.size());
        // Whether cell k needs no more work. In a state with E above 0 the cells from the cursor
        // to the end of the row have been erased, so the old content no longer counts.
        auto ok = [&](int E, int k) {
            return skip(r, k) || LookSame(E == 0 ? cur[k] : Erased(eraseBgs[E - 1]), want[k]);
        };
        // Whether all cells from k on are right, which is when the row may be left at k. Entry W
        // stays 1, as nothing remains there.
        std::vector<std::vector<char>> suffixOk(s.ek, std::vector<char>(W + 1, 1));
        for (int E = 0; E < s.ek; ++E)
            for (int k = W - 1; k >= 0; --k) suffixOk[E][k] = suffixOk[E][k + 1] && ok(E, k);
        std::vector<std::vector<int>> validFor(W);
        for (int c = 0; c < W; ++c)
            for (int L = 0; L < s.lk; ++L)
                if (Shows(looks[s.lookIds[L]], want[c])) validFor[c].push_back(L);

        // The trace back takes this apart again by division. With lk 3 and ek 2, column 5,
        // rendition 1, erase state 1 is (5 x 3 + 1) x 2 + 1 = 33, and 33 / 6 = 5, (33 / 2) % 3 =
        // 1.
        auto index = [&](int c, int L, int E) { return (c * s.lk + L) * s.ek + E; };
        // Column W is the extra one: the state after the row's last cell was written.
        s.cost.assign(static_cast<std::size_t>(W + 1) * s.lk * s.ek, kNone);
        s.back.assign(s.cost.size(), Back{});
        auto relax = [&](int to, int cost, Back how) {
            if (cost < s.cost[to]) s.cost[to] = cost, s.back[to] = how;
        };
        for (std::size_t g = 0; g < entering.size(); ++g) {
            const Between& b = entering[g];
            int L = static_cast<int>(std::find(s.lookIds.begin(), s.lookIds.end(), b.look) - s.lookIds.begin());
            Where from{b.row, b.column, b.pending};
            // The row may be entered at any column up to and including its first wrong cell. If
            // cells 0 to 9 are right and 10 is wrong, entries are made at 0 to 10; one further
            // right would leave cell 10 wrong.
            for (int q = 0; q < W; ++q) {
                relax(index(q, L, 0), b.cost + MoveCost(from, r, q), Back{static_cast<int>(g), 'n'});
                if (!ok(0, q)) break;
            }
        }
        std::vector<Between> leaving;
        // Keeps one way out for each cursor and rendition, the cheapest, together with the state
        // it is traced back from.
        auto leave = [&](int column, bool pending, int L, int cost, int state, int erased) {
            for (Between& b : leaving)
                if (b.column == column && b.pending == pending && b.look == s.lookIds[L]) {
                    if (cost < b.cost) b.cost = cost, b.state = state, b.erased = erased;
                    return;
                }
            leaving.push_back(Between{r, column, pending, s.lookIds[L], cost, state, erased});
        };
        // One pass from left to right is enough: each step goes to a higher column except the
        // erase to the end, which stays in its column. So those erases are tried first, and after
        // them the costs at `c` are final.
        for (int c = 0; c <= W; ++c) {
            if (c < W && !caps.el.empty())
                for (int L = 0; L < s.lk; ++L)
                    for (int E = 0; E < s.ek; ++E) {
                        int at = index(c, L, E);
                        if (s.cost[at] < kNone && eraseOf[L] != E)
                            relax(index(c, L, eraseOf[L]), s.cost[at] + static_cast<int>(caps.el.size()), Back{at, 'e'});
                    }
            for (int L = 0; L < s.lk; ++L)
                for (int E = 0; E < s.ek; ++E) {
                    int at = index(c, L, E);
                    int cost = s.cost[at];
                    if (cost >= kNone) continue;
                    // After the last cell the cursor is taken to stand on it with the wrap
                    // pending, so the next move has to set the column.
                    if (c == W) {
                        leave(W - 1, true, L, cost, at, 0);
                        continue;
                    }
                    if (suffixOk[E][c]) leave(c, false, L, cost, at, 0);
                    Where here{r, c, false};
                    // Cells already right may be written too: passing two of them in the rendition
                    // in effect costs 2 bytes if they are ASCII, less than a move of 3.
                    if (!skip(r, c))
                        for (int L2 : validFor[c])
                            relax(index(c + 1, L2, E),
                                  cost + TransitionCost(s.lookIds[L], s.lookIds[L2]) + Utf8Length(want[c].ch),
                                  Back{at, 'w'});
                    if (!caps.ech.empty()) {
                        Glyph erased = Erased(caps.bce ? looks[s.lookIds[L]].bg : -1);
                        // Erasing characters leaves the cursor where it is and the cells after
                        // them as they were, so the erase state stays E. The run ends at the first
                        // cell that an erased one would not match.
                        for (int n = 1; c + n <= W && LookSame(erased, want[c + n - 1]); ++n) {
                            int erasing = cost + static_cast<int>(Param(caps.ech, n).size());
                            if (suffixOk[E][c + n]) leave(c, false, L, erasing, at, n);
                            if (c + n < W) relax(index(c + n, L, E), erasing + MoveCost(here, r, c + n), Back{at, 'x', n});
                        }
                    }
                    // Jumps pass only over right cells; the first wrong one can be landed on but
                    // not crossed.
                    for (int q = c + 1; q < W && ok(E, q - 1); ++q)
                        relax(index(q, L, E), cost + MoveCost(here, r, q), Back{at, 'j'});
                }
        }
        // Ways out too dear to win are dropped here: with a cheapest of 30 and a reach of 50, one
        // of 80 is kept and one of 81 is not.
        int cheapest = kNone;
        for (const Between& b : leaving) cheapest = std::min(cheapest, b.cost);
        std::vector<Between> kept;
        for (const Between& b : leaving)
            if (b.cost <= cheapest + reach) kept.push_back(b);
        stages.push_back(std::move(kept));
        searches.push_back(std::move(s));
    }

    // The cheapest end, with the cursor moved to where it belongs.
    Plan plan;
    int best = -1;
    const std::vector<Between>& last = stages.back();
    for (std::size_t i = 0; i < last.size(); ++i) {
        // The move to the final cursor position counts, so a dearer way out that ends nearer to it
        // can win.
        int cost = last[i].cost + MoveCost(Where{last[i].row, last[i].column, last[i].pending}, cursorRow, cursorColumn);
        if (cost < plan.cost) plan.cost = cost, best = static_cast<int>(i);
    }
    if (best < 0) return {};

    // The bytes, from the end back.
    std::vector<std::string> pieces;
    const Between* at = &last[best];
    // Pieces are collected last first, so the final move comes first and an erase made before
    // leaving a row is added after the move that follows it.
    pieces.push_back(MoveString(Where{at->row, at->column, at->pending}, cursorRow, cursorColumn));
    for (std::size_t k = searches.size(); k-- > 0;) {
        RowSearch& s = searches[k];
        if (at->erased > 0) pieces.push_back(Param(caps.ech, at->erased));
        int state = at->state;
        const std::vector<Glyph>& want = target[s.row];
        while (true) {
            const Back& b = s.back[state];
            int c = state / (s.lk * s.ek), L = (state / s.ek) % s.lk;
            if (b.action == 'n') {
                // For an entry `prev` is a place in the stage before the row, not a state of the
                // row, so the walk goes on in the row before.
                const Between& before = stages[k][b.prev];
                pieces.push_back(MoveString(Where{before.row, before.column, before.pending}, s.row, c));
                at = &before;
                break;
            }
            int pc = b.prev / (s.lk * s.ek), pL = (b.prev / s.ek) % s.lk;
            std::string piece;
            if (b.action == 'w') {
                piece = Transition(looks[s.lookIds[pL]], looks[s.lookIds[L]]);
                AppendUtf8(piece, want[pc].ch);
            } else if (b.action == 'e') {
                piece = caps.el;
            } else if (b.action == 'x') {
                piece = Param(caps.ech, b.count) + MoveString(Where{s.row, pc, false}, s.row, c);
            } else {
                piece = MoveString(Where{s.row, pc, false}, s.row, c);
            }
            pieces.push_back(std::move(piece));
            state = b.prev;
        }
    }
    // Turns the pieces round into sending order.
    for (std::size_t i = pieces.size(); i-- > 0;) plan.bytes += pieces[i];
    return plan;
}

// Each first step is run through the emulator, so Search starts from the cells, cursor and
// rendition it really leaves.
std::string LeastBytes::Way(const TerminalEmulator& before, const GlyphRows& target, int cursorRow, int cursorColumn) {
    std::vector<std::string> firsts{std::string()};
    const GlyphRows& now = before.Cells();
    int differing = 0;
    for (int r = 0; r < rows; ++r) differing += RowsEqual(now[r], target[r]) ? 0 : 1;
    if (differing >= 3) {
        const TerminalLook& look = before.Look();
        Where cursor{before.Row(), before.Column(), before.WrapPending()};
        // Fills: the rendition in effect, or a blank's of the new screen
        // (its own, or the one in effect with its background).
        std::vector<TerminalLook> fillLooks{look};
        // Looks at the last cell of each row from the bottom up. The limit is tested once a row
        // and a row can add two, so there can be five fills.
        for (int r = rows - 1; r >= 0 && fillLooks.size() < 4; --r) {
            const Glyph& g = target[r][columns - 1];
            if (g.ch != U' ') continue;
            TerminalLook keep = look;
            keep.bg = g.look.bg;
            for (const TerminalLook& f : {g.look, keep})
                if (std::none_of(fillLooks.begin(), fillLooks.end(), [&](const TerminalLook& x) { return SameLook(x, f); }))
                    fillLooks.push_back(f);
        }
        for (const TerminalLook& fill : fillLooks) firsts.push_back(Transition(look, fill) + caps.clear);
        // Rows that moved up by `count`: each run of rows whose new cells
        // are the old ones `count` rows lower.
        for (int count = 1; count < rows - 1; ++count) {
            for (int a = 0; a + count < rows;) {
                int b = a;
                int gain = 0;
                // A run is worth trying only if it puts right at least one row that was wrong. If
                // new rows 0 to 9 are old rows 3 to 12, count is 3, the run ends at b = 10, and
                // the rows involved are 0 to 12.
                while (b + count < rows && RowsEqual(target[b], now[b + count])) {
                    if (!RowsEqual(target[b], now[b])) ++gain;
                    ++b;
                }
                if (gain == 0) {
                    a = b + 1;
                    continue;
                }
                int top = a, bottom = b - 1 + count;
                for (const TerminalLook& fill : fillLooks) {
                    std::string colour = Transition(look, fill);
                    std::string take = Counted(caps.dl, caps.dl1, count);
                    if (!take.empty()) {
                        // The fill is set before the delete so that the blank rows coming in take
                        // its background.
                        std::string deleted = MoveString(cursor, top, 0) + colour + take;
                        firsts.push_back(deleted);
                        // The delete also pulls up the rows below `bottom`. Inserting as many rows
                        // at bottom - count + 1 puts them back: with rows 0 to 12 and a count of
                        // 3, old row 13 comes to 10 and returns to 13.
                        std::string put = Counted(caps.il, caps.il1, count);
                        if (!put.empty() && bottom < rows - 1)
                            firsts.push_back(deleted + MoveString(Where{top, 0, false}, bottom - count + 1, 0) + put);
                    }
                    std::string scroll = Counted(caps.indn, caps.ind, count);
                    // Setting the region homes the cursor, hence the move from 0, 0, and the
                    // scroll works at the region's bottom row. The region is set back to the whole
                    // screen, as later output counts on it.
                    if (!caps.csr.empty() && !scroll.empty())
                        firsts.push_back(Param(caps.csr, top, bottom) + MoveString(Where{0, 0, false}, bottom, 0) +
                                         colour + scroll + Param(caps.csr, 0, rows - 1));
                }
                a = b;
            }
        }
    }
    Plan best;
    for (const std::string& first : firsts) {
        TerminalEmulator after = before;
        after.Feed(first);
        for (bool cursorRowLast : {false, true}) {
            Plan plan = Search(after, target, cursorRow, cursorColumn, cursorRowLast);
            if (plan.cost >= kNone) continue;
            plan.cost += static_cast<int>(first.size());
            // Only a shorter total replaces the best, so on a tie the earlier first step stays,
            // beginning with none at all.
            if (plan.cost < best.cost) best.cost = plan.cost, best.bytes = first + plan.bytes;
        }
    }
    return best.bytes;
}

std::size_t LeastBytes::Printed(const GlyphRows& screen, int count) {
    std::size_t bytes = 0;
    const TerminalLook plain;
    for (int r = 0; r < count && r < rows; ++r) {
        const std::vector<Glyph>& row = screen[r];
        int last = columns;
        while (last > 0 && LookSame(row[last - 1], Glyph{})) --last;
        TerminalLook now = plain;
        for (int c = 0; c < last; ++c) {
            // A blank that the current rendition shows correctly causes no change, so a colour can
            // run on across it.
            if (!Shows(now, row[c])) {
                bytes += Transition(now, row[c].look).size();
                now = row[c].look;
            }
            bytes += static_cast<std::size_t>(Utf8Length(row[c].ch));
        }
        // Each row ends in the normal rendition, which is why the next can start from `plain`. An
        // empty row costs 2 bytes, and one with two plain ASCII letters 4.
        bytes += Transition(now, plain).size() + 2;
    }
    return bytes;
}
