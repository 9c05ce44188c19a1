// The floor of a change of cells: the three cases of bytes_floor.h, each
// bound computed from the cells, and the least of them.
#include "bytes_floor.h"

#include <algorithm>
#include <map>
#include <set>
#include <tuple>

#include "bytes_floor_moves.h"

using namespace bytes_floor;

namespace {
constexpr int kFar = 1 << 28;

int Utf8Bytes(char32_t ch) { return ch < 0x80 ? 1 : ch < 0x800 ? 2 : ch < 0x10000 ? 3 : 4; }

bool Blank(const Glyph& g) { return g.ch == U' '; }

bool SameLook(const TerminalLook& a, const TerminalLook& b) {
    return a.fg == b.fg && a.bg == b.bg && a.bold == b.bold && a.blink == b.blink && a.reverse == b.reverse;
}

// The least bytes of a CSI m that leaves `look`, from any rendition: ESC [ m
// gives only the normal one; a single attribute turned on (ESC [ 1 m) only
// a rendition with that attribute; every other parameter has two digits
// or more (22, 25 and 27 turn one off, so five bytes reach any rendition).
int SettingFloor(const TerminalLook& look) {
    if (SameLook(look, TerminalLook{})) return 3;
    return look.bold || look.blink || look.reverse ? 4 : 5;
}

using GlyphKey = std::tuple<char32_t, int, int, bool, bool, bool>;
// A blank by what shows of it, as LookSame takes it.
GlyphKey KeyOf(const Glyph& g) {
    if (Blank(g)) return {g.ch, -1, g.look.bg, false, false, g.look.reverse};
    return {g.ch, g.look.fg, g.look.bg, g.look.bold, g.look.blink, g.look.reverse};
}

struct Step {
    const TerminalEmulator& before;
    const GlyphRows& target;
    int row, column;
    bool repeats;
    int rows, columns;
    const GlyphRows& now() const { return before.Cells(); }

    // Whether a cell can only be made by printing it (or kept from an old
    // one): every cell not blank, and a blank that no erase, scroll or
    // insert leaves: reversed, or, where the terminal erases with the
    // normal colours, on another background.
    bool Printed(const Glyph& g) const {
        return !Blank(g) || g.look.reverse || (!before.BackColourErase() && g.look.bg != -1);
    }

    // The first settings of the renditions of `looks`, but the one in
    // effect and the one a restore gives back (a restore gives back only a
    // rendition in effect before, so each other one is set once by a CSI m).
    // A blank is made (printed, erased, scrolled or inserted) in a
    // rendition of its background and reverse, so one such is set once
    // too, for each of `blanks` that no rendition counted shares; but where
    // the terminal erases in the normal colours, a blank of those comes
    // from an erase in any rendition.
    int Renditions(const std::vector<TerminalLook>& looks, const std::vector<TerminalLook>& blanks) const {
        std::vector<TerminalLook> counted{before.Look(), before.SavedLook()};
        int bytes = 0;
        for (const TerminalLook& look : looks) {
            if (std::any_of(counted.begin(), counted.end(), [&](const TerminalLook& l) { return SameLook(l, look); }))
                continue;
            counted.push_back(look);
            bytes += SettingFloor(look);
        }
        for (const TerminalLook& blank : blanks) {
            if (!before.BackColourErase() && blank.bg == -1 && !blank.reverse) continue;
            // A blank not reversed is erased in any rendition of its
            // background; a reversed one is printed in a reversed one.
            if (std::any_of(counted.begin(), counted.end(),
                            [&](const TerminalLook& l) { return l.bg == blank.bg && (l.reverse || !blank.reverse); }))
                continue;
            TerminalLook made;
            made.bg = blank.bg, made.reverse = blank.reverse;
            counted.push_back(made);
            // The cheapest: the normal rendition, or one attribute turned
            // on in a rendition of that background.
            bytes += blank.bg == -1 && !blank.reverse ? 3 : 4;
        }
        return bytes;
    }

