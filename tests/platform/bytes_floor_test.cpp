// The floor of the bytes (bench/terminal/bytes_floor.h) against the truth,
// where the truth can be computed: on tiny terminals, a shortest-path
// search over every operation our terminal knows (with its parameters up
// to the terminal's size, and the renditions of a small set) from the
// state before (cells, cursor, pending wrap, rendition, saved cursor and
// rendition, scroll region, the character a repeat repeats, insert mode)
// finds the fewest bytes that make the new cells and cursor. For a table
// of changes and a few hundred random ones, on a terminal that repeats
// characters (as xterm's entry offers) and one that does not (as the Linux
// console's): floor <= fewest <= the least-bytes search's bytes.
#include "bytes_floor.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <random>
#include <string>
#include <unordered_map>
#include <vector>

#include "least_bytes.h"
#include "platform/terminal/terminal_type.h"
#include "terminal_emulator.h"

namespace {
// The renditions of the tiny world: normal, bold, on blue, both.
TerminalLook LookNumber(int n) {
    TerminalLook look;
    look.bold = (n & 1) != 0;
    if (n & 2) look.bg = 4;
    return look;
}
int NumberOf(const TerminalLook& look) { return (look.bold ? 1 : 0) + (look.bg == 4 ? 2 : 0); }

const char32_t kChars[] = {U' ', U'a', U'b'};
int CharNumber(char32_t ch) { return ch == U'a' ? 1 : ch == U'b' ? 2 : 0; }

// Every byte string the search tries from each state: each operation of
// our terminal once, with parameters up to the terminal's size.
std::vector<std::string> Operations(int rows, int columns, bool repeats) {
    std::vector<std::string> ops = {"a",
                                    "b",
                                    " ",
                                    "\r",
                                    "\n",
                                    "\b",
                                    "\t",
                                    "\x1b"
                                    "D",
                                    "\x1b"
                                    "E",
                                    "\x1b"
                                    "M",
                                    "\x1b"
                                    "7",
                                    "\x1b"
                                    "8"};
    const std::string csi = "\x1b[";
    const int most = std::max(rows, columns);
    auto counted = [&](const std::string& final, int upTo) {
        ops.push_back(csi + final);
        for (int n = 2; n <= upTo; ++n) ops.push_back(csi + std::to_string(n) + final);
    };
    for (const char* final : {"A", "B", "C", "D", "E", "F", "G", "d", "Z", "X", "P", "@", "L", "M", "S", "T"})
        counted(final, most);
    if (repeats) counted("b", rows * columns);
    ops.push_back(csi + "H");
    for (int r = 1; r <= rows; ++r) {
        ops.push_back(csi + std::to_string(r) + "H");
        for (int c = 2; c <= columns; ++c) {
            ops.push_back(csi + std::to_string(r) + ";" + std::to_string(c) + "H");
            if (r == 1) ops.push_back(csi + ";" + std::to_string(c) + "H");
        }
    }
    for (const char* erase : {"K", "1K", "2K", "J", "1J", "2J", "s", "u", "4h", "4l", "r"}) ops.push_back(csi + erase);
    for (int t = 1; t <= rows; ++t)
        for (int b = t + 1; b <= rows; ++b) ops.push_back(csi + std::to_string(t) + ";" + std::to_string(b) + "r");
    for (const char* sgr : {"", "1", "22", "44", "49", "1;44", "0;1", "0;44", "0;1;44", "22;49", "22;44", "1;49"})
        ops.push_back(csi + sgr + "m");
    return ops;
}

// A state as one number: 4 bits a cell (a blank by its background, else
// the character and rendition), then cursor, rendition, saved cursor and
// rendition, region, the repeated character, insert mode.
struct Codec {
    int rows, columns;
    std::uint64_t Encode(const TerminalEmulator& t) const {
        std::uint64_t key = 0;
        auto put = [&](int value, int bits) { key = (key << bits) | static_cast<std::uint64_t>(value); };
        for (const auto& row : t.Cells())
            for (const Glyph& g : row)
                put(g.ch == U' ' ? (g.look.bg == 4 ? 1 : 0) : 2 + (CharNumber(g.ch) - 1) * 4 + NumberOf(g.look), 4);
        put(t.Row(), 2), put(t.Column(), 3), put(t.WrapPending(), 1), put(NumberOf(t.Look()), 2);
        put(t.SavedRow(), 2), put(t.SavedColumn(), 3), put(NumberOf(t.SavedLook()), 2);
        put(t.RegionTop(), 2), put(t.RegionBottom(), 2), put(CharNumber(t.LastPrinted()), 2), put(t.Inserting(), 1);
        return key;
    }
    TerminalEmulator::State Decode(std::uint64_t key) const {
        TerminalEmulator::State s;
        auto take = [&](int bits) {
            int value = static_cast<int>(key & ((1u << bits) - 1));
            key >>= bits;
            return value;
        };
        s.inserting = take(1), s.lastPrinted = kChars[take(2)], s.bottom = take(2), s.top = take(2);
        s.savedLook = LookNumber(take(2)), s.savedColumn = take(3), s.savedRow = take(2);
        s.look = LookNumber(take(2)), s.wrapPending = take(1), s.column = take(3), s.row = take(2);
        s.cells.assign(rows, std::vector<Glyph>(columns));
        for (int r = rows - 1; r >= 0; --r)
            for (int c = columns - 1; c >= 0; --c) {
                int code = take(4);
                Glyph g;
                if (code < 2) {
                    if (code == 1) g.look.bg = 4;
                } else {
                    g.ch = kChars[(code - 2) / 4 + 1];
                    g.look = LookNumber((code - 2) % 4);
                }
                s.cells[r][c] = g;
            }
        return s;
    }
};

bool Shows(const TerminalEmulator& t, const GlyphRows& target, int row, int column) {
    if (t.Row() != row || t.Column() != column) return false;
    for (std::size_t r = 0; r < target.size(); ++r)
        for (std::size_t c = 0; c < target[r].size(); ++c)
            if (!LookSame(t.Cells()[r][c], target[r][c])) return false;
    return true;
}

// The fewest bytes from `before` to the target, searched by cost up to
// `most`; `settled` false where the search stopped at its budget of states
// first, and then `fewest` is what it proved: no string shorter makes it.
// The budget stops it only once every string shorter than `floor` is
// tried (up to a hard limit), so that the floor is always checked.
struct Truth {
    int fewest = 0;
    bool settled = false;
};
Truth Fewest(const TerminalEmulator& before, const GlyphRows& target, int row, int column,
             const std::vector<std::string>& ops, int most, std::size_t budget, int floor) {
    const std::size_t hardLimit = 4000000;
    const int rows = static_cast<int>(target.size()), columns = static_cast<int>(target[0].size());
    Codec codec{rows, columns};
    std::vector<std::vector<std::uint64_t>> queue(static_cast<std::size_t>(most) + 1);
    std::unordered_map<std::uint64_t, int> cost;
    cost.reserve(budget * 2);
    std::uint64_t start = codec.Encode(before);
    queue[0].push_back(start);
    cost[start] = 0;
    TerminalEmulator at = before;
    for (int d = 0; d <= most; ++d) {
        for (std::size_t k = 0; k < queue[d].size(); ++k) {
            std::uint64_t key = queue[d][k];
            if (cost[key] != d) continue;
            TerminalEmulator::State state = codec.Decode(key);
            at.Put(state);
            if (Shows(at, target, row, column)) return Truth{d, true};
            if ((cost.size() > budget && d >= floor) || cost.size() > hardLimit) return Truth{d, false};
            for (const std::string& op : ops) {
                int next = d + static_cast<int>(op.size());
                if (next > most) continue;
                at.Put(state);
                at.Feed(op);
                std::uint64_t to = codec.Encode(at);
                auto [found, added] = cost.try_emplace(to, next);
                if (!added) {
                    if (found->second <= next) continue;
                    found->second = next;
                }
                queue[next].push_back(to);
            }
        }
    }
    return Truth{most + 1, true};
}

struct Case {
    std::string what;
    int rows, columns;
    std::vector<std::string> before, after;  // rows of characters: a b, A B bold, space; '.' a blank on blue
    int fromRow, fromColumn, toRow, toColumn;
};

GlyphRows Cells(const std::vector<std::string>& text) {
    GlyphRows cells;
    for (const std::string& line : text) {
        std::vector<Glyph> row;
        for (char ch : line) {
            Glyph g;
            if (ch == '.') g.look.bg = 4;
            else if (ch == 'A' || ch == 'B') g.ch = static_cast<char32_t>(ch - 'A' + 'a'), g.look.bold = true;
            else if (ch != ' ') g.ch = static_cast<char32_t>(ch);
            row.push_back(g);
        }
        cells.push_back(row);
    }
    return cells;
}

class FloorOnTinyTerminals : public testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        int colours = 0, pairs = 0;
        if (!TerminalCaps::Load(GetParam(), caps, colours, pairs))
            GTEST_SKIP() << "no terminfo entry for " << GetParam();
        repeats = TerminalCapability("rep") != nullptr;
    }
    // Checks one change; returns whether the truth was settled.
    bool Check(const std::string& what, const TerminalEmulator& before, const GlyphRows& target, int row, int column) {
        SCOPED_TRACE(what);
        const int rows = static_cast<int>(target.size()), columns = static_cast<int>(target[0].size());
        LeastBytes search(caps, rows, columns);
        std::string least = search.Way(before, target, row, column);
        TerminalEmulator made = before;
        made.Feed(least);
        EXPECT_TRUE(Shows(made, target, row, column)) << "the least found does not make the screen";
        const int floor = BytesFloor(before, target, row, column, repeats);
        Truth truth = Fewest(before, target, row, column, Operations(rows, columns, repeats),
                             static_cast<int>(least.size()), 60000, floor);
        EXPECT_LE(floor, truth.fewest) << "the floor is above the fewest bytes"
                                       << (truth.settled ? "" : " proven so far");
        if (truth.settled) { EXPECT_LE(truth.fewest, static_cast<int>(least.size())); }
        // TARVEN_FLOOR_TRACE=1 prints each change's figures.
        if (std::getenv("TARVEN_FLOOR_TRACE") != nullptr)
            std::printf("%-36s floor %3d  fewest %3d%s  least found %3zu\n", what.c_str(), floor, truth.fewest,
                        truth.settled ? " " : "+", least.size());
        tightness.push_back(truth.settled && floor > 0 ? static_cast<double>(truth.fewest) / floor : 0.0);
        return truth.settled;
    }
    // What the truth was found to be; the floor's share of it.
    void Summary(const char* what, int settled, int total) const {
        int exact = 0;
        for (double t : tightness) exact += t == 1.0;
        std::printf("%s on %s: %d of %d searched to the end, the floor equal to the fewest bytes in %d\n", what,
                    GetParam(), settled, total, exact);
    }
    TerminalCaps caps;
    bool repeats = false;
    std::vector<double> tightness;  // fewest / floor of each change searched to the end
};

