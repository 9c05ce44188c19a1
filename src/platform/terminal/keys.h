// Keys read with ncurses' key table to device keys: characters and named
// keys with their modifiers, which the console's key path makes the PC's
// codes. Pure functions, so that they can be tested without a terminal.
#pragma once

#include <string_view>
#include <vector>

#include "console/host.h"

enum class KeyAction {
    Deliver,  // give `key` to the game
    Ignore,   // a key ncurses names that the PC keyboard does not have
    Resize,   // the terminal changed size
};

struct TranslatedKey {
    KeyAction action = KeyAction::Ignore;
    DeviceKey key;
};

// `functionKey` is true when the key table named a key, and `code` is then
// a KEY_ constant (or one ncurses made for an extended capability);
// otherwise `code` is a Unicode character.
TranslatedKey TranslateKey(bool functionKey, unsigned code);

// One key as the key table read it.
struct CursesKey {
    bool functionKey = false;
    unsigned code = 0;
};

// The keys read at one moment, in order, as device keys. The key table
// knows only the sequences terminfo lists; what comes as Esc and more
// characters in the same moment is read here:
// - Esc O and one character (the keypad in application mode, which the
//   entries of tmux and screen do not list): keypad Enter is Enter, keypad
//   digits and operators are their characters, arrows and F1-F4 are those
//   keys, anything else is dropped;
// - Esc [ and a control sequence the game does not know (bracketed-paste
//   markers, keys with modifiers): dropped whole;
// - Esc and a printable character: that character with Alt;
// - Esc alone, or before another control character: Esc.
std::vector<DeviceKey> DecodeKeys(const std::vector<CursesKey>& ready, bool& resized);
// The same, appended to `out`, so that a caller that keeps `out` allocates
// nothing once it has grown.
void DecodeKeys(const std::vector<CursesKey>& ready, bool& resized, std::vector<DeviceKey>& out);

// The final characters of Esc O for the keypad's digits and operators. The
// host makes ncurses pass these on as they come, whatever names terminfo
// gives them (keypad corners, unnamed keys), so that they type their
// characters; a terminfo entry that makes them function keys keeps those.
std::string_view KeypadCharacterFinals();
