// The screen writer: cheapest cursor moves, colour changes, erasing and
// row moves, priced in bytes.
#include "platform/terminal/screen_writer.h"

#include "console/utf8.h"
#include "platform/terminal/curses_wide.h"
#include "platform/terminal/screen_scroll.h"

#include <utility>

namespace {
constexpr char32_t kUnknown = 0xFFFFFFFF;  // a cell whose contents are not known

std::string Str(const char* name) {
    const char* value = tigetstr(name);
    if (value == nullptr || value == reinterpret_cast<const char*>(-1)) return {};
    return value;
}

std::string Param(const std::string& cap, int a) { return cap.empty() ? std::string() : tiparm(cap.c_str(), a); }
std::string Param(const std::string& cap, int a, int b) {
    return cap.empty() ? std::string() : tiparm(cap.c_str(), a, b);
}

std::string Times(const std::string& one, int count) {
    std::string out;
    for (int i = 0; i < count; ++i) out += one;
    return out;
}

// count of something with the capability that takes a count, or the
// one-at-a-time one repeated (empty when neither is there).
std::string Counted(const std::string& many, const std::string& one, int count) {
    std::string a = many.empty() ? std::string() : Param(many, count);
    std::string b = one.empty() ? std::string() : Times(one, count);
    if (a.empty()) return b;
    if (b.empty()) return a;
    return a.size() <= b.size() ? a : b;
}

void Keep(std::string& best, const std::string& candidate) {
    if (!candidate.empty() && (best.empty() || candidate.size() < best.size())) best = candidate;
}

bool SameLookOf(const TerminalLook& a, const TerminalLook& b) {
    return a.fg == b.fg && a.bg == b.bg && a.bold == b.bold && a.blink == b.blink && a.reverse == b.reverse;
}
}  // namespace

TerminalCaps TerminalCaps::FromTerminfo() {
    TerminalCaps c;
    c.cup = Str("cup"), c.hpa = Str("hpa"), c.vpa = Str("vpa"), c.cuf = Str("cuf"), c.cuf1 = Str("cuf1");
    c.cub = Str("cub"), c.cub1 = Str("cub1"), c.cuu1 = Str("cuu1"), c.cr = Str("cr"), c.home = Str("home");
    c.clear = Str("clear"), c.el = Str("el"), c.sgr0 = Str("sgr0"), c.bold = Str("bold"), c.blink = Str("blink");
    c.rev = Str("rev"), c.setaf = Str("setaf"), c.setab = Str("setab"), c.csr = Str("csr"), c.dl = Str("dl");
    c.dl1 = Str("dl1"), c.il = Str("il"), c.il1 = Str("il1"), c.ind = Str("ind"), c.indn = Str("indn");
    c.bce = tigetflag("bce") > 0;
    c.autoMargins = tigetflag("am") > 0;
    c.lateWrap = tigetflag("xenl") > 0;
    return c;
}

bool TerminalCaps::CanDraw() const {
    for (const std::string* cap : {&cup, &hpa, &vpa, &cuf, &cuf1, &cub, &cub1, &cuu1, &cr, &home, &clear, &el, &sgr0,
                                   &bold, &blink, &rev, &setaf, &setab, &csr, &dl, &dl1, &il, &il1, &ind, &indn})
        if (cap->find("$<") != std::string::npos) return false;
    return !cup.empty() && !clear.empty() && !sgr0.empty() && !setaf.empty() && !setab.empty();
}

bool LookSame(const Glyph& a, const Glyph& b) {
    if (a.ch != b.ch || a.ch == kUnknown) return false;
    if (a.ch == U' ') return a.look.bg == b.look.bg && a.look.reverse == b.look.reverse;
    return SameLookOf(a.look, b.look);
}

ScreenWriter::ScreenWriter(TerminalCaps terminalCaps) : caps(std::move(terminalCaps)) {}

void ScreenWriter::Forget(int rows, int columns) {
    state = State{};
    state.cells.assign(static_cast<std::size_t>(rows), std::vector<Glyph>(static_cast<std::size_t>(columns), Glyph{kUnknown, {}}));
}

