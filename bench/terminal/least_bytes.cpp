// The least-bytes search: the first steps tried (nothing, a clear, an
// erase below, one move of rows), then the differing rows chained by the cursor and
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
      ht(Capability("ht")),
      cbt(Capability("cbt")),
      cuu(Capability("cuu")),
      cud(Capability("cud")),
      sc(Capability("sc")),
      rc(Capability("rc")),
      ed(Capability("ed")),
      tabStop(tigetnum("it")),
      sgr(Capability("sgr")),
      op(Capability("op")),
      smso(Capability("smso")),
      rmso(Capability("rmso")),
      rows(rowCount),
      columns(columnCount),
      moveCosts(static_cast<std::size_t>(rowCount) * columnCount * 2 * rowCount * columnCount, -1) {}

// The rows that differ after a first step and the cursor's row, top down
// (kind 0 and 1) or bottom up (2 and 3), in the odd kinds with the cursor's
// row moved to the end (empty when that order is the same as one before).
std::vector<int> LeastBytes::RowOrder(const TerminalEmulator& start, const GlyphRows& target, int cursorRow,
                                      int kind) const {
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
    if (kind >= 2) {
        if (order.size() < 2) return {};
        std::reverse(order.begin(), order.end());
    }
    if (kind & 1) {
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
                                    int cursorColumn, int kind, int restoreLook) {
    std::vector<int> order = RowOrder(start, target, cursorRow, kind);
    if (kind > 0 && order.empty()) return Plan{kNone, {}, false};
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
    // Where the cursor ends where it began, the end may also be a restore
    // of the cursor saved before anything else (it restores the rendition
    // saved too).
    const std::vector<Between>& last = stages.back();
    const bool inside = cursorRow >= 0 && cursorRow < rows && cursorColumn >= 0 && cursorColumn < columns;
    const int restLook = inside ? LookIndex(target[cursorRow][cursorColumn].look) : -1;
    int best = -1, bestCost = kNone;
    bool bestRests = false, bestRestored = false;
    const int restoring = restoreLook >= 0 ? static_cast<int>(sc.size() + rc.size()) : kNone;
    for (std::size_t i = 0; i < last.size(); ++i) {
        int cost =
            last[i].cost + MoveCost(Where{last[i].row, last[i].column, last[i].pending}, cursorRow, cursorColumn);
        for (bool restored : {false, true}) {
            if (restored) cost = last[i].cost + restoring;
            bool rests = (restored ? restoreLook : last[i].look) == restLook;
            if (cost < bestCost || (cost == bestCost && rests && !bestRests))
                bestCost = cost, best = static_cast<int>(i), bestRests = rests, bestRestored = restored;
        }
    }
    if (best < 0) return Plan{kNone, {}, false};

    // The bytes, from the end back.
    std::vector<std::string> pieces;
    const Between* at = &last[best];
    pieces.push_back(bestRestored ? rc : MoveString(Where{at->row, at->column, at->pending}, cursorRow, cursorColumn));
    for (std::size_t k = searches.size(); k-- > 0;) at = &stages[k][searches[k].Unwind(*at, stages[k], pieces)];
    Plan plan{bestCost, {}, bestRests, bestRestored};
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
    // Erasing from the start of a row to the end of the screen, in a fill:
    // from each row with a cell still wrong that wants the blank it leaves.
    // Of fills that leave the same blank, only the first is taken.
    const Where cursor{before.Row(), before.Column(), before.WrapPending()};
    std::vector<int> erasedBgs;
    for (const TerminalLook& fill : fills) {
        if (ed.empty()) break;
        const Glyph erased = Erased(caps.bce ? fill.bg : -1);
        if (std::find(erasedBgs.begin(), erasedBgs.end(), erased.look.bg) != erasedBgs.end()) continue;
        erasedBgs.push_back(erased.look.bg);
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < columns; ++c)
                if (!LookSame(now[r][c], target[r][c]) && LookSame(erased, target[r][c])) {
                    firsts.push_back(MoveString(cursor, r, 0) + Transition(look, fill) + ed);
                    break;
                }
    }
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
    // The cursor back where it is: saving it first lets the end restore it.
    const bool back = !sc.empty() && !rc.empty() && !before.WrapPending() && before.Row() == cursorRow &&
                      before.Column() == cursorColumn;
    const int restoreLook = back ? LookIndex(before.Look()) : -1;
    for (const std::string& first : FirstSteps(before, target)) {
        TerminalEmulator after = before;
        after.Feed(first);
        // A first step that cannot beat the best found so far is not searched.
        if (best.cost<kNone&& static_cast<int>(first.size()) + Floor(after, target)> best.cost) continue;
        for (int kind = 0; kind < 4; ++kind) {
            Plan plan = Search(after, target, cursorRow, cursorColumn, kind, restoreLook);
            if (plan.cost >= kNone) continue;
            plan.cost += static_cast<int>(first.size());
            if (plan.cost < best.cost || (plan.cost == best.cost && plan.rests && !best.rests))
                best = Plan{plan.cost, (plan.restored ? sc : std::string()) + first + plan.bytes, plan.rests};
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
