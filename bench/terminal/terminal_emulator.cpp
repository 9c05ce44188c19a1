// The benchmark's terminal: ANSI escape sequences into cells.
#include "terminal_emulator.h"

#include <cstdlib>
#include <vector>

namespace {
std::vector<int> Numbers(const std::string& params) {
    std::vector<int> out;
    std::string current;
    for (char c : params + ";") {
        if (c == ';' || c == ':') {
            out.push_back(current.empty() ? -1 : std::atoi(current.c_str()));
            current.clear();
        } else {
            current.push_back(c);
        }
    }
    return out;
}

int At(const std::vector<int>& numbers, std::size_t i, int fallback) {
    return i < numbers.size() && numbers[i] >= 0 ? numbers[i] : fallback;
}
}  // namespace

TerminalEmulator::TerminalEmulator(int rowCount, int columnCount, bool backColourErase)
    : rows(rowCount), columns(columnCount), bce(backColourErase), bottom(rowCount - 1) {
    cells.assign(static_cast<std::size_t>(rows), std::vector<Glyph>(static_cast<std::size_t>(columns)));
}

Glyph TerminalEmulator::Blank() const {
    Glyph blank;
    if (bce) blank.look.bg = look.bg;
    return blank;
}

void TerminalEmulator::Clamp() {
    if (row < 0) row = 0;
    if (row >= rows) row = rows - 1;
    if (column < 0) column = 0;
    if (column >= columns) column = columns - 1;
    wrapPending = false;
}

std::string TerminalEmulator::RowText(int r) const {
    std::string out;
    for (const Glyph& g : cells[r]) out.push_back(g.ch < 0x80 ? static_cast<char>(g.ch) : '?');
    return out.substr(0, out.find_last_not_of(' ') + 1);
}

bool TerminalEmulator::Shows(const std::string& text) const {
    for (int r = 0; r < rows; ++r)
        if (RowText(r).find(text) != std::string::npos) return true;
    return false;
}

void TerminalEmulator::ScrollUp(int from, int to, int count) {
    for (int i = 0; i < count; ++i) {
        for (int r = from; r < to; ++r) cells[r] = cells[r + 1];
        cells[to].assign(static_cast<std::size_t>(columns), Blank());
    }
}

void TerminalEmulator::ScrollDown(int from, int to, int count) {
    for (int i = 0; i < count; ++i) {
        for (int r = to; r > from; --r) cells[r] = cells[r - 1];
        cells[from].assign(static_cast<std::size_t>(columns), Blank());
    }
}

void TerminalEmulator::LineFeed() {
    if (row == bottom) ScrollUp(top, bottom, 1);
    else if (row < rows - 1) ++row;
}

void TerminalEmulator::Print(char32_t ch) {
    if (wrapPending) {
        column = 0;
        LineFeed();
        wrapPending = false;
    }
    if (inserting)
        for (int c = columns - 1; c > column; --c) cells[row][c] = cells[row][c - 1];
    cells[row][column] = Glyph{ch, look};
    lastPrinted = ch;
    if (column + 1 < columns) ++column;
    else wrapPending = true;
}

void TerminalEmulator::Control(unsigned char c) {
    switch (c) {
    case '\r':
        column = 0;
        wrapPending = false;
        break;
    case '\n':
    case '\v':
    case '\f':
        LineFeed();
        wrapPending = false;
        break;
    case '\b':
        if (column > 0) --column;
        wrapPending = false;
        break;
    case '\t':
        column = (column / 8 + 1) * 8;
        Clamp();
        break;
    default:
        break;  // bell, shift in and out: the game's text uses no second character set
    }
}