void ScreenWriter::Assume(const GlyphRows& cells, int cursorRow, int cursorColumn, const TerminalLook* look) {
    state = State{};
    state.cells = cells;
    state.row = cursorRow;
    state.column = cursorRow < 0 ? -1 : cursorColumn;
    state.lookKnown = look != nullptr;
    if (look != nullptr) state.look = *look;
}

namespace {
// The bytes from one rendition to another: attributes can only be added, so
// one that goes off takes the normal rendition first, and then everything.
std::string Transition(const TerminalCaps& caps, bool known, const TerminalLook& from, const TerminalLook& to) {
    std::string out;
    TerminalLook now = from;
    bool reset = !known || (from.bold && !to.bold) || (from.blink && !to.blink) || (from.reverse && !to.reverse) ||
                 (from.fg >= 0 && to.fg < 0) || (from.bg >= 0 && to.bg < 0);
    if (reset) {
        out = caps.sgr0;
        now = TerminalLook{};
    }
    if (to.bold && !now.bold) out += caps.bold;
    if (to.blink && !now.blink) out += caps.blink;
    if (to.reverse && !now.reverse) out += caps.rev;
    if (to.fg >= 0 && to.fg != now.fg) out += Param(caps.setaf, to.fg);
    if (to.bg >= 0 && to.bg != now.bg) out += Param(caps.setab, to.bg);
    return out;
}

// The rendition to write a cell in: its own, or for a blank the one in
// effect with the blank's background, whichever costs less to set.
TerminalLook LookToWrite(const TerminalCaps& caps, bool known, const TerminalLook& now, const Glyph& glyph) {
    if (glyph.ch != U' ' || !known || now.reverse != glyph.look.reverse) return glyph.look;
    if (now.bg == glyph.look.bg) return now;
    TerminalLook keep = now;
    keep.bg = glyph.look.bg;
    return Transition(caps, true, now, keep).size() < Transition(caps, true, now, glyph.look).size() ? keep : glyph.look;
}
}  // namespace

// The shortest way from the cursor to (row, column); a cursor whose column
// is unknown (it wrote the last column and waits to wrap) takes only moves
// that set the column outright.
std::string ScreenWriter::Move(const State& s, int row, int column) const {
    if (s.row == row && s.column == column) return {};
    std::string best = Param(caps.cup, row, column);
    if (row == 0 && column == 0) Keep(best, caps.home);
    auto across = [&](int from) {  // within the row, from a known column or from the start
        std::string way;
        if (from >= 0 && column > from) way = Counted(caps.cuf, caps.cuf1, column - from);
        if (from >= 0 && column < from) way = Counted(caps.cub, caps.cub1, from - column);
        std::string absolute = Param(caps.hpa, column);
        Keep(way, absolute);
        if (!caps.cr.empty()) Keep(way, caps.cr + (column > 0 ? Counted(caps.cuf, caps.cuf1, column) : std::string()));
        return way;
    };
    if (s.row == row) {
        Keep(best, across(s.column));
    } else if (s.row >= 0) {
        std::string vertical = Param(caps.vpa, row);
        if (row < s.row && !caps.cuu1.empty()) Keep(vertical, Times(caps.cuu1, s.row - row));
        if (!vertical.empty()) {
            std::string sideways = s.column == column ? std::string() : across(s.column);
            if (s.column == column || !sideways.empty()) Keep(best, vertical + sideways);
        }
    }
    return best;
}

std::string ScreenWriter::Recolour(State& s, const TerminalLook& to) const {
    if (s.lookKnown && SameLookOf(s.look, to)) return {};
    std::string out = Transition(caps, s.lookKnown, s.look, to);
    s.lookKnown = true;
    s.look = to;
    return out;
}

