// The screen writer: cheapest cursor moves, colour changes, erasing and
// row moves, priced in bytes.
#include "platform/terminal/screen_writer.h"

#include "console/utf8.h"
#include "platform/terminal/terminal_type.h"
#include "platform/terminal/curses_wide.h"
#include "platform/terminal/screen_view.h"

#include <cstdint>
#include <utility>

namespace {
constexpr char32_t kUnknown = 0xFFFFFFFF;  // a cell whose contents are not known

std::string Str(const char* name) {
    const char* value = TerminalCapability(name);
    return value == nullptr ? std::string() : std::string(value);
}

// A capability of plain parameters (text, "%i", "%p1%d", "%p2%d": the
// cursor moves, erases and line moves of the ANSI terminals) made without
// terminfo's parameter machine; false for any other.
bool PlainParameters(const std::string& cap, int a, int b, std::string& out) {
    out.clear();
    int add = 0;
    for (std::size_t i = 0; i < cap.size(); ++i) {
        if (cap[i] != '%') {
            out += cap[i];
            continue;
        }
        if (cap.compare(i, 2, "%i") == 0) {
            add = 1;
            i += 1;
        } else if (cap.compare(i, 5, "%p1%d") == 0 || cap.compare(i, 5, "%p2%d") == 0) {
            int value = (cap[i + 2] == '1' ? a : b) + add;
            if (value < 0 || (cap[i + 2] == '2' && b < 0)) return false;
            char digits[12];
            int n = 0;
            do digits[n++] = static_cast<char>('0' + value % 10), value /= 10;
            while (value > 0);
            while (n > 0) out += digits[--n];
            i += 4;
        } else {
            return false;
        }
    }
    return true;
}

// A capability with its parameters, remembered: terminfo's parameter
// machine costs more than the rest of an update. The kinds an update asks
// for (the moves it takes, colours, erases; the moves it only weighs are
// counted by ParamForm) are kept in a table looked up by the capability's
// address and parameters; the capability's text is compared too, so that a
// string at an address used before by another terminal's is not mistaken
// for it. The table is small: its pages are touched before the first
// screen goes out.
const std::string& Param(const std::string& cap, int a, int b = -1) {
    struct Made {
        std::string cap;
        int a = 0, b = 0;
        std::string value;
    };
    constexpr std::size_t kSlots = 128;
    static thread_local std::vector<Made> made(kSlots);
    static const std::string none;
    if (cap.empty()) return none;
    std::size_t hash = reinterpret_cast<std::uintptr_t>(cap.data()) >> 3;
    hash = (hash * 31 + static_cast<unsigned>(a)) * 131 + static_cast<unsigned>(b + 1);
    Made& slot = made[(hash ^ (hash >> 10)) % kSlots];
    if (slot.a != a || slot.b != b || slot.cap != cap) {
        slot.cap = cap;
        slot.a = a;
        slot.b = b;
        if (!PlainParameters(cap, a, b, slot.value))
            slot.value = b < 0 ? tiparm(cap.c_str(), a) : tiparm(cap.c_str(), a, b);
    }
    return slot.value;
}

std::size_t Digits(int value) {
    std::size_t n = 1;
    while (value >= 10) value /= 10, ++n;
    return n;
}

// The size of Param(cap, a, b), without making it where the capability has
// plain parameters: the moves are weighed by their sizes, and a screen's
// first update weighs some thousand of them.
std::size_t ParamSize(const std::string& cap, int a, int b = -1) {
    std::size_t size = 0;
    int add = 0;
    const char* p = cap.data();
    const char* end = p + cap.size();
    while (p < end) {
        if (*p != '%') {
            ++size, ++p;
        } else if (end - p >= 2 && p[1] == 'i') {
            add = 1, p += 2;
        } else if (end - p >= 5 && p[1] == 'p' && (p[2] == '1' || p[2] == '2') && p[3] == '%' && p[4] == 'd') {
            int value = (p[2] == '1' ? a : b) + add;
            if (value < 0 || (p[2] == '2' && b < 0)) return Param(cap, a, b).size();
            size += Digits(value), p += 5;
        } else {
            return Param(cap, a, b).size();
        }
    }
    return size;
}
}  // namespace

