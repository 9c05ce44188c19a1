// Translation of ncurses keys to device keys.
#include "platform/terminal/keys.h"

#include <cstring>

#include "platform/terminal/curses_wide.h"

namespace {
constexpr unsigned kEscape = 27;

TranslatedKey Character(char32_t ch, std::uint8_t modifiers = 0) {
    return {KeyAction::Deliver, DeviceKey::Char(ch, modifiers)};
}
TranslatedKey Named(NamedKey key, std::uint8_t modifiers = 0) {
    return {KeyAction::Deliver, DeviceKey::Named(key, modifiers)};
}

// ncurses numbers the function keys with modifiers after the plain ones, as
// xterm's terminfo lists them: F13..F24 are Shift and F1..F12, F25..F36
// Ctrl, F49..F60 Alt.
TranslatedKey FunctionKey(int number) {
    struct Block {
        int first;
        std::uint8_t modifiers;
    };
    static constexpr Block kBlocks[] = {
        {1, 0}, {13, KeyModifier::Shift}, {25, KeyModifier::Ctrl}, {49, KeyModifier::Alt}};
    for (const Block& block : kBlocks) {
        int index = number - block.first;
        if (index >= 0 && index < 10)
            return Named(static_cast<NamedKey>(static_cast<int>(NamedKey::F1) + index), block.modifiers);
    }
    return {};  // F11, F12 and their shifted forms: the PC keyboard of the game has none
}

constexpr char kKeypadCharacters[] = "pqrstuvwxyjklmnoX";  // 0-9 * + , - . / =

// The final character of Esc O in application keypad mode.
TranslatedKey KeypadKey(unsigned final) {
    static constexpr char kOperators[] = "jklmno";
    static constexpr char kOperatorCharacters[] = "*+,-./";
    if (final >= 'p' && final <= 'y') return Character(U'0' + (final - 'p'));
    if (const char* at = std::strchr(kOperators, static_cast<int>(final)); at != nullptr && final != 0)
        return Character(static_cast<unsigned char>(kOperatorCharacters[at - kOperators]));
    switch (final) {
    case 'M':
        return Named(NamedKey::Enter);
    case 'X':
        return Character(U'=');
    case 'A':
        return Named(NamedKey::Up);
    case 'B':
        return Named(NamedKey::Down);
    case 'C':
        return Named(NamedKey::Right);
    case 'D':
        return Named(NamedKey::Left);
    case 'H':
        return Named(NamedKey::Home);
    case 'F':
        return Named(NamedKey::End);
    case 'P':
    case 'Q':
    case 'R':
    case 'S':
        return Named(static_cast<NamedKey>(static_cast<int>(NamedKey::F1) + (final - 'P')));
    default:
        return {};
    }
}

bool IsPrintable(const CursesKey& key) { return !key.functionKey && key.code >= 0x20 && key.code != 0x7F; }
bool IsCharacter(const CursesKey& key, unsigned code) { return !key.functionKey && key.code == code; }

// The parameters and final M or m of a mouse report of the newer form
// (Esc [ < button ; column ; row M) from `i`: where the keys after it start,
// or 0 when the keys there are not such a report.
std::size_t NewerMouseReportEnd(const std::vector<CursesKey>& ready, std::size_t i) {
    int separators = 0;
    for (std::size_t k = i; k < ready.size() && !ready[k].functionKey; ++k) {
        unsigned code = ready[k].code;
        if ((code == 'M' || code == 'm') && separators == 2 && k > i) return k + 1;
        if (code == ';') {
            ++separators;
        } else if (code < '0' || code > '9') {
            return 0;
        }
    }
    return 0;
}

// After Esc [ M (or the mouse key of terminfo, which may stand for Esc [ M
// or Esc [ <): the report's three characters (button, column, row), or the
// parameters of the newer form. Gives where the keys after it start.
std::size_t SkipMouseReport(const std::vector<CursesKey>& ready, std::size_t i) {
    if (i < ready.size() && !ready[i].functionKey && ready[i].code == '<') ++i;
    if (std::size_t end = NewerMouseReportEnd(ready, i); end != 0) return end;
    std::size_t end = i + 3;
    for (; i < end && i < ready.size() && !ready[i].functionKey; ++i) {}
    return i;
}

// Esc P, Esc ], Esc _, Esc ^ and Esc X open strings that run to the string
// terminator (Esc \, or its one-character form) or, for the operating
// system's, to BEL: the terminal's answers to questions about colours and
// settings. Where the terminator is among the keys that came, gives the
// index after it; otherwise 0, and the keys are what they look like (Alt
// and a key).
std::size_t StringEnd(const std::vector<CursesKey>& ready, std::size_t escape) {
    if (escape + 1 >= ready.size() || ready[escape + 1].functionKey) return 0;
    unsigned opener = ready[escape + 1].code;
    if (opener != 'P' && opener != ']' && opener != '_' && opener != '^' && opener != 'X') return 0;
    for (std::size_t k = escape + 2; k < ready.size(); ++k) {
        if (ready[k].functionKey) return 0;
        unsigned code = ready[k].code;
        if (code == 0x07 || code == 0x9C) return k + 1;
        if (code == kEscape) {
            if (k + 1 < ready.size() && !ready[k + 1].functionKey && ready[k + 1].code == '\\') return k + 2;
            return 0;
        }
    }
    return 0;
}

void Put(std::vector<DeviceKey>& out, const TranslatedKey& key) {
    if (key.action == KeyAction::Deliver) out.push_back(key.key);
}
}  // namespace

