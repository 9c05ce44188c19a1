// The least-bytes search: the first steps tried (nothing, a clear, one
// move of rows), then the differing rows chained by the cursor and
// rendition each leaves (least_bytes_row.cpp searches one row), and the
// cheapest end unwound into its bytes.
#include "least_bytes.h"

#include <algorithm>
#include <utility>

#include "least_bytes_row.h"
#include "platform/terminal/terminal_type.h"
#include "platform/terminal/curses_wide.h"

using namespace least_bytes;

namespace {
bool RowsEqual(const std::vector<Glyph>& a, const std::vector<Glyph>& b) {
    for (std::size_t c = 0; c < a.size(); ++c)
        if (!LookSame(a[c], b[c])) return false;
    return true;
}

void Keep(std::string& best, std::string candidate) {
    if (!candidate.empty() && (best.empty() || candidate.size() < best.size())) best = std::move(candidate);
}

std::string Capability(const char* name) {
    const char* value = TerminalCapability(name);
    return value == nullptr ? std::string() : std::string(value);
}
}  // namespace

LeastBytes::LeastBytes(TerminalCaps terminalCaps, int rowCount, int columnCount)
    : caps(std::move(terminalCaps)),
      rep(Capability("rep")),
      ri(Capability("ri")),
      rin(Capability("rin")),
      rows(rowCount),
      columns(columnCount),
      moveCosts(static_cast<std::size_t>(rowCount) * columnCount * 2 * rowCount * columnCount, -1) {}

const std::string& LeastBytes::Param(const std::string& cap, int a, int b) {
    static const std::string none;
    if (cap.empty()) return none;
    auto key = std::make_tuple(&cap, a, b);
    auto found = made.find(key);
    if (found != made.end()) return found->second;
    return made.emplace(key, b < 0 ? tiparm(cap.c_str(), a) : tiparm(cap.c_str(), a, b)).first->second;
}

std::string LeastBytes::Counted(const std::string& many, const std::string& one, int count) {
    std::string best = Param(many, count);
    if (!one.empty()) {
        std::string repeated;
        for (int i = 0; i < count; ++i) repeated += one;
        Keep(best, repeated);
    }
    return best;
}

bool LeastBytes::SkipCell(int row, int column) const {
    // Writing the last cell of a terminal that wraps at once would scroll it.
    return caps.autoMargins && !caps.lateWrap && row == rows - 1 && column == columns - 1;
}

std::string LeastBytes::MoveString(const Where& from, int row, int column) {
    if (!from.pending && from.row == row && from.column == column) return {};
    std::string best = Param(caps.cup, row, column);
    if (row == 0 && column == 0) Keep(best, caps.home);
    int known = from.pending ? -1 : from.column;  // after the last column only absolute columns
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
        if (!vertical.empty()) {
            if (known == column) Keep(best, vertical);
            else if (std::string sideways = across(); !sideways.empty()) Keep(best, vertical + sideways);
        }
    }
    return best;
}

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
    TerminalLook now = off ? TerminalLook{} : from;
    std::string out = off ? caps.sgr0 : std::string();
    if (to.bold && !now.bold) out += caps.bold;
    if (to.blink && !now.blink) out += caps.blink;
    if (to.reverse && !now.reverse) out += caps.rev;
    if (to.fg >= 0 && to.fg != now.fg) out += Param(caps.setaf, to.fg);
    if (to.bg >= 0 && to.bg != now.bg) out += Param(caps.setab, to.bg);
    return out;
}

int LeastBytes::LookIndex(const TerminalLook& look) {
    for (std::size_t i = 0; i < looks.size(); ++i)
        if (SameLook(looks[i], look)) return static_cast<int>(i);
    looks.push_back(look);
    for (auto& row : transitionCosts) row.push_back(-1);
    transitionCosts.emplace_back(looks.size(), -1);
    return static_cast<int>(looks.size() - 1);
}

int LeastBytes::TransitionCost(int from, int to) {
    short& cost = transitionCosts[from][to];
    if (cost < 0) cost = static_cast<short>(Transition(looks[from], looks[to]).size());
    return cost;
}

int LeastBytes::RepeatCost(char32_t ch, int count) {
    if (repeatCosts.empty()) repeatCosts.assign(static_cast<std::size_t>(128) * (columns + 1), -1);
    short& cost = repeatCosts[static_cast<std::size_t>(ch) * (columns + 1) + count];
    if (cost < 0) cost = static_cast<short>(Param(rep, static_cast<int>(ch), count).size());
    return cost;
}