// A capability's plain parameters read once: its text's size and, for
// each parameter it prints, which one and what is added to it.
ParamForm::ParamForm(const std::string& text) {
    int add = 0;
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] != '%') {
            ++fixed, ++i;
        } else if (text.compare(i, 2, "%i") == 0) {
            add = 1, i += 2;
        } else if (uses < 2 && (text.compare(i, 5, "%p1%d") == 0 || text.compare(i, 5, "%p2%d") == 0)) {
            use[uses++] = {text[i + 2] == '2', add};
            i += 5;
        } else {
            plain = false;
            return;
        }
    }
}

std::size_t ParamForm::Size(const std::string& cap, int a, int b) const {
    if (!plain) return ParamSize(cap, a, b);
    std::size_t size = fixed;
    for (int i = 0; i < uses; ++i) {
        int value = (use[i].second ? b : a) + use[i].add;
        if (value < 0 || (use[i].second && b < 0)) return ParamSize(cap, a, b);
        size += Digits(value);
    }
    return size;
}

namespace {
std::string Times(const std::string& one, int count) {
    std::string out;
    for (int i = 0; i < count; ++i) out += one;
    return out;
}

// count of something with the capability that takes a count, or the
// one-at-a-time one repeated (empty when neither is there).
std::string Counted(const std::string& many, const std::string& one, int count) {
    const std::string& a = Param(many, count);  // empty when there is no such capability
    if (one.empty() || (!a.empty() && a.size() <= one.size() * static_cast<std::size_t>(count))) return a;
    return Times(one, count);  // built only when it is the one taken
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
    c.ech = Str("ech"), c.cud1 = Str("cud1");
    c.bce = tigetflag("bce") > 0;
    c.autoMargins = tigetflag("am") > 0;
    c.lateWrap = tigetflag("xenl") > 0;
    return c;
}

bool TerminalCaps::CanDraw() const {
    for (const std::string* cap :
         {&cup,   &hpa, &vpa,   &cuf,   &cuf1, &cub, &cub1, &cuu1, &cr,  &home, &clear, &el,  &sgr0, &bold,
          &blink, &rev, &setaf, &setab, &csr,  &dl,  &dl1,  &il,   &il1, &ind,  &indn,  &ech, &cud1})
        if (cap->find("$<") != std::string::npos) return false;
    return !cup.empty() && !clear.empty() && !sgr0.empty() && !setaf.empty() && !setab.empty();
}

bool LookSame(const Glyph& a, const Glyph& b) {
    if (a.ch != b.ch || a.ch == kUnknown) return false;
    if (a.ch == U' ') return a.look.bg == b.look.bg && a.look.reverse == b.look.reverse;
    return SameLookOf(a.look, b.look);
}

ScreenWriter::ScreenWriter(TerminalCaps terminalCaps)
    : caps(std::move(terminalCaps)),
      forms{ParamForm(caps.cup), ParamForm(caps.hpa), ParamForm(caps.vpa), ParamForm(caps.cuf), ParamForm(caps.cub)},
      knownMoves(256) {}

// The moves depend on the number of rows (a line feed from the last one
// scrolls): they are found again after a change of size.
void ScreenWriter::ForgetMoves() {
    for (KnownMove& known : knownMoves) known.valid = false;
}

void ScreenWriter::Forget(int rows, int columns) {
    lastComplete = false;
    justCleared = false;
    ForgetMoves();
    state = State{};
    state.cells.assign(static_cast<std::size_t>(rows),
                       std::vector<Glyph>(static_cast<std::size_t>(columns), Glyph{kUnknown, {}}));
}

void ScreenWriter::Assume(const GlyphRows& cells, int cursorRow, int cursorColumn, const TerminalLook* look) {
    lastComplete = false;
    justCleared = false;
    ForgetMoves();
    state = State{};
    state.cells = cells;
    state.pen.row = cursorRow;
    state.pen.column = cursorRow < 0 ? -1 : cursorColumn;
    state.pen.lookKnown = look != nullptr;
    if (look != nullptr) state.pen.look = *look;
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
    return Transition(caps, true, now, keep).size() < Transition(caps, true, now, glyph.look).size() ? keep
                                                                                                     : glyph.look;
}

bool Blank(const Glyph& glyph) { return glyph.ch == U' ' && !glyph.look.reverse; }

// Rows whose cells are the same to the last field: the cheap test that
// lets most rows of an update go by untouched (rows that only look the
// same, blanks of another foreground, are left to LookSame).
bool SameExactly(const std::vector<Glyph>& a, const std::vector<Glyph>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t c = 0; c < a.size(); ++c)
        if (a[c].ch != b[c].ch || !SameLookOf(a[c].look, b[c].look)) return false;
    return true;
}
}  // namespace