std::string_view KeypadCharacterFinals() { return kKeypadCharacters; }

TranslatedKey TranslateKey(bool functionKey, unsigned code) {
    if (!functionKey) return Character(static_cast<char32_t>(code));
    if (code >= static_cast<unsigned>(KEY_F(1)) && code <= static_cast<unsigned>(KEY_F(60)))
        return FunctionKey(static_cast<int>(code - KEY_F(1)) + 1);
    switch (code) {
    case KEY_ENTER:
        return Named(NamedKey::Enter);
    case KEY_BACKSPACE:
        return Named(NamedKey::Backspace);
    case KEY_BTAB:
        return Named(NamedKey::Tab, KeyModifier::Shift);
    case KEY_UP:
        return Named(NamedKey::Up);
    case KEY_DOWN:
        return Named(NamedKey::Down);
    case KEY_LEFT:
        return Named(NamedKey::Left);
    case KEY_RIGHT:
        return Named(NamedKey::Right);
    case KEY_PPAGE:
    case KEY_A3:
        return Named(NamedKey::PageUp);
    case KEY_NPAGE:
    case KEY_C3:
        return Named(NamedKey::PageDown);
    case KEY_HOME:
    case KEY_A1:
        return Named(NamedKey::Home);
    case KEY_END:
    case KEY_C1:
        return Named(NamedKey::End);
    case KEY_IC:
        return Named(NamedKey::Insert);
    case KEY_DC:
        return Named(NamedKey::Delete);
    case KEY_RESIZE:
        return {KeyAction::Resize, {}};
    default:
        return {};
    }
}

std::vector<DeviceKey> DecodeKeys(const std::vector<CursesKey>& ready, bool& resized) {
    std::vector<DeviceKey> out;
    DecodeKeys(ready, resized, out);
    return out;
}

void DecodeKeys(const std::vector<CursesKey>& ready, bool& resized, std::vector<DeviceKey>& out) {
    resized = false;
    std::size_t i = 0;
    auto at = [&](std::size_t k) -> const CursesKey* { return k < ready.size() ? &ready[k] : nullptr; };
    while (i < ready.size()) {
        const CursesKey& key = ready[i];
        if (!IsCharacter(key, kEscape)) {
            ++i;
            if (key.functionKey && key.code == static_cast<unsigned>(KEY_MOUSE)) {
                i = SkipMouseReport(ready, i);  // terminfo's Esc [ M, or Esc [ < of the newer form
                continue;
            }
            TranslatedKey translated = TranslateKey(key.functionKey, key.code);
            if (translated.action == KeyAction::Resize) resized = true;
            Put(out, translated);
            continue;
        }
        const CursesKey* next = at(i + 1);
        if (next == nullptr || !IsPrintable(*next)) {  // a lone Esc
            Put(out, Named(NamedKey::Escape));
            ++i;
            continue;
        }
        if (next->code == 'O' && at(i + 2) != nullptr && !at(i + 2)->functionKey && at(i + 2)->code >= 0x40 &&
            at(i + 2)->code <= 0x7E) {
            Put(out, KeypadKey(at(i + 2)->code));
            i += 3;
            continue;
        }
        if (next->code == '[') {
            // Parameters and intermediates up to the final character; what
            // came before a break in the sequence is dropped with it.
            i += 2;
            bool bare = true;  // no parameters: Esc [ M is a mouse report
            while (const CursesKey* part = at(i)) {
                if (part->functionKey || part->code < 0x20 || part->code > 0x7E) break;
                ++i;
                if (part->code >= 0x40) {  // the final character
                    if (bare && part->code == 'M') i = SkipMouseReport(ready, i);
                    break;
                }
                bare = false;
            }
            continue;
        }
        if (std::size_t end = StringEnd(ready, i); end != 0) {
            i = end;  // a device control, operating system or application string
            continue;
        }
        Put(out, Character(static_cast<char32_t>(next->code), KeyModifier::Alt));
        i += 2;
    }
}
