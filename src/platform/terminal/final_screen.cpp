// Printing the last screen after the terminal is given back: strings made
// once, a copy of the cells, and a renderer that writes into a fixed buffer.
#include "platform/terminal/final_screen.h"

#include <csignal>
#include <cstring>

#include "console/cp437.h"
#include "console/utf8.h"
#include "platform/system/write_all.h"
#include "platform/terminal/terminal_type.h"
#include "platform/terminal/cell_look.h"
#include "platform/terminal/curses_wide.h"

#include <term.h>  // tputs, tparm; after curses, and last, for its many macros

namespace {
// What an attribute asks of the terminal: the escape string that sets its
// look from nothing, and which look it is (attributes that look alone share
// a number, so that no string is repeated between them).
// Every member has its initial value, so that the tables below are zeros
// in the program's image and no start-up code touches their pages.
struct AttributeLook {
    char set[96] = {};
    std::uint8_t length = 0;
    char fromPlain[96] = {};  // the same from the normal rendition: no sgr0 first
    std::uint8_t fromPlainLength = 0;
    std::uint8_t look = 0;
    bool plain = false;  // the terminal's look after sgr0
};
struct Glyph {
    char bytes[4] = {};
    std::uint8_t length = 0;
};

AttributeLook looks[256];
Glyph glyphs[256];
char reset[32];
std::uint8_t resetLength = 0;

// Two copies of the cells: Present writes the one a handler does not read,
// then switches.
Screen kept[2];
ScreenRows keptStale[2] = {kAllScreenRows, kAllScreenRows};  // rows of each copy older than the screen
volatile sig_atomic_t keptIndex = -1;

bool IsPlainBlank(const Cell& cell) { return IsBlankCharacter(cell.ch) && (cell.attr & 0xF0) == 0; }

int LastShownColumn(const Screen& screen, int row) {
    for (int column = Screen::kColumns; column >= 1; --column)
        if (!IsPlainBlank(screen.At(column, row))) return column;
    return 0;
}

bool SameLook(const TerminalLook& a, const TerminalLook& b) {
    return a.fg == b.fg && a.bg == b.bg && a.bold == b.bold && a.blink == b.blink && a.reverse == b.reverse;
}

// tputs hands the bytes of a capability, padding removed, to a function.
std::string* collected = nullptr;
int Collect(int c) {
    collected->push_back(static_cast<char>(c));
    return c;
}

void Put(std::string& out, const char* capability) {
    if (capability == nullptr) return;
    collected = &out;
    tputs(capability, 1, Collect);
    collected = nullptr;
}

// Appends to a fixed buffer, cut at its end.
template <std::size_t N>
void Append(char (&to)[N], std::uint8_t& length, const std::string& bytes) {
    std::size_t room = N - length, count = bytes.size() < room ? bytes.size() : room;
    std::memcpy(to + length, bytes.data(), count);
    length = static_cast<std::uint8_t>(length + count);
}

// The pieces a look's escape string is made of, each made once: the
// attributes and, for each colour asked for, the colour with terminfo's
// parameter machine (made for every attribute, those calls cost more than
// the whole first screen).
class LookPieces {
public:
    LookPieces()
        : sgr0(Sent(TerminalCapability("sgr0"))),
          bold(Sent(TerminalCapability("bold"))),
          blink(Sent(TerminalCapability("blink"))),
          rev(Sent(TerminalCapability("rev"))),
          setaf(TerminalCapability("setaf")),
          setab(TerminalCapability("setab")) {}

    // The bytes that set `look`, from nothing or from the normal rendition.
    template <std::size_t N>
    void SetLook(const TerminalLook& look, bool fromPlain, char (&to)[N], std::uint8_t& length) {
        length = 0;
        if (!fromPlain) Append(to, length, sgr0);
        if (look.bold) Append(to, length, bold);
        if (look.blink) Append(to, length, blink);
        if (look.reverse) Append(to, length, rev);
        Append(to, length, Colour(foreground, setaf, look.fg));
        Append(to, length, Colour(background, setab, look.bg));
    }
    const std::string& Reset() const { return sgr0; }

private:
    // The colours the game's looks take (ANSI 0..15) are kept; any other
    // is made each time.
    static constexpr int kColours = 16;

    static std::string Sent(const char* capability) {
        std::string out;
        Put(out, capability);
        return out;
    }
    const std::string& Colour(std::string (&made)[kColours], const char* capability, int colour) {
        if (capability == nullptr || colour < 0) return none;
        if (colour >= kColours) return other = Sent(tparm(capability, colour, 0, 0, 0, 0, 0, 0, 0, 0));
        std::string& one = made[colour];
        // No colour's string is empty: an empty one is one not made yet.
        if (one.empty()) one = Sent(tparm(capability, colour, 0, 0, 0, 0, 0, 0, 0, 0));
        return one;
    }