// The shortest way from the cursor to (row, column); a cursor whose column
// is unknown (it wrote the last column and waits to wrap) takes only moves
// that set the column outright.
const std::string& ScreenWriter::Move(const Pen& pen, int row, int column) const {
    static const std::string none;
    if (pen.row == row && pen.column == column) return none;
    // The moves asked for are few and asked for again and again (a typed
    // key asks for the same ones): each is found once.
    unsigned hash = (static_cast<unsigned>(pen.row + 1) * 97 + static_cast<unsigned>(pen.column + 1)) * 89 +
                    static_cast<unsigned>(row) * 83 + static_cast<unsigned>(column);
    KnownMove& known = knownMoves[hash % knownMoves.size()];
    if (!known.valid || known.fromRow != pen.row || known.fromColumn != pen.column || known.row != row ||
        known.column != column) {
        known = KnownMove{true, pen.row, pen.column, row, column, CheapestMove(pen, row, column)};
    }
    return known.move;
}

namespace {
// The size of what Counted sends, without making it.
std::size_t CountedSize(const std::string& many, const ParamForm& form, const std::string& one, int count) {
    std::size_t a = form.Size(many, count);
    std::size_t ones = one.size() * static_cast<std::size_t>(count);
    return one.empty() || (a > 0 && a <= ones) ? a : ones;
}

// A way of moving, by its size alone until it is the one taken: the ways
// are weighed by their sizes, and only the cheapest is made. An empty way
// (size 0) is no way, as an empty string is.
template <typename How>
struct Way {
    How how{};
    std::size_t size = 0;
};

// As Keep: the candidate, where there is one, if there is no way yet or it
// is shorter.
template <typename How>
void KeepWay(Way<How>& best, const Way<How>& candidate) {
    if (candidate.size > 0 && (best.size == 0 || candidate.size < best.size)) best = candidate;
}
}  // namespace