int LeastBytes::EraseCharactersCost(int count) {
    if (eraseCosts.empty()) eraseCosts.assign(static_cast<std::size_t>(columns + 1), -1);
    short& cost = eraseCosts[count];
    if (cost < 0) cost = static_cast<short>(Param(caps.ech, count).size());
    return cost;
}

// The rows that differ after a first step and the cursor's row, top down,
// or with the cursor's row moved to the end (empty when that order is the
// same as top down).
std::vector<int> LeastBytes::RowOrder(const TerminalEmulator& start, const GlyphRows& target, int cursorRow,
                                      bool cursorRowLast) const {
    const GlyphRows& now = start.Cells();
    std::vector<int> order;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c)
            if (!SkipCell(r, c) && !LookSame(now[r][c], target[r][c])) {
                order.push_back(r);
                break;
            }
    // The cursor's row is searched even when its cells are right: the
    // cursor may get where it belongs by writing cells over again.
    if (cursorRow >= 0 && cursorRow < rows && std::find(order.begin(), order.end(), cursorRow) == order.end())
        order.insert(std::upper_bound(order.begin(), order.end(), cursorRow), cursorRow);
    if (cursorRowLast) {
        auto it = std::find(order.begin(), order.end(), cursorRow);
        if (it == order.end() || it + 1 == order.end()) return {};
        order.erase(it);
        order.push_back(cursorRow);
    }
    return order;
}

// The most a way between rows can cost above the cheapest and still
// matter: from the cheapest, any cursor and rendition is one move and one
// change away.
int LeastBytes::Slack() {
    int reach = 0;
    for (int r : {0, rows - 1})
        for (int c : {0, columns - 1}) reach = std::max(reach, static_cast<int>(Param(caps.cup, r, c).size()));
    int colourMost = 0;
    for (int colour = 0; colour < 16; ++colour)
        colourMost =
            std::max(colourMost, static_cast<int>(Param(caps.setaf, colour).size() + Param(caps.setab, colour).size()));
    return reach + static_cast<int>(caps.sgr0.size() + caps.bold.size() + caps.blink.size() + caps.rev.size()) +
           colourMost;
}

LeastBytes::Plan LeastBytes::Search(const TerminalEmulator& start, const GlyphRows& target, int cursorRow,
                                    int cursorColumn, bool cursorRowLast) {
    std::vector<int> order = RowOrder(start, target, cursorRow, cursorRowLast);
    if (cursorRowLast && order.empty()) return Plan{kNone, {}, false};
    const int slack = Slack();
    std::vector<std::vector<Between>> stages(1);
    stages[0].push_back(Between{start.Row(), start.Column(), start.WrapPending(), LookIndex(start.Look()), 0});
    std::vector<RowSearch> searches;
    for (int r : order) {
        searches.emplace_back(*this, r, start.Cells()[r], target[r]);
        std::vector<Between> leaving = searches.back().Run(stages.back());
        int cheapest = kNone;
        for (const Between& b : leaving) cheapest = std::min(cheapest, b.cost);
        std::erase_if(leaving, [&](const Between& b) { return b.cost > cheapest + slack; });
        stages.push_back(std::move(leaving));
    }

    // The cheapest end, with the cursor moved to where it belongs.
    // Of ends that cost the same, one that leaves the rendition of the
    // cursor's cell, where the player types next.
    const std::vector<Between>& last = stages.back();
    const bool inside = cursorRow >= 0 && cursorRow < rows && cursorColumn >= 0 && cursorColumn < columns;
    const int restLook = inside ? LookIndex(target[cursorRow][cursorColumn].look) : -1;
    int best = -1, bestCost = kNone;
    bool bestRests = false;
    for (std::size_t i = 0; i < last.size(); ++i) {
        int cost =
            last[i].cost + MoveCost(Where{last[i].row, last[i].column, last[i].pending}, cursorRow, cursorColumn);
        bool rests = last[i].look == restLook;
        if (cost < bestCost || (cost == bestCost && rests && !bestRests))
            bestCost = cost, best = static_cast<int>(i), bestRests = rests;
    }
    if (best < 0) return Plan{kNone, {}, false};

    // The bytes, from the end back.
    std::vector<std::string> pieces;
    const Between* at = &last[best];
    pieces.push_back(MoveString(Where{at->row, at->column, at->pending}, cursorRow, cursorColumn));
    for (std::size_t k = searches.size(); k-- > 0;) at = &stages[k][searches[k].Unwind(*at, stages[k], pieces)];
    Plan plan{bestCost, {}, bestRests};
    for (std::size_t i = pieces.size(); i-- > 0;) plan.bytes += pieces[i];
    return plan;
}