    std::string sgr0, bold, blink, rev;
    const char* setaf;
    const char* setab;
    std::string foreground[kColours], background[kColours], other, none;
};

// The number of the look with this key, numbered in the order first seen:
// a small table of the keys seen so far (a key is never 0xFFFFFFFF).
class LookNumbers {
public:
    LookNumbers() {
        for (std::uint32_t& key : keys) key = kEmpty;
    }
    int Number(std::uint32_t key) {
        std::size_t slot = (key * 2654435761u) >> 23;  // 9 bits: 512 slots for at most 256 looks
        while (keys[slot] != kEmpty && keys[slot] != key) slot = (slot + 1) % 512;
        if (keys[slot] == kEmpty) {
            keys[slot] = key;
            numbers[slot] = static_cast<std::uint8_t>(count++);
        }
        return numbers[slot];
    }

private:
    static constexpr std::uint32_t kEmpty = 0xFFFFFFFF;
    std::uint32_t keys[512];
    std::uint8_t numbers[512] = {};
    int count = 0;
};

// A look as one number.
std::uint32_t LookKey(const TerminalLook& look) {
    return static_cast<std::uint32_t>(look.fg + 1) | static_cast<std::uint32_t>(look.bg + 1) << 12 |
           static_cast<std::uint32_t>(look.bold) << 24 | static_cast<std::uint32_t>(look.blink) << 25 |
           static_cast<std::uint32_t>(look.reverse) << 26;
}

// A buffer on the stack, written out whenever it fills.
class Output {
public:
    explicit Output(int descriptor, std::string* text) : fd(descriptor), string(text) {}
    ~Output() { Flush(); }
    void Add(const char* bytes, std::size_t length) {
        if (used + length > sizeof buffer) Flush();
        std::memcpy(buffer + used, bytes, length);
        used += length;
    }
    void Flush() {
        if (string != nullptr) string->append(buffer, used);
        else WriteAll(fd, buffer, used);
        used = 0;
    }

private:
    int fd;
    std::string* string;
    char buffer[2048];
    std::size_t used = 0;
};

void Render(const Screen& screen, Output& out) {
    for (int row = 1; row <= FinalScreenRows(screen); ++row) {
        bool plain = true;
        int current = -1;
        int last = LastShownColumn(screen, row);
        for (int column = 1; column <= last; ++column) {
            const Cell& cell = screen.At(column, row);
            const AttributeLook& look = looks[cell.attr];
            bool same = current >= 0 ? look.look == current : look.plain;
            if (!same && current < 0) out.Add(look.fromPlain, look.fromPlainLength);  // each row starts plain
            else if (!same) out.Add(look.set, look.length);
            current = look.look;
            plain = look.plain;
            out.Add(glyphs[cell.ch].bytes, glyphs[cell.ch].length);
        }
        if (!plain) out.Add(reset, resetLength);
        out.Add("\n", 1);
    }
}
}  // namespace

int FinalScreenRows(const Screen& screen) {
    int rows = screen.cursorX > 1 ? screen.cursorY : screen.cursorY - 1;
    for (int row = Screen::kRows; row > rows; --row) {
        if (LastShownColumn(screen, row) > 0) return row;
    }
    return rows;
}

void PrepareFinalScreen(bool utf8, ColourMode mode) {
    const TerminalLook plain;
    LookPieces pieces;
    LookNumbers numbers;
    for (int attr = 0; attr < 256; ++attr) {
        TerminalLook look = LookOf(static_cast<std::uint8_t>(attr), mode);
        look.pair = 0;
        AttributeLook& made = looks[attr];
        made.look = static_cast<std::uint8_t>(numbers.Number(LookKey(look)));
        made.plain = SameLook(look, plain);
        pieces.SetLook(look, false, made.set, made.length);
        pieces.SetLook(look, true, made.fromPlain, made.fromPlainLength);
    }
    resetLength = 0;
    Append(reset, resetLength, pieces.Reset());
    for (int code = 0; code < 256; ++code) {
        std::string bytes;
        if (utf8) AppendUtf8(bytes, ShownCharacter(static_cast<std::uint8_t>(code)));  // what the console font holds
        else bytes.push_back(Cp437ToAscii(static_cast<std::uint8_t>(code)));
        glyphs[code].length = 0;
        Append(glyphs[code].bytes, glyphs[code].length, bytes);
    }
}

// Of the copy not kept last, only its rows older than the screen are copied.
void KeepFinalScreen(const Screen& screen, ScreenRows changedRows) {
    int next = keptIndex == 0 ? 1 : 0;
    keptStale[0] |= changedRows;
    keptStale[1] |= changedRows;
    CopyRows(kept[next], screen, keptStale[next]);
    keptStale[next] = 0;
    keptIndex = next;
}

void WriteKeptFinalScreen(int fd) {
    int index = keptIndex;
    if (index < 0) return;
    Output out(fd, nullptr);
    Render(kept[index], out);
}

std::string RenderFinalScreen(const Screen& screen) {
    std::string text;
    {
        Output out(-1, &text);
        Render(screen, out);
    }
    return text;
}

std::string RenderFinalScreen(const Screen& screen, bool utf8, ColourMode mode) {
    PrepareFinalScreen(utf8, mode);
    return RenderFinalScreen(screen);
}