bool ScreenWriter::SkipCell(const State& s, int row, int column) const {
    // Writing the last cell of a terminal that wraps at once would scroll it.
    return caps.autoMargins && !caps.lateWrap && row + 1 == static_cast<int>(s.cells.size()) &&
           column + 1 == static_cast<int>(s.cells[0].size());
}

void ScreenWriter::Put(State& s, int row, int column, const Glyph& glyph, std::string& out) const {
    out += Recolour(s, LookToWrite(caps, s.lookKnown, s.look, glyph));
    AppendUtf8(out, glyph.ch);
    s.cells[row][column] = Glyph{glyph.ch, s.look};
    int columns = static_cast<int>(s.cells[row].size());
    if (column + 1 < columns) {
        s.column = column + 1;
    } else if (caps.autoMargins && !caps.lateWrap) {
        s.row = s.column = -1;
    } else {
        s.column = caps.autoMargins ? -1 : column;
    }
}

// Moves the cursor, or writes the few cells in between again where they
// already show what they should and that is shorter than the move.
void ScreenWriter::GoTo(State& s, int row, int column, const std::vector<Glyph>* want, std::string& out) const {
    std::string move = Move(s, row, column);
    if (move.empty()) return;
    if (want != nullptr && s.row == row && s.column >= 0 && s.column < column && column - s.column <= 8) {
        std::string again;
        bool known = s.lookKnown;
        TerminalLook look = s.look;
        bool fits = true;
        for (int c = s.column; c < column && fits; ++c) {
            const Glyph& glyph = (*want)[c];
            fits = LookSame(s.cells[row][c], glyph) && !SkipCell(s, row, c);
            TerminalLook next = LookToWrite(caps, known, look, glyph);
            if (!known || !SameLookOf(look, next)) again += Transition(caps, known, look, next);
            known = true;
            look = next;
            AppendUtf8(again, glyph.ch);
        }
        if (fits && again.size() < move.size()) {
            for (int c = s.column; c < column; ++c) Put(s, row, c, (*want)[c], out);
            return;
        }
    }
    out += move;
    s.row = row;
    s.column = column;
}

// Sends the cells of one row that differ; where the rest of the row is
// blanks of one background, erasing it to the end is tried against that.
void ScreenWriter::DrawRow(State& s, int row, const std::vector<Glyph>& want, bool mayErase, std::string& out) const {
    int columns = static_cast<int>(want.size());
    for (int c = 0; c < columns; ++c) {
        if (LookSame(s.cells[row][c], want[c]) || SkipCell(s, row, c)) continue;
        bool blankTail = mayErase && !caps.el.empty() && caps.bce;
        for (int k = c; k < columns && blankTail; ++k)
            blankTail = want[k].ch == U' ' && want[k].look.bg == want[c].look.bg && !want[k].look.reverse;
        if (blankTail) {
            State written = s;
            std::string byCells;
            DrawRow(written, row, want, false, byCells);
            State erased = s;
            std::string byErase;
            GoTo(erased, row, c, &want, byErase);
            byErase += Recolour(erased, LookToWrite(caps, erased.lookKnown, erased.look, want[c]));
            byErase += caps.el;
            for (int k = c; k < columns; ++k) erased.cells[row][k] = Glyph{U' ', erased.look};
            DrawRow(erased, row, want, false, byErase);
            if (byErase.size() < byCells.size()) {
                s = std::move(erased);
                out += byErase;
            } else {
                s = std::move(written);
                out += byCells;
            }
            return;
        }
        GoTo(s, row, c, &want, out);
        Put(s, row, c, want[c], out);
    }
}

void ScreenWriter::DrawRows(State& s, const GlyphRows& target, int cursorRow, int cursorColumn, std::string& out) const {
    // The cursor's row last, so that the rendition left in effect is the
    // one where the player types next.
    bool inside = cursorRow >= 0 && cursorRow < static_cast<int>(target.size());
    for (int row = 0; row < static_cast<int>(target.size()); ++row)
        if (row != cursorRow) DrawRow(s, row, target[row], true, out);
    if (inside) DrawRow(s, cursorRow, target[cursorRow], true, out);
    GoTo(s, cursorRow, cursorColumn, inside ? &target[cursorRow] : nullptr, out);
}