void TerminalEmulator::Sgr(const std::string& text) {
    std::vector<int> n = Numbers(text);
    for (std::size_t i = 0; i < n.size(); ++i) {
        int p = n[i] < 0 ? 0 : n[i];
        if (p == 0) look = TerminalLook{};
        else if (p == 1) look.bold = true;
        else if (p == 22) look.bold = false;
        else if (p == 5) look.blink = true;
        else if (p == 25) look.blink = false;
        else if (p == 7) look.reverse = true;
        else if (p == 27) look.reverse = false;
        else if (p >= 30 && p <= 37) look.fg = p - 30;
        else if (p == 39) look.fg = -1;
        else if (p >= 40 && p <= 47) look.bg = p - 40;
        else if (p == 49) look.bg = -1;
        else if (p >= 90 && p <= 97) look.fg = p - 90 + 8;
        else if (p >= 100 && p <= 107) look.bg = p - 100 + 8;
        else if ((p == 38 || p == 48) && At(n, i + 1, 0) == 5) {
            (p == 38 ? look.fg : look.bg) = At(n, i + 2, 0);
            i += 2;
        } else if (p == 2 || p == 3 || p == 4 || p == 23 || p == 24) {
        } else {
            ++unknown;
        }
    }
}

void TerminalEmulator::Csi(char final, const std::string& text, char mark) {
    std::vector<int> n = Numbers(text);
    int a = At(n, 0, 1);
    if (mark == '?' || mark == '>' || mark == '=') {
        if ((final == 'h' || final == 'l') && (At(n, 0, 0) == 1049 || At(n, 0, 0) == 47 || At(n, 0, 0) == 1047)) {
            if (final == 'h' && !onAlternate) {  // the other screen, cleared; the normal one kept
                normalCells = cells, normalRow = row, normalColumn = column;
                for (auto& r : cells) r.assign(static_cast<std::size_t>(columns), Glyph{});
                onAlternate = true;
            } else if (final == 'l' && onAlternate) {
                cells = normalCells, row = normalRow, column = normalColumn;
                onAlternate = false;
            }
            wrapPending = false;
        }
        return;  // other modes do not change the cells
    }
    switch (final) {
    case 'm':
        Sgr(text);
        break;
    case 'H':
    case 'f':
        row = At(n, 0, 1) - 1;
        column = At(n, 1, 1) - 1;
        Clamp();
        break;
    case 'A':
        row -= a;
        if (row < top && row + a >= top) row = top;
        Clamp();
        break;
    case 'B':
        row += a;
        if (row > bottom && row - a <= bottom) row = bottom;
        Clamp();
        break;
    case 'C':
        column += a;
        Clamp();
        break;
    case 'D':
        column -= a;
        Clamp();
        break;
    case 'Z':  // back to the tab stop before, a stop every 8 columns
        for (int i = 0; i < a && column > 0; ++i) column = column % 8 == 0 ? column - 8 : column / 8 * 8;
        Clamp();
        break;
    case 'G':
    case '`':
        column = a - 1;
        Clamp();
        break;
    case 'd':
        row = a - 1;
        Clamp();
        break;
    case 'E':
        row += a;
        column = 0;
        Clamp();
        break;
    case 'F':
        row -= a;
        column = 0;
        Clamp();
        break;
    case 'K': {
        int which = At(n, 0, 0);
        int from = which == 0 ? column : 0, to = which == 1 ? column : columns - 1;
        for (int c = from; c <= to; ++c) cells[row][c] = Blank();
        break;
    }
    case 'J': {
        int which = At(n, 0, 0);
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < columns; ++c) {
                bool after = r > row || (r == row && c >= column);
                bool before = r < row || (r == row && c <= column);
                if (which == 2 || which == 3 || (which == 0 && after) || (which == 1 && before)) cells[r][c] = Blank();
            }
        break;
    }
    case 'X':
        for (int c = column; c < column + a && c < columns; ++c) cells[row][c] = Blank();
        wrapPending = false;
        break;
    case 'P':
        for (int c = column; c < columns; ++c) cells[row][c] = c + a < columns ? cells[row][c + a] : Blank();
        wrapPending = false;
        break;
    case '@':
        for (int c = columns - 1; c >= column; --c) cells[row][c] = c - a >= column ? cells[row][c - a] : Blank();
        wrapPending = false;
        break;
    case 'M':
        if (row >= top && row <= bottom) ScrollUp(row, bottom, a);
        column = 0;
        wrapPending = false;
        break;
    case 'L':
        if (row >= top && row <= bottom) ScrollDown(row, bottom, a);
        column = 0;
        wrapPending = false;
        break;
    case 'S':
        ScrollUp(top, bottom, a);
        break;
    case 'T':
        ScrollDown(top, bottom, a);
        break;
    case 'r':
        top = At(n, 0, 1) - 1;
        bottom = At(n, 1, rows) - 1;
        if (top < 0 || bottom >= rows || top >= bottom) top = 0, bottom = rows - 1;
        row = 0, column = 0, wrapPending = false;
        break;
    case 'b':
        for (int i = 0; i < a; ++i) Print(lastPrinted);
        break;
    case 'h':
    case 'l':
        for (int setting : n)
            if (setting == 4) inserting = final == 'h';
        break;
    case 't':
    case 'n':
    case 'c':
    case 'q':
        break;
    case 's':
        savedRow = row, savedColumn = column;
        break;
    case 'u':
        row = savedRow, column = savedColumn;
        Clamp();
        break;
    default:
        ++unknown;
        break;
    }
}