// Rows that moved up by `count`: each run of rows whose new cells are the
// old ones `count` rows lower, moved with a line delete at its top (the
// rows below come up too), that and a line insert below it, a scroll
// region, or, when the run reaches the bottom row, line feeds there.
void LeastBytes::RowsMovedUp(const TerminalEmulator& before, const GlyphRows& target,
                             const std::vector<TerminalLook>& fills, std::vector<std::string>& firsts) {
    const GlyphRows& now = before.Cells();
    const TerminalLook& look = before.Look();
    Where cursor{before.Row(), before.Column(), before.WrapPending()};
    std::string toBottom = MoveString(cursor, rows - 1, 0);
    if (!cursor.pending) Keep(toBottom, MoveString(cursor, rows - 1, cursor.column));
    if (cursor.row == rows - 1) toBottom.clear();  // a line feed there scrolls from any column
    for (int count = 1; count < rows - 1; ++count) {
        for (int a = 0; a + count < rows;) {
            int b = a, gain = 0;
            while (b + count < rows && RowsEqual(target[b], now[b + count])) {
                if (!RowsEqual(target[b], now[b])) ++gain;
                ++b;
            }
            if (gain == 0) {
                a = b + 1;
                continue;
            }
            int top = a, bottom = b - 1 + count;
            for (const TerminalLook& fill : fills) {
                std::string colour = Transition(look, fill);
                std::string take = Counted(caps.dl, caps.dl1, count);
                if (!take.empty()) {
                    std::string deleted = MoveString(cursor, top, 0) + colour + take;
                    firsts.push_back(deleted);
                    std::string put = Counted(caps.il, caps.il1, count);
                    if (!put.empty() && bottom < rows - 1)
                        firsts.push_back(deleted + MoveString(Where{top, 0, false}, bottom - count + 1, 0) + put);
                }
                std::string scroll = Counted(caps.indn, caps.ind, count);
                if (scroll.empty()) continue;
                if (top == 0 && bottom == rows - 1) {
                    firsts.push_back(toBottom + colour + scroll);
                    // Each row that comes in painted with blanks of the fill
                    // as it comes: where the terminal scrolls in the default
                    // colours, a row of the screen's own blanks is written.
                    if (!caps.cr.empty() && !caps.ind.empty()) {
                        std::string painted = toBottom + colour;
                        for (int i = 0; i < count; ++i) {
                            painted += caps.ind + caps.cr;
                            painted.append(
                                static_cast<std::size_t>(SkipCell(rows - 1, columns - 1) ? columns - 1 : columns), ' ');
                        }
                        firsts.push_back(painted);
                    }
                }
                if (!caps.csr.empty())
                    firsts.push_back(Param(caps.csr, top, bottom) + MoveString(Where{0, 0, false}, bottom, 0) + colour +
                                     scroll + Param(caps.csr, 0, rows - 1));
            }
            a = b;
        }
    }
}

// Rows that moved down by `count`: each run of rows whose new cells are
// the old ones `count` rows higher, moved with a line insert at the old
// top (the rows below go down too), that and a line delete below the run,
// or a scroll region scrolled back.
void LeastBytes::RowsMovedDown(const TerminalEmulator& before, const GlyphRows& target,
                               const std::vector<TerminalLook>& fills, std::vector<std::string>& firsts) {
    const GlyphRows& now = before.Cells();
    const TerminalLook& look = before.Look();
    Where cursor{before.Row(), before.Column(), before.WrapPending()};
    for (int count = 1; count < rows - 1; ++count) {
        for (int a = count; a < rows;) {
            int b = a, gain = 0;
            while (b < rows && RowsEqual(target[b], now[b - count])) {
                if (!RowsEqual(target[b], now[b])) ++gain;
                ++b;
            }
            if (gain == 0) {
                a = b + 1;
                continue;
            }
            int top = a - count, bottom = b - 1;  // the region that moves: rows top..bottom
            for (const TerminalLook& fill : fills) {
                std::string colour = Transition(look, fill);
                std::string put = Counted(caps.il, caps.il1, count);
                if (!put.empty()) {
                    std::string inserted = MoveString(cursor, top, 0) + colour + put;
                    firsts.push_back(inserted);
                    std::string take = Counted(caps.dl, caps.dl1, count);
                    if (!take.empty() && bottom < rows - 1)
                        firsts.push_back(inserted + MoveString(Where{top, 0, false}, bottom + 1, 0) + take);
                }
                std::string scroll = Counted(rin, ri, count);
                if (!caps.csr.empty() && !scroll.empty())
                    firsts.push_back(Param(caps.csr, top, bottom) + MoveString(Where{0, 0, false}, top, 0) + colour +
                                     scroll + Param(caps.csr, 0, rows - 1));
            }
            a = b;
        }
    }
}