TEST_P(FloorOnTinyTerminals, NeverAboveTheFewestBytesOfATableOfChanges) {
    const Case cases[] = {
        {"a typed key", 2, 4, {"ab  ", "    "}, {"ab a", "    "}, 0, 3, 0, 4 - 1},
        {"the cursor moved only", 2, 4, {"ab  ", "b   "}, {"ab  ", "b   "}, 0, 0, 1, 2},
        {"a scroll plus a new row", 3, 3, {"ab ", "ba ", "aab"}, {"ba ", "aab", "b  "}, 2, 0, 2, 1},
        {"a row shifted right by one column", 2, 4, {"abab", "    "}, {" aba", "    "}, 1, 0, 1, 0},
        {"a row shifted left by one column", 2, 4, {"abba", "b   "}, {"bba ", "b   "}, 0, 0, 0, 0},
        {"a scroll and a new row of letters", 2, 4, {"abab", "baba"}, {"baba", "abab"}, 1, 0, 1, 3},
        {"a run with another cell in it", 1, 6, {"      "}, {"aaabaa"}, 0, 0, 0, 5},
        {"a repeat", 1, 7, {"       "}, {"aaaaaaa"}, 0, 0, 0, 6},
        {"a repeat across rows", 2, 3, {"   ", "   "}, {"aaa", "aab"}, 0, 0, 1, 2},
        {"an erase", 2, 4, {"abab", "ba  "}, {"ab  ", "    "}, 0, 0, 0, 2},
        {"a fill on blue", 2, 3, {"ab ", "   "}, {"...", "..."}, 0, 0, 1, 0},
        {"a change of rendition", 2, 4, {"ab  ", "    "}, {"AB  ", "    "}, 0, 2, 0, 2},
        {"scattered cells", 3, 3, {"   ", "   ", "   "}, {"a  ", "  b", " a "}, 0, 0, 0, 0},
        {"cells below one another", 3, 3, {"   ", "   ", "   "}, {" a ", " b ", " a "}, 0, 0, 2, 2},
        {"the first screen", 2, 3, {"   ", "   "}, {"ab ", "bAa"}, 0, 0, 1, 2},
    };
    int settled = 0;
    for (const Case& c : cases) {
        TerminalEmulator before(c.rows, c.columns, caps.bce);
        TerminalEmulator::State s = before.Take();
        s.cells = Cells(c.before);
        s.row = c.fromRow, s.column = c.fromColumn;
        before.Put(s);
        settled += Check(c.what, before, Cells(c.after), c.toRow, c.toColumn);
    }
    Summary("the table", settled, static_cast<int>(std::size(cases)));
    EXPECT_GE(settled * 3, 2 * static_cast<int>(std::size(cases))) << "too few changes searched to the end";
}

