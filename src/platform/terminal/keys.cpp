// Translation of ncurses keys to the PC keyboard's characters and scan codes.
#include "platform/terminal/keys.h"

#include <cstring>

#include "console/console.h"
#include "console/letter_fold.h"
#include "console/cp437.h"
#include "platform/terminal/curses_wide.h"

namespace {
constexpr unsigned kEscape = 27;

TranslatedKey Character(unsigned code) {
    return {KeyAction::Deliver, KeyEvent{false, static_cast<std::uint8_t>(code)}};
}
TranslatedKey Extended(std::uint8_t scanCode) {
    return {KeyAction::Deliver, KeyEvent{true, scanCode}};
}

// The PC's scan codes for Alt and a key: the rows of the keyboard, each
// starting at the scan code of its first key, unshifted and shifted.
struct KeyRow {
    const char* keys;
    const char* shifted;
    std::uint8_t firstScanCode;
};
constexpr KeyRow kAltRows[] = {
    {"1234567890-=", "!@#$%^&*()_+", 0x78},
    {"qwertyuiop[]", "QWERTYUIOP{}", 0x10},
    {"asdfghjkl;'`", "ASDFGHJKL:\"~", 0x1E},
    {"\\zxcvbnm,./", "|ZXCVBNM<>?", 0x2B},
};
constexpr std::uint8_t kAltSpace = 0x39;

TranslatedKey AltKey(unsigned code) {
    if (code == ' ') return Extended(kAltSpace);
    for (const KeyRow& row : kAltRows) {
        for (const char* keys : {row.keys, row.shifted}) {
            const char* at = code < 0x80 ? std::strchr(keys, static_cast<int>(code)) : nullptr;
            if (at != nullptr && *at != '\0')
                return Extended(static_cast<std::uint8_t>(row.firstScanCode + (at - keys)));
        }
    }
    return {};  // Alt and a character the PC keyboard has no key for
}

constexpr char kKeypadCharacters[] = "pqrstuvwxyjklmnoX";  // 0-9 * + , - . / =

// The final character of Esc O in application keypad mode.
TranslatedKey KeypadKey(unsigned final) {
    static constexpr char kOperators[] = "jklmno";
    static constexpr char kOperatorCharacters[] = "*+,-./";
    if (final >= 'p' && final <= 'y') return Character('0' + (final - 'p'));
    if (const char* at = std::strchr(kOperators, static_cast<int>(final)); at != nullptr && final != 0)
        return Character(static_cast<unsigned char>(kOperatorCharacters[at - kOperators]));
    switch (final) {
        case 'M': return Character(13);
        case 'X': return Character('=');
        case 'A': return Extended(ScanCode::Up);
        case 'B': return Extended(ScanCode::Down);
        case 'C': return Extended(ScanCode::Right);
        case 'D': return Extended(ScanCode::Left);
        case 'H': return Extended(ScanCode::Home);
        case 'F': return Extended(ScanCode::End);
        case 'P': case 'Q': case 'R': case 'S':
            return Extended(static_cast<std::uint8_t>(ScanCode::F1 + (final - 'P')));
        default: return {};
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
    for (; i < end && i < ready.size() && !ready[i].functionKey; ++i) {
    }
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

void Put(std::vector<KeyEvent>& out, const TranslatedKey& key) {
    if (key.action == KeyAction::Deliver) out.push_back(key.event);
}
}  // namespace

std::string_view KeypadCharacterFinals() { return kKeypadCharacters; }

TranslatedKey TranslateKey(bool functionKey, unsigned code) {
    if (functionKey) {
        if (code >= static_cast<unsigned>(KEY_F(1)) && code <= static_cast<unsigned>(KEY_F(10)))
            return Extended(static_cast<std::uint8_t>(ScanCode::F1 + (code - KEY_F(1))));
        switch (code) {
            case KEY_ENTER: return Character(13);
            case KEY_BACKSPACE: return Character(8);
            case KEY_UP: return Extended(ScanCode::Up);
            case KEY_DOWN: return Extended(ScanCode::Down);
            case KEY_LEFT: return Extended(ScanCode::Left);
            case KEY_RIGHT: return Extended(ScanCode::Right);
            case KEY_PPAGE: case KEY_A3: return Extended(ScanCode::PgUp);
            case KEY_NPAGE: case KEY_C3: return Extended(ScanCode::PgDn);
            case KEY_HOME: case KEY_A1: return Extended(ScanCode::Home);
            case KEY_END: case KEY_C1: return Extended(ScanCode::End);
            case KEY_IC: return Extended(ScanCode::Insert);
            case KEY_DC: return Extended(ScanCode::Delete);
            case KEY_RESIZE: return {KeyAction::Resize, {}};
            default: return {};
        }
    }
    switch (code) {
        case 10: case 13: return Character(13);
        case 127: case 8: return Character(8);
        default: break;
    }
    if (code == 0) return {};
    if (code < 0x7F) return Character(code);
    int cp = Cp437FromUnicode(static_cast<char32_t>(code));
    if (cp > 0) return Character(static_cast<unsigned>(cp));
    return {};
}

std::vector<KeyEvent> DecodeKeys(const std::vector<CursesKey>& ready, bool& resized) {
    std::vector<KeyEvent> out;
    resized = false;
    std::size_t i = 0;
    auto at = [&](std::size_t k) -> const CursesKey* { return k < ready.size() ? &ready[k] : nullptr; };
    while (i < ready.size()) {
        const CursesKey& key = ready[i];
        if (!IsCharacter(key, kEscape)) {
            ++i;
            std::string_view spelling = key.functionKey ? std::string_view{} : FoldSerbianLetter(key.code);
            if (!spelling.empty()) {
                for (char letter : spelling) Put(out, Character(static_cast<unsigned char>(letter)));
                continue;
            }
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
            Put(out, Character(kEscape));
            ++i;
            continue;
        }
        if (next->code == 'O' && at(i + 2) != nullptr && !at(i + 2)->functionKey &&
            at(i + 2)->code >= 0x40 && at(i + 2)->code <= 0x7E) {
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
        Put(out, AltKey(next->code));
        i += 2;
    }
    return out;
}