    // Case A: nothing moves; the needed cells are the wrong ones not blank.
    FloorParts CaseA() const {
        FloorParts parts;
        std::vector<std::vector<char>> needed(rows, std::vector<char>(columns, 0));
        std::vector<TerminalLook> looks;
        std::map<char32_t, int> cellsOf;  // needed cells' bytes by character
        std::vector<char> from(static_cast<std::size_t>(rows) * columns * 2, 0);
        from[StateOf(columns, before.Row(), before.Column(), before.WrapPending())] = 1;
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < columns; ++c) {
                const Glyph& want = target[r][c];
                if (!Printed(want) || LookSame(now()[r][c], want)) continue;
                needed[r][c] = 1;
                if (!Blank(want)) looks.push_back(want.look);  // a blank shows in many renditions
                cellsOf[want.ch] += Utf8Bytes(want.ch);
                parts.characters += Utf8Bytes(want.ch);
                from[c + 1 < columns ? StateOf(columns, r, c + 1, false) : StateOf(columns, r, c, true)] = 1;
            }
        std::vector<TerminalLook> blanks;  // of the wrong blanks
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < columns; ++c)
                if (Blank(target[r][c]) && !LookSame(now()[r][c], target[r][c])) blanks.push_back(target[r][c].look);
        parts.renditions = Renditions(looks, blanks);