std::string ScreenWriter::CheapestMove(const Pen& pen, int row, int column) const {
    // Within the row, from a known column or from the start.
    enum class Across { None, Right, Left, Column, Return };
    auto across = [&](int from) {
        Way<Across> way;
        if (from >= 0 && column > from)
            way = {Across::Right, CountedSize(caps.cuf, forms.cuf, caps.cuf1, column - from)};
        if (from >= 0 && column < from)
            way = {Across::Left, CountedSize(caps.cub, forms.cub, caps.cub1, from - column)};
        KeepWay(way, {Across::Column, forms.hpa.Size(caps.hpa, column)});
        if (!caps.cr.empty())
            KeepWay(way, {Across::Return,
                          caps.cr.size() + (column > 0 ? CountedSize(caps.cuf, forms.cuf, caps.cuf1, column) : 0)});
        return way;
    };
    auto makeAcross = [&](const Way<Across>& way, int from) {
        switch (way.how) {
        case Across::Right:
            return Counted(caps.cuf, caps.cuf1, column - from);
        case Across::Left:
            return Counted(caps.cub, caps.cub1, from - column);
        case Across::Column:
            return Param(caps.hpa, column);
        case Across::Return:
            return caps.cr + (column > 0 ? Counted(caps.cuf, caps.cuf1, column) : std::string());
        default:
            return std::string();
        }
    };
    // The best move that does not address the cell outright: home, across
    // the row, or to the row and then across it.
    enum class Other { None, Home, Across, Down };
    enum class Vertical { Row, Up, Down };
    Way<Other> other;
    Way<Across> sideways;
    Way<Vertical> vertical;
    if (row == 0 && column == 0) KeepWay(other, {Other::Home, caps.home.size()});
    if (pen.row == row) {
        sideways = across(pen.column);
        KeepWay(other, {Other::Across, sideways.size});
    } else if (pen.row >= 0) {
        vertical = {Vertical::Row, forms.vpa.Size(caps.vpa, row)};
        if (row < pen.row && !caps.cuu1.empty())
            KeepWay(vertical, {Vertical::Up, caps.cuu1.size() * static_cast<std::size_t>(pen.row - row)});
        if (row > pen.row && !caps.cud1.empty() && row < static_cast<int>(state.cells.size()))
            KeepWay(vertical, {Vertical::Down, caps.cud1.size() * static_cast<std::size_t>(row - pen.row)});
        if (vertical.size > 0) {
            Way<Across> side = pen.column == column ? Way<Across>{} : across(pen.column);
            if (pen.column == column || side.size > 0) {
                Way<Other> down{Other::Down, vertical.size + side.size};
                if (down.size > 0 && (other.size == 0 || down.size < other.size)) sideways = side;
                KeepWay(other, down);
            }
        }
    }
    auto makeOther = [&]() {
        switch (other.how) {
        case Other::Home:
            return caps.home;
        case Other::Across:
            return makeAcross(sideways, pen.column);
        case Other::Down: {
            std::string out = vertical.how == Vertical::Up     ? Times(caps.cuu1, pen.row - row)
                              : vertical.how == Vertical::Down ? Times(caps.cud1, row - pen.row)
                                                               : Param(caps.vpa, row);
            return out + makeAcross(sideways, pen.column);
        }
        default:
            return std::string();
        }
    };
    // Shorter than the move to the top left, the shortest cursor address:
    // no address can win, and making one costs terminfo's parameter machine.
    if (other.size > 0 && other.size < forms.cup.Size(caps.cup, 0, 0)) return makeOther();
    std::size_t address = forms.cup.Size(caps.cup, row, column);
    if (other.size > 0 && (address == 0 || other.size < address)) return makeOther();
    return Param(caps.cup, row, column);
}

std::string ScreenWriter::Recolour(Pen& pen, const TerminalLook& to) const {
    if (pen.lookKnown && SameLookOf(pen.look, to)) return {};
    std::string out = Transition(caps, pen.lookKnown, pen.look, to);
    pen.lookKnown = true;
    pen.look = to;
    return out;
}

bool ScreenWriter::SkipCell(int row, int column) const {
    // Writing the last cell of a terminal that wraps at once would scroll it.
    return caps.autoMargins && !caps.lateWrap && row + 1 == static_cast<int>(state.cells.size()) &&
           column + 1 == static_cast<int>(state.cells[0].size());
}

void ScreenWriter::Put(Pen& pen, Line& line, int row, int column, const Glyph& glyph, std::string& out) const {
    // Most cells are written in the rendition in effect: no string made.
    TerminalLook look = LookToWrite(caps, pen.lookKnown, pen.look, glyph);
    if (!pen.lookKnown || !SameLookOf(pen.look, look)) out += Recolour(pen, look);
    AppendUtf8(out, glyph.ch);
    line[column] = Glyph{glyph.ch, pen.look};
    int columns = static_cast<int>(line.size());
    if (column + 1 < columns) {
        pen.column = column + 1;
    } else if (caps.autoMargins && !caps.lateWrap) {
        pen.row = pen.column = -1;
    } else {
        pen.column = caps.autoMargins ? -1 : column;
    }
    (void)row;
}

