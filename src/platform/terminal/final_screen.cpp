// Printing the last screen after the terminal is given back.
#include "platform/terminal/final_screen.h"

#include "console/cp437.h"
#include "platform/terminal/curses_wide.h"
#include "console/utf8.h"
#include "platform/terminal/console_glyphs.h"

#include <term.h>  // tputs; after curses, and last, for its many macros

namespace {
bool IsPlainBlank(const Cell& cell) {
    bool blankChar = cell.ch == ' ' || cell.ch == 0 || cell.ch == 255;
    return blankChar && (cell.attr & 0xF0) == 0;
}

int LastShownColumn(const Screen& screen, int row) {
    for (int column = Screen::kColumns; column >= 1; --column)
        if (!IsPlainBlank(screen.At(column, row))) return column;
    return 0;
}

bool SameLook(const TerminalLook& a, const TerminalLook& b) {
    return a.fg == b.fg && a.bg == b.bg && a.bold == b.bold && a.blink == b.blink &&
           a.reverse == b.reverse;
}

std::string* target = nullptr;
int Collect(int c) {
    target->push_back(static_cast<char>(c));
    return c;
}

const char* Capability(const char* name) {
    const char* value = tigetstr(name);
    if (value == nullptr || value == reinterpret_cast<const char*>(-1)) return nullptr;
    return value;
}

// Appends a capability with its padding removed by tputs.
void Put(const char* capability) {
    if (capability != nullptr) tputs(capability, 1, Collect);
}

void PutColour(const char* name, int colour) {
    const char* capability = Capability(name);
    if (capability != nullptr && colour >= 0) Put(tparm(capability, colour, 0, 0, 0, 0, 0, 0, 0, 0));
}

void SetLook(const TerminalLook& look) {
    Put(Capability("sgr0"));
    if (look.bold) Put(Capability("bold"));
    if (look.blink) Put(Capability("blink"));
    if (look.reverse) Put(Capability("rev"));
    PutColour("setaf", look.fg);
    PutColour("setab", look.bg);
}
}  // namespace

int FinalScreenRows(const Screen& screen) {
    int rows = screen.cursorX > 1 ? screen.cursorY : screen.cursorY - 1;
    for (int row = Screen::kRows; row > rows; --row) {
        if (LastShownColumn(screen, row) > 0) return row;
    }
    return rows;
}

std::string RenderFinalScreen(const Screen& screen, bool utf8, ColourMode mode) {
    std::string out;
    target = &out;
    const TerminalLook plain;
    for (int row = 1; row <= FinalScreenRows(screen); ++row) {
        TerminalLook current = plain;
        int last = LastShownColumn(screen, row);
        for (int column = 1; column <= last; ++column) {
            const Cell& cell = screen.At(column, row);
            TerminalLook look = LookOf(cell.attr, mode);
            look.pair = 0;
            if (!SameLook(look, current)) {
                SetLook(look);
                current = look;
            }
            if (utf8) {
                AppendUtf8(out, ShownCharacter(cell.ch));  // what the console font holds
            } else {
                out.push_back(Cp437ToAscii(cell.ch));
            }
        }
        if (!SameLook(current, plain)) Put(Capability("sgr0"));
        out.push_back('\n');
    }
    target = nullptr;
    return out;
}
