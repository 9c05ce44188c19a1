// Translation of ncurses keys to the PC keyboard's characters and scan codes.
#include "platform/keys.h"

#include "console/console.h"
#include "platform/cp437.h"
#include "platform/curses_wide.h"

namespace {
// The false in the event marks a plain character; Extended sets true, and the number is then a
// scan code.
TranslatedKey Character(unsigned code) {
    return {KeyAction::Deliver, KeyEvent{false, static_cast<std::uint8_t>(code)}};
}
TranslatedKey Extended(std::uint8_t scanCode) {
    return {KeyAction::Deliver, KeyEvent{true, scanCode}};
}
}  // namespace

// The flag is needed because the two kinds of code overlap: KEY_UP is 259, which as a Unicode
// character is a letter.
TranslatedKey TranslateKey(bool functionKey, unsigned code) {
    if (functionKey) {
        // Relies on the scan codes of F1 to F10 being consecutive: F3 gives F1 + 2. F11 and above
        // fall through to the switch and are ignored.
        if (code >= static_cast<unsigned>(KEY_F(1)) && code <= static_cast<unsigned>(KEY_F(10)))
            return Extended(static_cast<std::uint8_t>(ScanCode::F1 + (code - KEY_F(1))));
        switch (code) {
            case KEY_ENTER: return Character(13);
            case KEY_BACKSPACE: return Character(8);
            case KEY_UP: return Extended(ScanCode::Up);
            case KEY_DOWN: return Extended(ScanCode::Down);
            case KEY_LEFT: return Extended(ScanCode::Left);
            case KEY_RIGHT: return Extended(ScanCode::Right);
            // KEY_A3, KEY_C3, KEY_A1 and KEY_C1 are the corners of the numeric keypad, treated
            // like the separate keys.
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
    // A character 0 must not be delivered, since ReadKey returns 0 to announce an extended key.
    if (code == 0) return {};
    // Control characters such as Tab and Esc also pass through here unchanged.
    if (code < 0x7F) return Character(code);
    int cp = Cp437FromUnicode(static_cast<char32_t>(code));
    if (cp > 0) return Character(static_cast<unsigned>(cp));
    return {};
}