// Moves the cursor, or writes the few cells in between again where they
// already show what they should and that is shorter than the move.
void ScreenWriter::GoTo(Pen& pen, Line* line, int row, int column, const Line* want, std::string& out) const {
    if (pen.row == row && pen.column == column) return;  // a typed character leaves it there
    const std::string& move = Move(pen, row, column);
    if (move.empty()) return;
    if (line != nullptr && want != nullptr && pen.row == row && pen.column >= 0 && pen.column < column &&
        column - pen.column <= 8) {
        std::string again;
        bool known = pen.lookKnown;
        TerminalLook look = pen.look;
        bool fits = true;
        for (int c = pen.column; c < column && fits; ++c) {
            const Glyph& glyph = (*want)[c];
            fits = LookSame((*line)[c], glyph) && !SkipCell(row, c);
            TerminalLook next = LookToWrite(caps, known, look, glyph);
            if (!known || !SameLookOf(look, next)) again += Transition(caps, known, look, next);
            known = true;
            look = next;
            AppendUtf8(again, glyph.ch);
        }
        if (fits && again.size() < move.size()) {
            for (int c = pen.column; c < column; ++c) Put(pen, *line, row, c, (*want)[c], out);
            return;
        }
    }
    out += move;
    pen.row = row;
    pen.column = column;
}

// Sends the cells of one row that differ, from column `from` on. Where the
// terminal erases in the background set, a run of changed blanks may be
// erased instead (erase characters), or the rest of the row erased to its
// end when it is all blanks; each is tried against writing the cells.
void ScreenWriter::DrawRow(Pen& pen, Line& line, int row, const Line& want, int from, int to, std::string& out) const {
    static const std::string none;
    int columns = to;
    for (int c = from; c < columns; ++c) {
        if (LookSame(line[c], want[c]) || SkipCell(row, c)) continue;
        if (caps.bce && Blank(want[c])) {
            int end = c;  // the run of blanks of this background
            while (end + 1 < columns && Blank(want[end + 1]) && want[end + 1].look.bg == want[c].look.bg) ++end;
            bool tailBlank = !caps.el.empty() && to == static_cast<int>(want.size());
            for (int k = end + 1; k < columns && tailBlank; ++k) tailBlank = Blank(want[k]);
            // Writing the run's changed cells, and what follows. The two
            // ways are tried on copies of the row kept for this depth of
            // the search, so that trying them allocates nothing.
            if (scratch.size() <= depth) scratch.emplace_back();
            Scratch& tried = scratch[depth];
            struct Deeper {
                std::size_t& depth;
                explicit Deeper(std::size_t& d) : depth(d) { ++depth; }
                ~Deeper() { --depth; }
            } deeper(depth);
            Pen writtenPen = pen;
            Line& written = tried.written;
            written.assign(line.begin(), line.end());
            std::string byCells;
            for (int k = c; k <= end; ++k) {
                if (LookSame(written[k], want[k]) || SkipCell(row, k)) continue;
                GoTo(writtenPen, &written, row, k, &want, byCells);
                Put(writtenPen, written, row, k, want[k], byCells);
            }
            // Erasing the run, or the rest of the row.
            const std::string& erase = tailBlank ? caps.el : (end > c ? Param(caps.ech, end - c + 1) : none);
            if (!erase.empty()) {
                Pen erasedPen = pen;
                Line& erased = tried.erased;
                erased.assign(line.begin(), line.end());
                std::string byErase;
                GoTo(erasedPen, &erased, row, c, &want, byErase);
                byErase += Recolour(erasedPen, LookToWrite(caps, erasedPen.lookKnown, erasedPen.look, want[c]));
                byErase += erase;
                for (int k = c; k < (tailBlank ? columns : end + 1); ++k) erased[k] = Glyph{U' ', erasedPen.look};
                if (tailBlank) {
                    // The rest decides: what follows differs with the two.
                    DrawRow(writtenPen, written, row, want, end + 1, to, byCells);
                    DrawRow(erasedPen, erased, row, want, end + 1, to, byErase);
                }
                if (byErase.size() < byCells.size()) {
                    pen = erasedPen, line.swap(erased), out += byErase;
                } else {
                    pen = writtenPen, line.swap(written), out += byCells;
                }
                if (tailBlank) return;
            } else {
                pen = writtenPen, line.swap(written), out += byCells;
            }
            c = end;
            continue;
        }
        GoTo(pen, &line, row, c, &want, out);
        Put(pen, line, row, c, want[c], out);
    }
}

