// The one-line editor on row 21 and the two readers built on it.
#include "play/editor.h"

#include <string>

#include "console/console.h"
#include "play/completion.h"
#include "console/dos_colours.h"
#include "play/layout.h"
#include "console/letter_case.h"
#include "console/line_stream.h"
#include "play/sound.h"
#include "play/sound_switch.h"
#include "lang/catalogue.h"

namespace {
constexpr int kFirstColumn = 3;
constexpr int kFullColumn = 72;  // typing stops when the cursor reaches it
constexpr char kEnter = 13, kBackspace = 8, kEscape = 27, kTab = 9;

int cursorColumn = kFirstColumn;

void RedrawCommandLine(const Text& line) {
    GotoXY(1, kCommandRow);
    WriteText("=>");
    WriteText(line);
    // Blanks to the end of the line's 70 places.
    static const std::string blanks(70, ' ');
    if (line.Length() < blanks.size()) WriteText(std::string_view(blanks).substr(line.Length()));
}

void RefuseKey() {
    StartTone(1000);
    Delay(50);
    StopTone();
}

// A key past the full line beeps for 50 ms, and nothing is read meanwhile.
// When more keys are already waiting (a paste) the refusals stay silent and
// the run of them ends with one beep: when the last waiting key is refused,
// or before the first key that is taken again.
bool refusalOwed = false;

void RefuseTypedKey() {
    if (KeyWaiting()) {
        refusalOwed = true;
        return;
    }
    refusalOwed = false;
    RefuseKey();
}

void PayOwedRefusal() {
    if (!refusalOwed) return;
    refusalOwed = false;
    RefuseKey();
}

// What a function or cursor key does: the words it puts on the line, and
// whether it submits the line.
struct ExtendedKeyAction {
    std::uint8_t scanCode;
    const char* words;  // nullptr: the line stays as it is
    bool submits;
    int sound;  // -1 off, +1 on, 0 unchanged
};

constexpr ExtendedKeyAction kExtendedKeys[] = {
    {ScanCode::F1, TrMarkIn("key", "pomoc"), true, 0},
    {ScanCode::F2, TrMarkIn("key", "ucitaj"), true, 0},
    {ScanCode::F3, TrMarkIn("key", "snimi"), true, 0},
    {ScanCode::F4, TrMarkIn("key", "inventar"), true, 0},
    {ScanCode::F5, nullptr, true, -1},
    {ScanCode::F6, nullptr, true, +1},
    {ScanCode::F7, nullptr, true, 0},
    {ScanCode::F8, TrMarkIn("key", "ispitaj "), false, 0},
    {ScanCode::F9, TrMarkIn("key", "uzmi "), false, 0},
    {ScanCode::F10, TrMarkIn("key", "kraj"), true, 0},
    {ScanCode::Up, TrMarkIn("key", "sever"), true, 0},
    {ScanCode::PgUp, TrMarkIn("key", "gore"), true, 0},
    {ScanCode::Left, TrMarkIn("key", "zapad"), true, 0},
    {ScanCode::Right, TrMarkIn("key", "istok"), true, 0},
    {ScanCode::Down, TrMarkIn("key", "jug"), true, 0},
    {ScanCode::PgDn, TrMarkIn("key", "dole"), true, 0},
};

// Applies an extended key; returns true when it submits the line.
bool ApplyExtendedKey(std::uint8_t scanCode, Text& line) {
    bool submits = false;
    for (const ExtendedKeyAction& action : kExtendedKeys) {
        if (action.scanCode != scanCode) continue;
        if (action.words != nullptr) line = Text(TrIn("key", action.words));
        if (action.sound < 0) soundOn = false;
        if (action.sound > 0) soundOn = true;
        submits = action.submits;
    }
    RedrawCommandLine(line);
    if (scanCode == ScanCode::F8 || scanCode == ScanCode::F9) {
        // The cursor stands after the verb and its blank.
        cursorColumn = kFirstColumn + static_cast<int>(line.Length());
        GotoXY(cursorColumn, kCommandRow);
    }
    return submits;
}

void ReadLineOnCommandRow(Text& result, int promptForeground, bool highIntensity, int promptBackground) {
    SetTextBackground(Colour::Black);
    for (int row = kCommandRow + 1; row <= 24; ++row) {
        GotoXY(1, row);
        WriteText(std::string_view(std::string(80, ' ')));
    }
    SetTextColor(promptForeground);
    if (highIntensity) HighIntensity();
    SetTextBackground(promptBackground);
    result.Clear();
    Text line;
    do {
        GotoXY(1, kCommandRow);
        WriteText("=>");
        WriteText(std::string_view(std::string(70, ' ')));
        GotoXY(kFirstColumn, kCommandRow);
        EmitLine(LineKind::Prompt, "=> ");
        EditLine(line, Colour::White);
        EmitLine(LineKind::Typed, line.View());
    } while (line.Empty());
    result = UpperCase(line);
    SetTextBackground(Colour::Black);
    ScrollMessageWindow();
    LowIntensity();
}
}  // namespace

