// The key table: named keys with their modifiers, characters with Ctrl or
// Alt, the Serbian letters and the code page.
#include "console/key_path.h"

#include <cstring>

#include "console/console.h"
#include "console/cp437.h"
#include "console/letter_fold.h"

namespace {
constexpr KeyEvent kNone{false, 0};  // code 0 is never a character: it stands for "no key"

constexpr KeyEvent Char(std::uint8_t code) { return KeyEvent{false, code}; }
constexpr KeyEvent Scan(std::uint8_t code) { return KeyEvent{true, code}; }

// What a named key gives alone (or with Shift), with Ctrl, and with Alt.
struct NamedKeyCodes {
    KeyEvent plain, shifted, ctrl, alt;
};

NamedKeyCodes FunctionKey(int index) {
    auto offset = static_cast<std::uint8_t>(index);
    return {Scan(static_cast<std::uint8_t>(ScanCode::F1 + offset)),
            Scan(static_cast<std::uint8_t>(ShiftedScanCode::ShiftF1 + offset)),
            Scan(static_cast<std::uint8_t>(ShiftedScanCode::CtrlF1 + offset)),
            Scan(static_cast<std::uint8_t>(ShiftedScanCode::AltF1 + offset))};
}

// The cursor block: Shift keeps the key's code, Ctrl and Alt have their own.
constexpr NamedKeyCodes CursorKey(std::uint8_t plain, std::uint8_t ctrl, std::uint8_t alt) {
    return {Scan(plain), Scan(plain), Scan(ctrl), Scan(alt)};
}

NamedKeyCodes CodesOf(NamedKey key) {
    switch (key) {
    case NamedKey::Enter:
        return {Char(13), Char(13), kNone, kNone};
    case NamedKey::Backspace:
        return {Char(8), Char(8), kNone, kNone};
    case NamedKey::Escape:
        return {Char(27), Char(27), kNone, kNone};
    case NamedKey::Tab:
        return {Char(9), Scan(ShiftedScanCode::ShiftTab), kNone, kNone};
    case NamedKey::Up:
        return CursorKey(ScanCode::Up, 141, 152);
    case NamedKey::Down:
        return CursorKey(ScanCode::Down, 145, 160);
    case NamedKey::Left:
        return CursorKey(ScanCode::Left, 115, 155);
    case NamedKey::Right:
        return CursorKey(ScanCode::Right, 116, 157);
    case NamedKey::PageUp:
        return CursorKey(ScanCode::PgUp, 132, 153);
    case NamedKey::PageDown:
        return CursorKey(ScanCode::PgDn, 118, 161);
    case NamedKey::Home:
        return CursorKey(ScanCode::Home, 119, 151);
    case NamedKey::End:
        return CursorKey(ScanCode::End, 117, 159);
    case NamedKey::Insert:
        return CursorKey(ScanCode::Insert, 146, 162);
    case NamedKey::Delete:
        return CursorKey(ScanCode::Delete, 147, 163);
    default:
        break;
    }
    return FunctionKey(static_cast<int>(key) - static_cast<int>(NamedKey::F1));
}

KeyEvent NamedKeyEvent(NamedKey key, std::uint8_t modifiers) {
    NamedKeyCodes codes = CodesOf(key);
    switch (modifiers) {
    case 0:
        return codes.plain;
    case KeyModifier::Shift:
        return codes.shifted;
    case KeyModifier::Ctrl:
        return codes.ctrl;
    case KeyModifier::Alt:
        return codes.alt;
    default:
        return kNone;  // two modifiers at once: the game knows none of these
    }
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

KeyEvent AltCharacter(char32_t ch) {
    if (ch == U' ') return Scan(kAltSpace);
    if (ch == 0 || ch >= 0x80) return kNone;
    for (const KeyRow& row : kAltRows) {
        for (const char* keys : {row.keys, row.shifted}) {
            const char* at = std::strchr(keys, static_cast<int>(ch));
            if (at != nullptr) return Scan(static_cast<std::uint8_t>(row.firstScanCode + (at - keys)));
        }
    }
    return kNone;  // Alt and a character the PC keyboard has no key for
}

// Ctrl and a letter is its control character, as on the PC; so are Ctrl
// and [ \ ] 6 -, the keys of codes 27..31.
KeyEvent CtrlCharacter(char32_t ch) {
    if (ch >= U'a' && ch <= U'z') return Char(static_cast<std::uint8_t>(ch - U'a' + 1));
    if (ch >= U'A' && ch <= U'Z') return Char(static_cast<std::uint8_t>(ch - U'A' + 1));
    switch (ch) {
    case U'[':
        return Char(27);
    case U'\\':
        return Char(28);
    case U']':
        return Char(29);
    case U'6':
    case U'^':
        return Char(30);
    case U'-':
    case U'_':
        return Char(31);
    default:
        return kNone;
    }
}

KeyEvent PlainCharacter(char32_t ch) {
    switch (ch) {
    case 0:
        return kNone;
    case 10:
    case 13:
        return Char(13);  // a line feed is Enter, as the terminal sends it
    case 127:
    case 8:
        return Char(8);  // DEL is Backspace, as most terminals send it
    default:
        break;
    }
    if (ch < 0x7F) return Char(static_cast<std::uint8_t>(ch));
    int code = Cp437FromUnicode(ch);
    return code > 0 ? Char(static_cast<std::uint8_t>(code)) : kNone;
}

void Add(GameKeys& out, KeyEvent key) {
    if (key.extended || key.code != 0) out.keys[out.count++] = key;
}
}  // namespace

GameKeys TranslateDeviceKey(const DeviceKey& key) {
    GameKeys out;
    switch (key.kind) {
    case DeviceKey::Kind::Pc:
        out.keys[out.count++] = key.pc;
        return out;
    case DeviceKey::Kind::Named:
        Add(out, NamedKeyEvent(key.name, key.modifiers));
        return out;
    case DeviceKey::Kind::Character:
        break;
    }
    const std::uint8_t modifiers = key.modifiers & ~KeyModifier::Shift;  // Shift is in the character
    if (modifiers == KeyModifier::Alt) {
        Add(out, AltCharacter(key.character));
    } else if (modifiers == KeyModifier::Ctrl) {
        Add(out, CtrlCharacter(key.character));
    } else if (modifiers == 0) {
        std::string_view spelling = FoldSerbianLetter(key.character);
        if (spelling.empty()) {
            Add(out, PlainCharacter(key.character));
        } else {
            for (char letter : spelling) Add(out, Char(static_cast<std::uint8_t>(letter)));
        }
    }
    return out;
}