// Top down with the cursor's row last, so that the rendition left in
// effect is the one where the player types next; or bottom up, each row in
// its place, where the rendition in effect suits the lowest rows and the
// way up is short (a reverse index).
void ScreenWriter::DrawRows(State& s, const GlyphRows& target, int cursorRow, int cursorColumn, std::string& out,
                            const RowChanges* changes, bool upward) const {
    int rows = static_cast<int>(target.size());
    bool inside = cursorRow >= 0 && cursorRow < rows;
    auto same = [&](int row) {
        return (changes != nullptr && (*changes)[row].None()) || SameExactly(s.cells[row], target[row]);
    };
    if (upward) {
        for (int row = rows - 1; row >= 0; --row)
            if (!same(row))
                DrawRow(s.pen, s.cells[row], row, target[row], 0, static_cast<int>(target[row].size()), out);
        GoTo(s.pen, inside ? &s.cells[cursorRow] : nullptr, cursorRow, cursorColumn,
             inside ? &target[cursorRow] : nullptr, out);
        return;
    }
    for (int row = 0; row < rows; ++row)
        if (row != cursorRow && !same(row))
            DrawRow(s.pen, s.cells[row], row, target[row], 0, static_cast<int>(target[row].size()), out);
    if (inside && !same(cursorRow)) {
        // And in that row, what lies past the run of the cursor's colours
        // before the rest.
        const Line& want = target[cursorRow];
        int columns = static_cast<int>(want.size());
        int at = cursorColumn < 0 ? 0 : (cursorColumn >= columns ? columns - 1 : cursorColumn);
        int split = at;
        while (split < columns && (Blank(want[split]) ? want[split].look.bg == want[at].look.bg
                                                      : SameLookOf(want[split].look, want[at].look)))
            ++split;
        if (split < columns) DrawRow(s.pen, s.cells[cursorRow], cursorRow, want, split, columns, out);
        DrawRow(s.pen, s.cells[cursorRow], cursorRow, want, 0, split < columns ? split : columns, out);
    }
    GoTo(s.pen, inside ? &s.cells[cursorRow] : nullptr, cursorRow, cursorColumn, inside ? &target[cursorRow] : nullptr,
         out);
}

// Where more than one row changed, the rows drawn both ways and the
// shorter kept.
void ScreenWriter::DrawRowsBest(State& s, const GlyphRows& target, int cursorRow, int cursorColumn, std::string& out,
                                const RowChanges* changes, bool bothWays) const {
    if (!bothWays) {
        DrawRows(s, target, cursorRow, cursorColumn, out, changes);
        return;
    }
    State up = s;
    std::string down, other;
    DrawRows(s, target, cursorRow, cursorColumn, down, changes);
    DrawRows(up, target, cursorRow, cursorColumn, other, changes, true);
    // Each way with what the next key typed at the cursor would cost to set
    // its colours: top down leaves them in effect.
    int rows = static_cast<int>(target.size());
    auto toType = [&](const State& drawn) -> std::size_t {
        if (cursorRow < 0 || cursorRow >= rows || cursorColumn < 0 ||
            cursorColumn >= static_cast<int>(target[cursorRow].size()))
            return 0;
        const TerminalLook& look = target[cursorRow][cursorColumn].look;
        if (drawn.pen.lookKnown && SameLookOf(drawn.pen.look, look)) return 0;
        return Transition(caps, drawn.pen.lookKnown, drawn.pen.look, look).size();
    };
    if (other.size() + toType(up) < down.size() + toType(s)) {
        s = std::move(up);
        out += other;
    } else {
        out += down;
    }
}