void EditLine(Text& line, int colour) {
    line.Clear();
    cursorColumn = kFirstColumn;
    refusalOwed = false;
    for (;;) {
        SetTextColor(colour);
        GotoXY(cursorColumn, kCommandRow);
        char key = ReadKey();
        bool refused = key != 0 && key != kEnter && key != kBackspace && key != kEscape && key != kTab &&
                       cursorColumn >= kFullColumn;
        if (refused) {
            RefuseTypedKey();
            continue;
        }
        PayOwedRefusal();
        if (key == 0) {
            auto scanCode = static_cast<std::uint8_t>(ReadKey());
            if (ApplyExtendedKey(scanCode, line)) return;
            continue;
        }
        switch (key) {
        case kEnter:
            return;
        case kBackspace:
            if (!line.Empty()) {
                line.RemoveLast();
                --cursorColumn;
                RedrawCommandLine(line);
                GotoXY(cursorColumn, kCommandRow);
            }
            break;
        case kEscape:
            line.Clear();
            RedrawCommandLine(line);
            GotoXY(kFirstColumn, kCommandRow);
            cursorColumn = kFirstColumn;
            break;
        case kTab: {
            bool tooShort = line.Length() < 2;
            TabOutcome outcome = CompleteCommandLine(line);
            if (outcome.beeps) PlayTone(kRefusalHz, kRefusalMs);
            if (tooShort) break;
            line = outcome.line;
            cursorColumn = static_cast<int>(line.Length()) + 3;
            RedrawCommandLine(line);
            GotoXY(cursorColumn, kCommandRow);
            break;
        }
        default:
            GotoXY(cursorColumn, kCommandRow);
            WriteText(key);
            line.Append(key);
            ++cursorColumn;
            break;
        }
    }
}

void ReadCommand(Text& command) { ReadLineOnCommandRow(command, Colour::White, true, Colour::Blue); }

void ReadFileName(Text& name) { ReadLineOnCommandRow(name, Colour::Black, false, Colour::Green); }

void SplitCommand(const Text& command, Text& verb, Text& phrase) {
    std::string_view text = command.View();
    std::size_t blank = text.find(' ');
    if (blank == std::string_view::npos) {
        verb = Text(text);
        phrase.Clear();
    } else {
        verb = Text(text.substr(0, blank));
        phrase = Text(text.substr(blank + 1));
    }
}

void ShowHelp() {
    ShowMessage(Tr("F1  - pomoc               F8  - ISPITAJ"));
    ShowMessage(Tr("F2  - ucitava poziciju    F9  - UZMI"));
    ShowMessage(Tr("F3  - snima poziciju      F10 - kraj"));
    ShowMessage(Tr("F4  - inventar            ESC - brise komandu"));
    ShowMessage(Tr("F5  - melodije OFF        TAB - dopunjava komandu"));
    ShowMessage(Tr("F6  - melodije ON         PgUp- gore"));
    ShowMessage(Tr("F7  - PRICAJ              PgDn- dole"));
}
