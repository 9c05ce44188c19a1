// Keys from ncurses to the PC keyboard: characters and the scan codes of
// the extended keys. A pure function, so that it can be tested without a
// terminal.
#pragma once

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