// Rows top+count..bottom move up to top; the rows that come in are blanks,
// of the background set where the terminal erases in it. DeleteBelow lets
// the rows below `bottom` move up too.
bool ScreenWriter::MoveRows(State& s, Scroll how, int top, int bottom, int count, const Glyph& fill,
                            std::string& out) const {
    int rows = static_cast<int>(s.cells.size());
    int end = how == Scroll::DeleteBelow ? rows - 1 : bottom;
    Pen& pen = s.pen;
    if (how == Scroll::LineFeed) {
        // A line feed on the bottom row scrolls the whole screen, from any
        // column; it leaves the column unknown (it may come out as CR LF).
        if (top != 0 || bottom != rows - 1 || (caps.indn.empty() && caps.ind.empty())) return false;
        if (pen.row != rows - 1) {
            std::string down = Move(pen, rows - 1, 0);
            if (pen.row >= 0 && pen.column >= 0) Keep(down, Move(pen, rows - 1, pen.column));
            out += down;
        }
        pen.row = rows - 1, pen.column = 0;
        if (caps.bce) out += Recolour(pen, LookToWrite(caps, pen.lookKnown, pen.look, fill));
        out += Counted(caps.indn, caps.ind, count);
        pen.column = -1;
    } else if (how == Scroll::Region) {
        if (caps.csr.empty() || (caps.indn.empty() && caps.ind.empty())) return false;
        out += Param(caps.csr, top, bottom);
        pen.row = pen.column = -1;  // the cursor goes home, or somewhere
        out += Move(pen, bottom, 0);
        if (caps.bce) out += Recolour(pen, LookToWrite(caps, pen.lookKnown, pen.look, fill));
        out += Counted(caps.indn, caps.ind, count);
        out += Param(caps.csr, 0, rows - 1);
    } else {
        std::string take = Counted(caps.dl, caps.dl1, count);
        std::string put = Counted(caps.il, caps.il1, count);
        if (take.empty() || (how == Scroll::DeleteInsert && put.empty())) return false;
        out += Move(pen, top, 0);
        pen.row = top, pen.column = 0;
        if (caps.bce) out += Recolour(pen, LookToWrite(caps, pen.lookKnown, pen.look, fill));
        out += take;
        // A line delete or insert leaves the cursor in its row; its column
        // is not the same on every terminal.
        pen.column = -1;
        if (how == Scroll::DeleteInsert) {
            out += Move(pen, bottom - count + 1, 0);
            out += put;
            pen.row = bottom - count + 1, pen.column = -1;
        }
    }
    if (how == Scroll::Region) pen.row = pen.column = -1;  // setting the region moves the cursor
    Glyph blank{U' ', caps.bce && pen.lookKnown ? pen.look : TerminalLook{}};
    for (int row = top; row <= end; ++row)
        s.cells[row] = row + count <= end ? s.cells[row + count] : Line(s.cells[row].size(), blank);
    return true;
}

std::string ScreenWriter::Clear(const Glyph& blank) {
    lastComplete = false;
    justCleared = true;
    std::string out = Recolour(state.pen, caps.bce ? blank.look : TerminalLook{});
    out += caps.clear;
    Glyph erased{U' ', caps.bce ? state.pen.look : TerminalLook{}};
    for (auto& row : state.cells) row.assign(row.size(), erased);
    state.pen.row = state.pen.column = 0;
    return out;
}