TEST_P(FloorOnTinyTerminals, NeverAboveTheFewestBytesOfRandomChanges) {
    std::mt19937 random(35);
    auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
    int settled = 0, total = 0;
    const int shapes[][2] = {{1, 4}, {2, 2}, {2, 3}, {3, 2}, {1, 5}, {1, 3}};
    const int changes[] = {2, 2, 1, 1, 2, 3};  // cells changed at most, where not drawn anew
    for (int i = 0; i < 200; ++i) {
        const int rows = shapes[i % 6][0], columns = shapes[i % 6][1];
        auto glyph = [&] {
            Glyph g;
            g.ch = kChars[pick(3)];
            g.look = LookNumber(pick(4));
            if (g.ch == U' ') g.look = TerminalLook{}, g.look.bg = pick(2) ? 4 : -1;
            return g;
        };
        TerminalEmulator before(rows, columns, caps.bce);
        TerminalEmulator::State s = before.Take();
        for (auto& row : s.cells)
            for (Glyph& g : row) g = pick(2) ? glyph() : Glyph{};
        s.row = pick(rows), s.column = pick(columns), s.wrapPending = s.column == columns - 1 && pick(2);
        s.look = LookNumber(pick(4)), s.savedLook = LookNumber(pick(4));
        s.savedRow = pick(rows), s.savedColumn = pick(columns), s.lastPrinted = kChars[pick(3)];
        before.Put(s);
        // On terminals of four cells or fewer half the targets are drawn
        // anew; else a few cells change.
        GlyphRows target = s.cells;
        if (rows * columns <= 4 && i % 2 == 1) {
            for (auto& row : target)
                for (Glyph& g : row) g = pick(3) ? glyph() : Glyph{};
        } else {
            for (int k = pick(changes[i % 6]); k >= 0; --k)
                target[pick(rows)][pick(columns)] = pick(3) ? glyph() : Glyph{};
        }
        ++total;
        settled += Check("random change " + std::to_string(i), before, target, pick(rows), pick(columns));
    }
    Summary("random changes", settled, total);
    EXPECT_GE(settled * 2, total) << "too few changes searched to the end";
}

INSTANTIATE_TEST_SUITE_P(Terminals, FloorOnTinyTerminals, testing::Values("xterm", "linux", "screen"),
                         [](const testing::TestParamInfo<const char*>& param) { return std::string(param.param); });
}  // namespace
