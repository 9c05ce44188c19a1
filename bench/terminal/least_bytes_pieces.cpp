// The pieces the least-bytes search is made of, each the cheapest of the
// ways terminfo offers and priced once: capabilities with their
// parameters, cursor moves, changes of rendition, repeats and erases.
#include <algorithm>
#include <utility>

#include "least_bytes.h"
#include "least_bytes_row.h"
#include "platform/terminal/curses_wide.h"

using namespace least_bytes;

namespace {
void Keep(std::string& best, std::string candidate) {
    if (!candidate.empty() && (best.empty() || candidate.size() < best.size())) best = std::move(candidate);
}
}  // namespace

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

// Every way terminfo offers to get from one cell to another: the address,
// home, across by the counted or single moves, the column address, a
// carriage return and moves forward, tabs forward or back (the tab stops
// every `it` columns a terminal starts with) and moves from the stop, and
// for another row its address, single moves up or down (a line feed, a
// reverse index) or counted ones, then across.
std::string LeastBytes::MoveString(const Where& from, int row, int column) {
    if (!from.pending && from.row == row && from.column == column) return {};
    std::string best = Param(caps.cup, row, column);
    if (row == 0 && column == 0) Keep(best, caps.home);
    int known = from.pending ? -1 : from.column;  // after the last column only absolute columns
    // From column `at` to the column by moves across; false where there are none.
    auto adjust = [&](int at, std::string& way) {
        way.clear();
        if (at == column) return true;
        way = at < column ? Counted(caps.cuf, caps.cuf1, column - at) : Counted(caps.cub, caps.cub1, at - column);
        return !way.empty();
    };
    // Tabs forward from column `at`, after `before`, each stop then moves across.
    auto tabsFrom = [&](std::string& way, const std::string& before, int at) {
        if (ht.empty() || tabStop <= 0) return;
        std::string tabs = before, rest;
        for (int stop = at; stop <= column + tabStop;) {
            int next = std::min((stop / tabStop + 1) * tabStop, columns - 1);
            if (next == stop) break;
            stop = next;
            tabs += ht;
            if (adjust(stop, rest)) Keep(way, tabs + rest);
        }
    };
    auto across = [&] {
        std::string way;
        if (known >= 0 && column > known) Keep(way, Counted(caps.cuf, caps.cuf1, column - known));
        if (known >= 0 && column < known) Keep(way, Counted(caps.cub, caps.cub1, known - column));
        Keep(way, Param(caps.hpa, column));
        if (!caps.cr.empty()) {
            if (column == 0) Keep(way, caps.cr);
            else if (std::string forward = Counted(caps.cuf, caps.cuf1, column); !forward.empty())
                Keep(way, caps.cr + forward);
            tabsFrom(way, caps.cr, 0);
        }
        if (known >= 0) tabsFrom(way, std::string(), known);
        if (known > 0 && !cbt.empty() && tabStop > 0) {
            std::string backs, rest;
            for (int stop = known; stop > 0 && stop > column;) {
                stop = stop % tabStop == 0 ? stop - tabStop : stop / tabStop * tabStop;
                backs += cbt;
                if (adjust(stop, rest)) Keep(way, backs + rest);
            }
        }
        return way;
    };
    if (from.row == row) {
        Keep(best, across());
    } else {
        std::string vertical = Param(caps.vpa, row);
        if (row < from.row) {
            Keep(vertical, Param(cuu, from.row - row));
            for (const std::string* one : {&caps.cuu1, &ri})
                if (!one->empty()) {
                    std::string up;
                    for (int i = row; i < from.row; ++i) up += *one;
                    Keep(vertical, up);
                }
        }
        if (row > from.row) {
            Keep(vertical, Param(cud, row - from.row));
            if (!caps.cud1.empty()) {
                std::string down;
                for (int i = from.row; i < row; ++i) down += caps.cud1;
                Keep(vertical, down);
            }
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

namespace {
// The bytes that set `look` from the normal rendition, in ANSI numbers: only
// for our terminal to start a trial from, never sent.
std::string Setting(const TerminalLook& look) {
    std::string out = "\x1b[0";
    if (look.bold) out += ";1";
    if (look.blink) out += ";5";
    if (look.reverse) out += ";7";
    for (auto [colour, base] : {std::pair{look.fg, 30}, {look.bg, 40}})
        if (colour >= 0) {
            // Appended piece by piece: GCC 12's -Wrestrict in Release builds
            // takes a literal + std::string for an overlap.
            out += ';';
            if (colour < 8) {
                out += std::to_string(base + colour);
            } else if (colour < 16) {
                out += std::to_string(base + 60 + colour - 8);
            } else {
                out += std::to_string(base + 8);
                out += ";5;";
                out += std::to_string(colour);
            }
        }
    return out + "m";
}

TerminalLook After(const TerminalLook& from, const std::string& bytes) {
    TerminalEmulator trial(1, 1, false);
    trial.Feed(Setting(from) + bytes);
    return trial.Look();
}
}  // namespace

// The cheapest change of rendition of those terminfo offers. Each way is
// at most: one reset first (the normal rendition, or the attributes set
// outright with sgr, which also resets the colours), then the default
// colours (op) and standout off (rmso), then attributes added and colours
// set; a reset later would undo what came before it, and the rest are set
// once each, so no longer sequence can be shorter. Each candidate is fed
// to our terminal, and only those that give `to` count.
std::string LeastBytes::Transition(const TerminalLook& from, const TerminalLook& to) {
    if (SameLook(from, to)) return {};
    auto key = std::make_pair(LookIndex(from), LookIndex(to));
    if (auto found = transitions.find(key); found != transitions.end()) return found->second;
    std::vector<std::string> resets{std::string(), caps.sgr0};
    if (!sgr.empty())
        for (int mask = 0; mask < 16; ++mask) {
            // standout, reverse, blink, bold: the attributes our cells know
            bool so = mask & 1, rv = mask & 2, bl = mask & 4, bo = mask & 8;
            resets.push_back(tiparm(sgr.c_str(), so, 0, rv, bl, 0, bo, 0, 0, 0));
        }
    std::string best;
    for (const std::string& reset : resets)
        for (bool colours : {false, true})
            for (bool standoutOff : {false, true}) {
                if ((colours && op.empty()) || (standoutOff && rmso.empty())) continue;
                std::string out = reset + (colours ? op : std::string()) + (standoutOff ? rmso : std::string());
                TerminalLook now = After(from, out);
                if (to.bold && !now.bold) out += caps.bold;
                if (to.blink && !now.blink) out += caps.blink;
                if (to.reverse && !now.reverse) {
                    std::string way = caps.rev;
                    if (!smso.empty() && After(now, smso).reverse && (way.empty() || smso.size() < way.size()))
                        way = smso;
                    out += way;
                }
                if (to.fg >= 0 && to.fg != now.fg) out += Param(caps.setaf, to.fg);
                if (to.bg >= 0 && to.bg != now.bg) out += Param(caps.setab, to.bg);
                if ((best.empty() || out.size() < best.size()) && SameLook(After(from, out), to)) best = out;
            }
    return transitions.emplace(key, best).first->second;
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