// One cell changed since the last complete update: what DrawRows sends for
// it, without a look at the other cells (they are as the terminal shows
// them): the move there and the cell, or nothing where it already looks
// right, then the move to the cursor. For a blank DrawRows also weighs
// erasing, but with one cell to change, writing the blank (one byte) always
// beats an erase (three at least) after the same move and colours.
bool ScreenWriter::DrawOneCell(const GlyphRows& target, int row, int column, int cursorRow, int cursorColumn,
                               std::string& out) {
    const Line& want = target[row];
    Line& line = state.cells[row];
    if (column < 0 || column >= static_cast<int>(want.size())) return false;
    if (!LookSame(line[column], want[column]) && !SkipCell(row, column)) {
        GoTo(state.pen, &line, row, column, &want, out);
        Put(state.pen, line, row, column, want[column], out);
    }
    bool inside = cursorRow >= 0 && cursorRow < static_cast<int>(target.size());
    GoTo(state.pen, inside ? &state.cells[cursorRow] : nullptr, cursorRow, cursorColumn,
         inside ? &target[cursorRow] : nullptr, out);
    return true;
}

std::string ScreenWriter::Update(const GlyphRows& target, int cursorRow, int cursorColumn, bool moveRows,
                                 const RowChanges* changes, const std::vector<int>* changedRows) {
    int rows = static_cast<int>(target.size());
    if (!lastComplete || changes == nullptr || static_cast<int>(changes->size()) != rows) changes = nullptr;
    lastComplete = false;
    bool cleared = justCleared;
    justCleared = false;
    if (changes != nullptr) {
        // The rows with changes: of those listed, or of all.
        int changedRow = -1, rowsChanged = 0;
        auto look = [&](int row) {
            if (!(*changes)[static_cast<std::size_t>(row)].None()) changedRow = row, ++rowsChanged;
        };
        if (changedRows != nullptr) {
            for (int row : *changedRows)
                if (row >= 0 && row < rows) look(row);
        } else {
            for (int row = 0; row < rows; ++row) look(row);
        }
        std::string out;
        if (rowsChanged == 1 && (*changes)[changedRow].first == (*changes)[changedRow].last &&
            DrawOneCell(target, changedRow, (*changes)[changedRow].first, cursorRow, cursorColumn, out)) {
            lastComplete = true;
            return out;
        }
    }
    int changed = 0;
    for (int row = 0; row < rows && changed < 3; ++row) {
        if ((changes != nullptr && (*changes)[row].None()) || SameExactly(state.cells[row], target[row])) continue;
        for (std::size_t c = 0; c < target[row].size(); ++c)
            if (!LookSame(state.cells[row][c], target[row][c])) {
                ++changed;
                break;
            }
    }
    std::string best;
    // On a screen just cleared every row is the same blank: no move of rows
    // spares one.
    const bool bothWays = changed >= 2 && !cleared;
    if (!moveRows || changed < 3 || cleared) {  // no rows to move: drawn in place
        DrawRowsBest(state, target, cursorRow, cursorColumn, best, changes, bothWays);
        lastComplete = true;
        return best;
    }
    State drawn = state;
    DrawRowsBest(drawn, target, cursorRow, cursorColumn, best, changes, bothWays);
    {
        auto same = [&](int a, int b) {
            for (std::size_t c = 0; c < target[a].size(); ++c)
                if (!LookSame(state.cells[b][c], target[a][c])) return false;
            return true;
        };
        RowScroll found = FindScrollBy(0, rows - 1, same);
        if (found.count > 0) {
            for (Scroll how : {Scroll::DeleteBelow, Scroll::DeleteInsert, Scroll::Region, Scroll::LineFeed}) {
                State moved = state;
                std::string out;
                int fillRow = how == Scroll::DeleteBelow ? rows - 1 : found.bottom - found.count + 1;
                if (!MoveRows(moved, how, found.top, found.bottom, found.count, target[fillRow][0], out)) continue;
                DrawRowsBest(moved, target, cursorRow, cursorColumn, out, nullptr, bothWays);
                if (out.size() < best.size()) {
                    best = std::move(out);
                    drawn = std::move(moved);
                }
            }
        }
    }
    state = std::move(drawn);
    lastComplete = true;
    return best;
}

std::string ScreenWriter::Normal() { return Recolour(state.pen, TerminalLook{}); }