// Rows top+count..bottom move up to top; the rows that come in are blanks,
// of the background set where the terminal erases in it. DeleteBelow lets
// the rows below `bottom` move up too.
bool ScreenWriter::MoveRows(State& s, Scroll how, int top, int bottom, int count, const Glyph& fill,
                            std::string& out) const {
    int rows = static_cast<int>(s.cells.size());
    int end = how == Scroll::DeleteBelow ? rows - 1 : bottom;
    std::string take = Counted(caps.dl, caps.dl1, count);
    if (how == Scroll::Region) {
        if (caps.csr.empty() || (caps.indn.empty() && caps.ind.empty())) return false;
        out += Param(caps.csr, top, bottom);
        s.row = s.column = -1;  // the cursor goes home, or somewhere
        out += Move(s, bottom, 0);
        if (caps.bce) out += Recolour(s, LookToWrite(caps, s.lookKnown, s.look, fill));
        out += Counted(caps.indn, caps.ind, count);
        out += Param(caps.csr, 0, rows - 1);
    } else {
        if (take.empty()) return false;
        std::string put = Counted(caps.il, caps.il1, count);
        if (how == Scroll::DeleteInsert && put.empty()) return false;
        out += Move(s, top, 0);
        s.row = top, s.column = 0;
        if (caps.bce) out += Recolour(s, LookToWrite(caps, s.lookKnown, s.look, fill));
        out += take;
        if (how == Scroll::DeleteInsert) {
            out += Move(s, bottom - count + 1, 0);
            out += put;
        }
    }
    s.row = s.column = -1;
    Glyph blank{U' ', caps.bce && s.lookKnown ? s.look : TerminalLook{}};
    for (int row = top; row <= end; ++row)
        s.cells[row] = row + count <= end ? s.cells[row + count] : std::vector<Glyph>(s.cells[row].size(), blank);
    return true;
}

std::string ScreenWriter::Clear(const Glyph& blank) {
    std::string out;
    if (caps.bce) out += Recolour(state, blank.look);
    else out += Recolour(state, TerminalLook{});
    out += caps.clear;
    Glyph erased{U' ', caps.bce ? state.look : TerminalLook{}};
    for (auto& row : state.cells) row.assign(row.size(), erased);
    state.row = state.column = 0;
    return out;
}

std::string ScreenWriter::Update(const GlyphRows& target, int cursorRow, int cursorColumn, bool moveRows) {
    State drawn = state;
    std::string best;
    DrawRows(drawn, target, cursorRow, cursorColumn, best);
    int rows = static_cast<int>(target.size());
    int changed = 0;
    for (int row = 0; row < rows && changed < 3; ++row)
        for (std::size_t c = 0; c < target[row].size(); ++c)
            if (!LookSame(state.cells[row][c], target[row][c])) {
                ++changed;
                break;
            }
    if (moveRows && changed >= 3) {
        auto same = [&](int a, int b) {
            for (std::size_t c = 0; c < target[a].size(); ++c)
                if (!LookSame(state.cells[b][c], target[a][c])) return false;
            return true;
        };
        RowScroll found = FindScrollBy(0, rows - 1, same);
        if (found.count > 0) {
            for (Scroll how : {Scroll::DeleteBelow, Scroll::DeleteInsert, Scroll::Region}) {
                State moved = state;
                std::string out;
                int fillRow = how == Scroll::DeleteBelow ? rows - 1 : found.bottom - found.count + 1;
                if (!MoveRows(moved, how, found.top, found.bottom, found.count, target[fillRow][0], out)) continue;
                DrawRows(moved, target, cursorRow, cursorColumn, out);
                if (out.size() < best.size()) {
                    best = std::move(out);
                    drawn = std::move(moved);
                }
            }
        }
    }
    state = std::move(drawn);
    return best;
}

std::string ScreenWriter::Normal() { return Recolour(state, TerminalLook{}); }
