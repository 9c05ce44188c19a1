// Keys from ncurses to the PC keyboard: characters and the scan codes of
// the extended keys. Pure functions, so that they can be tested without a
// terminal.
#pragma once

#include <string_view>
#include <vector>

#include "console/host.h"

enum class KeyAction {
    Deliver,  // give `event` to the game
    Ignore,   // a key the PC keyboard has no code for
    Resize,   // the terminal changed size
};

struct TranslatedKey {
    KeyAction action = KeyAction::Ignore;
    KeyEvent event;
};

// `functionKey` is true when ncurses reported a key code (KEY_CODE_YES),
// and `code` is then a KEY_ constant; otherwise `code` is a Unicode
// character.
TranslatedKey TranslateKey(bool functionKey, unsigned code);

// One key as ncurses gave it.
struct CursesKey {
    bool functionKey = false;
    unsigned code = 0;
};

// The keys ncurses had ready at one moment, in order, as PC keys. ncurses
// knows only the sequences terminfo lists; what it hands over as Esc and
// more characters in the same moment is read here:
// - Esc O and one character (the keypad in application mode, which the
//   entries of tmux and screen do not list): keypad Enter is Enter, keypad
//   digits and operators are their characters, arrows and F1-F4 are those
//   keys, anything else is dropped;
// - Esc [ and a control sequence the game does not know (bracketed-paste
//   markers, keys with modifiers): dropped whole;
// - Esc and a printable character (Alt and a key): an extended key, with the
//   PC's scan code for Alt and that key;
// - Esc alone, or before another control character: Esc.
// A Serbian letter becomes its plain spelling (đ gives d and j).
std::vector<KeyEvent> DecodeKeys(const std::vector<CursesKey>& ready, bool& resized);

// The final characters of Esc O for the keypad's digits and operators. The
// host makes ncurses pass these on as they come, whatever names terminfo
// gives them (keypad corners, unnamed keys), so that they type their
// characters; a terminfo entry that makes them function keys keeps those.
std::string_view KeypadCharacterFinals();