std::vector<std::string> LeastBytes::FirstSteps(const TerminalEmulator& before, const GlyphRows& target) {
    std::vector<std::string> firsts{std::string()};
    const GlyphRows& now = before.Cells();
    if (std::equal(now.begin(), now.end(), target.begin(), RowsEqual)) return firsts;
    // Fills, the rendition set before rows move or the screen clears: the
    // one in effect, or one of the new screen's at the ends of its rows (a
    // blank's, which the rows that come in may want, or the first cell's,
    // which the text written next may want), or the one in effect with
    // such a cell's background.
    const TerminalLook& look = before.Look();
    std::vector<TerminalLook> fills{look};
    for (int r = rows - 1; r >= 0 && fills.size() < 8; --r)
        for (int c : {columns - 1, 0}) {
            const Glyph& g = target[r][c];
            TerminalLook keep = look;
            keep.bg = g.look.bg;
            for (const TerminalLook& f : {g.look, keep})
                if (fills.size() < 8 &&
                    std::none_of(fills.begin(), fills.end(), [&](const TerminalLook& x) { return SameLook(x, f); }))
                    fills.push_back(f);
        }
    for (const TerminalLook& fill : fills) firsts.push_back(Transition(look, fill) + caps.clear);
    RowsMovedUp(before, target, fills, firsts);
    RowsMovedDown(before, target, fills, firsts);
    return firsts;
}

// Less than any row search from `start` can cost: every run of one
// character among the cells still wrong that show one needs at least that
// character sent (written, or repeated), and every other row still wrong
// at least one byte.
int LeastBytes::Floor(const TerminalEmulator& start, const GlyphRows& target) const {
    const GlyphRows& now = start.Cells();
    int floor = 0;
    for (int r = 0; r < rows; ++r) {
        int row = 0;
        char32_t run = 0;
        bool wrong = false;
        for (int c = 0; c < columns; ++c) {
            if (SkipCell(r, c) || LookSame(now[r][c], target[r][c])) {
                run = 0;
                continue;
            }
            wrong = true;
            char32_t ch = target[r][c].ch;
            if (ch != U' ' && ch != run) row += Utf8Length(ch);
            run = ch == U' ' ? 0 : ch;
        }
        floor += wrong ? std::max(row, 1) : 0;
    }
    return floor;
}

std::string LeastBytes::Way(const TerminalEmulator& before, const GlyphRows& target, int cursorRow, int cursorColumn) {
    Plan best{kNone, {}, false};
    for (const std::string& first : FirstSteps(before, target)) {
        TerminalEmulator after = before;
        after.Feed(first);
        // A first step that cannot beat the best found so far is not searched.
        if (best.cost<kNone&& static_cast<int>(first.size()) + Floor(after, target)> best.cost) continue;
        for (bool cursorRowLast : {false, true}) {
            Plan plan = Search(after, target, cursorRow, cursorColumn, cursorRowLast);
            if (plan.cost >= kNone) continue;
            plan.cost += static_cast<int>(first.size());
            if (plan.cost < best.cost || (plan.cost == best.cost && plan.rests && !best.rests))
                best = Plan{plan.cost, first + plan.bytes, plan.rests};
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
            if (!Shows(now, row[c])) {
                bytes += Transition(now, row[c].look).size();
                now = row[c].look;
            }
            bytes += static_cast<std::size_t>(Utf8Length(row[c].ch));
        }
        bytes += Transition(now, plain).size() + 2;
    }
    return bytes;
}