TerminalEmulator::State TerminalEmulator::Take() const {
    return State{cells,    row,         column, wrapPending, look,        savedLook,
                 savedRow, savedColumn, top,    bottom,      lastPrinted, inserting};
}

void TerminalEmulator::Put(const State& s) {
    cells = s.cells, row = s.row, column = s.column, wrapPending = s.wrapPending, look = s.look;
    savedLook = s.savedLook, savedRow = s.savedRow, savedColumn = s.savedColumn, top = s.top, bottom = s.bottom;
    lastPrinted = s.lastPrinted, inserting = s.inserting;
    mode = 0, pendingBytes = 0;
}

void TerminalEmulator::Feed(const std::string& bytes) {
    for (unsigned char c : bytes) {
        if (mode == 4) {  // a string ends with BEL or ST
            if (c == 0x07 || c == '\\') mode = 0;
            continue;
        }
        if (mode == 3) {
            mode = 0;
            continue;
        }
        if (mode == 1) {
            mode = 0;
            switch (c) {
            case '[':
                mode = 2;
                params.clear();
                prefix = 0;
                break;
            case ']':
            case 'P':
            case '_':
            case '^':
                mode = 4;
                break;
            case '(':
            case ')':
            case '*':
            case '+':
                mode = 3;
                break;
            case '7':
                savedRow = row, savedColumn = column, savedLook = look;
                break;
            case '8':
                row = savedRow, column = savedColumn, look = savedLook;
                Clamp();
                break;
            case 'M':
                if (row == top) ScrollDown(top, bottom, 1);
                else if (row > 0) --row;
                wrapPending = false;
                break;
            case 'D':
                LineFeed();
                wrapPending = false;
                break;
            case 'E':
                column = 0;
                LineFeed();
                wrapPending = false;
                break;
            case '=':
            case '>':
                break;
            case 'c':
                *this = TerminalEmulator(rows, columns, bce);
                break;
            default:
                ++unknown;
                break;
            }
            continue;
        }
        if (mode == 2) {
            if (c >= 0x40 && c <= 0x7E) {
                mode = 0;
                Csi(static_cast<char>(c), params, prefix);
            } else if ((c == '?' || c == '>' || c == '=') && params.empty()) {
                prefix = static_cast<char>(c);
            } else if ((c >= '0' && c <= '9') || c == ';' || c == ':') {
                params.push_back(static_cast<char>(c));
            }
            continue;
        }
        if (pendingBytes > 0 && (c & 0xC0) == 0x80) {
            pending = (pending << 6) | (c & 0x3F);
            if (--pendingBytes == 0) Print(pending);
            continue;
        }
        pendingBytes = 0;
        if (c == 0x1B) {
            mode = 1;
        } else if (c < 0x20 || c == 0x7F) {
            Control(c);
        } else if (c < 0x80) {
            Print(c);
        } else if ((c & 0xE0) == 0xC0) {
            pending = c & 0x1F, pendingBytes = 1;
        } else if ((c & 0xF0) == 0xE0) {
            pending = c & 0x0F, pendingBytes = 2;
        } else if ((c & 0xF8) == 0xF0) {
            pending = c & 0x07, pendingBytes = 3;
        }
    }
}