        // Each run's first cell and the states from which a print writes it.
        struct Run {
            char32_t ch;
            std::vector<int> at;
        };
        std::vector<Run> runs;
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < columns; ++c) {
                if (!needed[r][c]) continue;
                bool joined = c > 0 ? needed[r][c - 1] : (r > 0 && needed[r - 1][columns - 1]);
                if (joined) continue;
                Run run{target[r][c].ch, {StateOf(columns, r, c, false)}};
                if (c == 0 && r > 0) run.at.push_back(StateOf(columns, r - 1, columns - 1, true));
                runs.push_back(run);
            }
        std::vector<int> end;
        if (row >= 0 && row < rows && column >= 0 && column < columns) {
            end.push_back(StateOf(columns, row, column, false));
            if (column == columns - 1) end.push_back(StateOf(columns, row, column, true));
        }

        // The chains, with restores to the cursor saved before (K = 3) or
        // with a save on the way, two bytes once and a restore anywhere (K = 2).
        int best = kFar;
        for (bool saving : {false, true}) {
            MoveWorld world{
                rows,  columns, before.RegionTop(), before.RegionBottom(), before.SavedRow(), before.SavedColumn(),
                saving};
            std::vector<signed char> dist = MoveFloors(world, from);
            auto least = [&](const std::vector<int>& states) {
                int d = 3;
                for (int s : states) d = std::min<int>(d, dist[s]);
                return d;
            };
            const int cap = saving ? 2 : 3;
            int chains = least(end);
            std::map<char32_t, int> begun;  // chains of the runs each character begins
            for (const Run& run : runs) {
                int d = least(run.at);
                chains += d;
                begun[run.ch] += d;
            }
            int bound = parts.characters + chains;
            if (repeats) {
                // A set of repeated characters R costs at least: the other
                // characters' cells, for each one in R a repeat (3) and one
                // print of it unless the terminal repeats it already, and
                // the chains but those of the runs R's characters begin and
                // one (at most `cap`) per repeat. The least over R is at
                // least the larger of two sums taken character by character:
                // without the chains, and with them (its print then left
                // out, for it may be a chain's byte too).
                int without = 0, with = chains;
                for (auto [ch, bytes] : cellsOf) {
                    int print = ch == before.LastPrinted() ? 0 : Utf8Bytes(ch);
                    without += std::min(bytes, 3 + print);
                    with += std::min(bytes, 3 - begun[ch] - cap);
                }
                bound = std::max({without, with, Stretches([&](int r, int c) { return needed[r][c] != 0; })});
            }
            bound += saving ? 2 : 0;
            if (bound < best) best = bound, parts.chains = chains;
        }
        parts.a = best + parts.renditions;
        return parts;
    }

    // The renditions cells must be made in when cells may move: those of
    // the cells no old cell can supply. `printed(r, c)` says a cell not
    // blank is printed; `made(r, c)` a blank is made.
    template <typename Counted, typename Made>
    int MovedRenditions(Counted printed, Made made) const {
        std::vector<TerminalLook> looks, blanks;
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < columns; ++c) {
                if (!Blank(target[r][c]) && printed(r, c)) looks.push_back(target[r][c].look);
                if (Blank(target[r][c]) && made(r, c)) blanks.push_back(target[r][c].look);
            }
        return Renditions(looks, blanks);
    }

    // The least bytes of the cells `printed` says are printed, by glyph,
    // where a repeat may write them. A repeat writes one glyph into a run
    // of cells; its cells that end in more than one stretch of that glyph
    // (a row's cells of one glyph in a row) were split by cells written
    // after it, and reaching each split but the first takes a move of the
    // cursor (the cells before it are the repeat's, not written again),
    // one byte at least, counted nowhere else here. So a repeat costs at
    // least 2 and one byte for each stretch it ends in, but stretches at a
    // row's first column (where it may have wrapped in); a stretch not
    // repeated costs its cells.
    template <typename Counted>
    int Stretches(Counted printed) const {
        std::map<GlyphKey, std::pair<int, int>> byGlyph;  // (cells' bytes, a byte a stretch)
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < columns;) {
                const Glyph& g = target[r][c];
                int end = c, bytes = 0;
                for (; end < columns && KeyOf(target[r][end]) == KeyOf(g); ++end)
                    if (Printed(target[r][end]) && printed(r, end)) bytes += Utf8Bytes(g.ch);
                if (bytes > 0) {
                    auto& [cells, repeated] = byGlyph[KeyOf(g)];
                    cells += bytes;
                    repeated += std::min(bytes, c > 0 ? 1 : 0);
                }
                c = end;
            }
        int total = 0;
        for (auto& [key, costs] : byGlyph) total += std::min(costs.first, 2 + costs.second);
        return total;
    }

    // The least bytes of the characters, where glyph g is printed at least
    // `count[g]` times: each character's cells, or one print and a repeat.
    int Repeated(const std::map<GlyphKey, int>& count) const {
        std::map<char32_t, int> bytesOf;
        for (auto [key, n] : count)
            if (n > 0) bytesOf[std::get<0>(key)] += n * Utf8Bytes(std::get<0>(key));
        int characters = 0;
        for (auto [ch, bytes] : bytesOf)
            characters += std::min(bytes, 3 + (ch == before.LastPrinted() ? 0 : Utf8Bytes(ch)));
        return characters;
    }

    // Target row j's cells printed when it comes from old row i (-1: none)
    // with every cell in its column: their bytes, and the runs of them that
    // do not start at the first column.
    int RowCost(int i, int j) const {
        int bytes = 0, runs = 0;
        bool inRun = false;
        for (int c = 0; c < columns; ++c) {
            const Glyph& want = target[j][c];
            bool printed = Printed(want) && (i < 0 || !LookSame(now()[i][c], want));
            if (printed) {
                bytes += Utf8Bytes(want.ch);
                if (!inRun && c > 0) ++runs;
            }
            inRun = printed;
        }
        return bytes + runs;
    }

    // The same when the row's cells may come from any columns in order:
    // its bytes less the longest common run of cells, weighed by bytes.
    int ShiftedCost(int i, int j) const {
        int all = 0;
        for (const Glyph& g : target[j])
            if (Printed(g)) all += Utf8Bytes(g.ch);
        if (i < 0 || all == 0) return all;
        std::vector<int> prev(columns + 1, 0), cur(columns + 1, 0);
        for (int a = 1; a <= columns; ++a) {
            for (int b = 1; b <= columns; ++b) {
                const Glyph& want = target[j][b - 1];
                int match = Printed(want) && LookSame(now()[i][a - 1], want) ? prev[b - 1] + Utf8Bytes(want.ch) : 0;
                cur[b] = std::max({prev[b], cur[b - 1], match});
            }
            std::swap(prev, cur);
        }
        return all - prev[columns];
    }

    // At most as many cells come from old row i as the two rows share,
    // glyph by glyph: a bound of the common run that is cheap.
    int SharedCost(int i, int j) const {
        int all = 0, shared = 0;
        std::map<GlyphKey, int> old;
        if (i >= 0)
            for (const Glyph& g : now()[i])
                if (Printed(g)) ++old[KeyOf(g)];
        for (const Glyph& g : target[j]) {
            if (!Printed(g)) continue;
            all += Utf8Bytes(g.ch);
            auto it = old.find(KeyOf(g));
            if (it != old.end() && it->second > 0) --it->second, shared += Utf8Bytes(g.ch);
        }
        return all - shared;
    }

    // The same when cells may only move right, as inserting moves them:
    // each old cell kept lands at its column or further right, by as many
    // columns as cells were inserted before it, a count that does not
    // fall from one kept cell to the next. The most bytes of such a chain
    // of cells: a longest chain by column with the shift not falling.
    int RightShiftedCost(int i, int j) const {
        int all = 0;
        for (const Glyph& g : target[j])
            if (Printed(g)) all += Utf8Bytes(g.ch);
        if (i < 0 || all == 0) return all;
        std::vector<int> tree(columns + 1, 0);  // by shift + 1: the best chain ending at that shift or less
        auto best = [&](int shift) {
            int b = 0;
            for (int k = shift + 1; k > 0; k -= k & -k) b = std::max(b, tree[k]);
            return b;
        };
        std::vector<std::pair<int, int>> found;  // (shift, chain) of the matches of one old column
        for (int a = 0; a < columns; ++a) {
            found.clear();
            const Glyph& old = now()[i][a];
            if (!Printed(old)) continue;
            for (int b = a; b < columns; ++b)
                if (Printed(target[j][b]) && LookSame(old, target[j][b]))
                    found.emplace_back(b - a, best(b - a) + Utf8Bytes(target[j][b].ch));
            for (auto [shift, chain] : found)
                for (int k = shift + 1; k <= columns; k += k & -k) tree[k] = std::max(tree[k], chain);
        }
        return all - best(columns - 1);
    }

    // Where a repeat may write cells, a row's stretches (its cells side by
    // side of one glyph) that cost a byte each: every stretch with a cell
    // printed and not kept, but one at the first column (a repeat may
    // wrap into it). A stretch costs its cells' bytes if they are printed
    // one by one (a byte or more); if a repeat wrote one of its cells, the
    // repeat's own bytes (three or more) pay for the first stretch of its
    // run, and each later one is split from the one before by cells
    // written after the repeat, which the cursor reaches only by a move
    // (a byte or more that no other stretch counts). So a row costs at
    // least its stretches, with no move between runs counted (a move may
    // be a stretch's), and `kept(c)` says which cells an old row supplies.
    template <typename Kept>
    int StretchCost(int j, Kept kept) const {
        int stretches = 0;
        for (int c = 0; c < columns;) {
            const Glyph& g = target[j][c];
            int end = c;
            bool charged = false;
            for (; end < columns && KeyOf(target[j][end]) == KeyOf(g); ++end)
                if (Printed(target[j][end]) && !kept(end)) charged = true;
            if (charged && c > 0) ++stretches;
            c = end;
        }
        return stretches;
    }

    // The most cells of old row i that new row j can keep in their order:
    // a longest common subsequence of the printed cells.
    int CommonCells(int i, int j) const {
        if (i < 0) return 0;
        std::vector<int> prev(columns + 1, 0), cur(columns + 1, 0);
        for (int a = 1; a <= columns; ++a) {
            for (int b = 1; b <= columns; ++b) {
                const Glyph& want = target[j][b - 1];
                int match = Printed(want) && LookSame(now()[i][a - 1], want) ? prev[b - 1] + 1 : 0;
                cur[b] = std::max({prev[b], cur[b - 1], match});
            }
            std::swap(prev, cur);
        }
        return prev[columns];
    }

    // At most as many cells as the two rows share glyph by glyph: a bound
    // of CommonCells that is cheap.
    int SharedCells(int i, int j) const {
        if (i < 0) return 0;
        std::map<GlyphKey, int> old;
        for (const Glyph& g : now()[i])
            if (Printed(g)) ++old[KeyOf(g)];
        int shared = 0;
        for (const Glyph& g : target[j]) {
            if (!Printed(g)) continue;
            auto it = old.find(KeyOf(g));
            if (it != old.end() && it->second > 0) --it->second, ++shared;
        }
        return shared;
    }

    // As Matching, where each new row may take the first way or the second
    // (which moves cells left); taking no second way costs `once` more.
    template <typename First, typename Second>
    int TwoWayMatching(First first, Second second, int once) const {
        // best[flag][i][j]: flag, whether a row took the second way.
        std::vector<std::vector<std::vector<int>>> best(
            2, std::vector<std::vector<int>>(rows + 1, std::vector<int>(rows + 1, kFar)));
        for (int i = 0; i <= rows; ++i) best[0][i][0] = 0;
        for (int j = 1; j <= rows; ++j)
            for (int i = 0; i <= rows; ++i)
                for (int flag = 0; flag < 2; ++flag) {
                    int& to = best[flag][i][j];
                    auto take = [&](int from, int add) {
                        if (from < kFar && add < kFar) to = std::min(to, from + add);
                    };
                    take(best[flag][i][j - 1], first(-1, j - 1));
                    if (i == 0) continue;
                    take(best[flag][i - 1][j], 0);
                    take(best[flag][i - 1][j - 1], first(i - 1, j - 1));
                    if (flag == 1) {
                        take(best[0][i - 1][j - 1], second(i - 1, j - 1));
                        take(best[1][i - 1][j - 1], second(i - 1, j - 1));
                    }
                }
        return std::min(best[1][rows][rows], best[0][rows][rows] + once);
    }

    // The least over matchings of old rows to new ones in order, of the
    // sum of `cost(i, j)` (i = -1 for a new row from no old one).
    template <typename Cost>
    int Matching(Cost cost) const {
        std::vector<std::vector<int>> best(rows + 1, std::vector<int>(rows + 1, kFar));
        for (int i = 0; i <= rows; ++i) best[i][0] = 0;
        for (int j = 1; j <= rows; ++j) {
            best[0][j] = best[0][j - 1] + cost(-1, j - 1);
            for (int i = 1; i <= rows; ++i)
                best[i][j] = std::min(
                    {best[i - 1][j], best[i][j - 1] + cost(-1, j - 1), best[i - 1][j - 1] + cost(i - 1, j - 1)});
        }
        return best[rows][rows];
    }

    // Where rows may move but cells keep their columns: the cursor ends
    // where it began (nothing moved it), or right after a print (in the
    // column after a cell that is not blank, or wrapping after the last
    // column), or else its last move is at least one byte.
    // `printed`, where given, says which glyphs the bound counts prints of:
    // a print of another one is a byte it does not count.
    int EndMoved(const std::map<GlyphKey, int>* printed = nullptr) const {
        if (row < 0 || row >= rows || column < 0 || column >= columns) return 0;
        if (row == before.Row() && column == before.Column()) return 0;
        auto counted = [&](const Glyph& g) {
            if (!Printed(g)) return false;
            if (printed == nullptr) return true;
            auto it = printed->find(KeyOf(g));
            return it != printed->end() && it->second > 0;
        };
        for (int r = 0; r < rows; ++r) {
            if (column > 0 && counted(target[r][column - 1])) return 0;
            if (column == columns - 1 && counted(target[r][column])) return 0;
        }
        return 1;
    }

    // Cases B and C. `ceiling`: a bound already found; C is not worked out
    // where it cannot come below it.
    int CasesBC(int ceiling, FloorParts& parts) const {
        // Where cells keep their columns (B), a cell comes only from an old
        // one in its column; where they keep their rows (C), a new row's
        // cells only from one old row. So at least so many of each glyph
        // are printed: in B, column by column the new ones less the old
        // ones; in C, row by row the new ones less the most any old row has.
        std::map<std::pair<GlyphKey, int>, int> inColumn;  // (glyph, column): new less old
        std::vector<std::map<GlyphKey, int>> newInRow(rows), oldInRow(rows);
        std::map<GlyphKey, int> global;  // new less old, over the screen
        std::set<std::pair<GlyphKey, int>> oldInColumn;
        std::set<GlyphKey> oldAnywhere;
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < columns; ++c) {
                if (Printed(target[r][c])) {
                    GlyphKey key = KeyOf(target[r][c]);
                    ++inColumn[{key, c}], ++newInRow[r][key], ++global[key];
                }
                if (Printed(now()[r][c])) {
                    GlyphKey key = KeyOf(now()[r][c]);
                    --inColumn[{key, c}], ++oldInRow[r][key], --global[key];
                    oldInColumn.insert({key, c}), oldAnywhere.insert(key);
                }
            }
        // Each count is at least the new ones less the old ones over the
        // screen, too.
        std::map<GlyphKey, int> printedB, printedC;
        for (auto [at, n] : inColumn)
            if (n > 0) printedB[at.first] += n;
        std::map<GlyphKey, int> mostInARow;
        for (const auto& counts : oldInRow)
            for (auto [key, n] : counts) mostInARow[key] = std::max(mostInARow[key], n);
        for (const auto& counts : newInRow)
            for (auto [key, n] : counts) printedC[key] += std::max(0, n - mostInARow[key]);
        for (auto [key, n] : global) {
            printedB[key] = std::max(printedB[key], n);
            printedC[key] = std::max(printedC[key], n);
        }
        auto globally = [&](int r, int c) {
            auto it = global.find(KeyOf(target[r][c]));
            return Printed(target[r][c]) && it != global.end() && it->second > 0;
        };
        // A blank no old cell can give (of its column, in B) is made.
        std::set<std::pair<GlyphKey, int>> oldBlankInColumn;
        std::set<GlyphKey> oldBlank;
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < columns; ++c)
                if (Blank(now()[r][c]))
                    oldBlankInColumn.insert({KeyOf(now()[r][c]), c}), oldBlank.insert(KeyOf(now()[r][c]));
        const int renditionsB = MovedRenditions(
            [&](int r, int c) {
                auto it = inColumn.find({KeyOf(target[r][c]), c});
                return globally(r, c) || (Printed(target[r][c]) && it != inColumn.end() && it->second > 0);
            },
            [&](int r, int c) {
                return oldBlankInColumn.count({KeyOf(target[r][c]), c}) == 0;
            });
        const int renditions =
            MovedRenditions(globally, [&](int r, int c) { return oldBlank.count(KeyOf(target[r][c])) == 0; });
        if (repeats) {
            // Cells printed whatever the rows do: B, those whose glyph no
            // old cell of their column shows; C, no old cell at all.
            auto inB = [&](int r, int c) {
                auto it = oldInColumn.find({KeyOf(target[r][c]), c});
                return it == oldInColumn.end();
            };
            auto inC = [&](int r, int c) { return oldAnywhere.count(KeyOf(target[r][c])) == 0; };
            // The end's move may be a repeat's bytes: the larger of the two.
            parts.b = std::max({Repeated(printedB), Stretches(inB), EndMoved(&printedB)});
            parts.c = std::max(Repeated(printedC), Stretches(inC));
            // Row by row, over the matchings of old rows to new ones in
            // order: the stretches each new row costs, B with the cells its
            // old row keeps in their columns, C with those it may keep in
            // their order.
            parts.b = std::max(parts.b, Matching([&](int i, int j) {
                                   return StretchCost(
                                       j, [&](int c) { return i >= 0 && LookSame(now()[i][c], target[j][c]); });
                               }));
            parts.b += renditionsB;
            const int shift = before.Inserting() ? 0 : 3;
            // Where the row's cells may come from old row i in other
            // columns, in their order: each stretch that costs nothing is
            // one whose printed cells all come from the old row, so at most
            // as many as the cells the two rows have in common in order.
            std::vector<int> stretches(rows);
            for (int j = 0; j < rows; ++j) stretches[j] = StretchCost(j, [](int) { return false; });
            auto shifted = [&](int j, int common) { return std::max(0, stretches[j] - common); };
            std::vector<std::vector<int>> shared(rows + 1, std::vector<int>(rows, 0));
            for (int i = -1; i < rows; ++i)
                for (int j = 0; j < rows; ++j) shared[i + 1][j] = shifted(j, SharedCells(i, j));
            int byShared = Matching([&](int i, int j) { return shared[i + 1][j]; });
            if (std::max(parts.c, byShared) + shift + renditions < std::min(ceiling, parts.b)) {
                for (int i = 0; i < rows; ++i)
                    for (int j = 0; j < rows; ++j)
                        if (shared[i + 1][j] < shared[0][j]) shared[i + 1][j] = shifted(j, CommonCells(i, j));
                byShared = Matching([&](int i, int j) { return shared[i + 1][j]; });
            }
            parts.c = std::max(parts.c, byShared) + shift + renditions;
            return std::min(parts.b, parts.c);
        }
        const bool fullRegion = before.RegionTop() == 0 && before.RegionBottom() == rows - 1;
        std::vector<std::vector<int>> kept(rows + 1, std::vector<int>(rows, 0));  // by i + 1, j
        for (int i = -1; i < rows; ++i)
            for (int j = 0; j < rows; ++j) kept[i + 1][j] = RowCost(i, j);
        auto keptCost = [&](int i, int j) { return kept[i + 1][j]; };
        // Every row up by the same count: a print that wraps on the bottom
        // row scrolls for nothing. Anything else takes an operation of two
        // bytes or more (ESC M, CSI L, M, S, T, a region), one of which may
        // be a chain's byte.
        int b = Matching(keptCost) + (fullRegion ? 1 : 0);
        if (fullRegion)
            for (int d = 1; d <= rows; ++d) {
                int up = 0;
                for (int j = 0; j < rows; ++j) up += keptCost(j + d < rows ? j + d : -1, j);
                b = std::min(b, up);
            }
        parts.b = b + EndMoved() + renditionsB;
        // Cells moved within rows. Moving cells right takes one operation
        // for all rows (insert mode, four bytes, then every print pushes
        // the rest of its row right; or a CSI @, three), unless insert mode
        // is on already; moving any of a row's cells left takes a CSI P in
        // that row (three bytes), the first of which may be that one.
        const int shift = before.Inserting() ? 0 : 3;
        std::vector<std::vector<int>> byCount(rows + 1, std::vector<int>(rows, 0));
        for (int i = -1; i < rows; ++i)
            for (int j = 0; j < rows; ++j) byCount[i + 1][j] = SharedCost(i, j);
        int c = Matching([&](int i, int j) { return byCount[i + 1][j]; }) + shift + renditions;
        if (c < ceiling && c < parts.b) {
            std::vector<std::vector<int>> right(rows + 1, std::vector<int>(rows, 0)), left = right;
            for (int i = -1; i < rows; ++i)
                for (int j = 0; j < rows; ++j) {
                    right[i + 1][j] = RightShiftedCost(i, j);
                    // Only where the common run could beat the cells moved
                    // right, with the operation for those too.
                    left[i + 1][j] = 3 + byCount[i + 1][j] < right[i + 1][j] + shift ? 3 + ShiftedCost(i, j) : kFar;
                }
            c = TwoWayMatching([&](int i, int j) { return right[i + 1][j]; },
                               [&](int i, int j) { return left[i + 1][j]; }, shift) +
                renditions;
        }
        parts.c = c;
        return std::min(parts.b, c);
    }
};
}  // namespace

FloorParts BytesFloorParts(const TerminalEmulator& before, const GlyphRows& target, int row, int column, bool repeats) {
    const int rows = static_cast<int>(target.size());
    const int columns = rows > 0 ? static_cast<int>(target[0].size()) : 0;
    Step step{before, target, row, column, repeats, rows, columns};
    FloorParts parts = step.CaseA();
    step.CasesBC(parts.a, parts);
    return parts;
}

int BytesFloor(const TerminalEmulator& before, const GlyphRows& target, int row, int column, bool repeats) {
    FloorParts parts = BytesFloorParts(before, target, row, column, repeats);
    return std::min({parts.a, parts.b, parts.c});
}
