// The seven lines of the help text (F1, POMOC) as the game shows them,
// copied here so that an accidental edit of the game's text is caught.
#pragma once

inline const char* const kHelpLines[7] = {
    "F1  - pomoc               F8  - ISPITAJ",
    "F2  - ucitava poziciju    F9  - UZMI",
    "F3  - snima poziciju      F10 - kraj",
    "F4  - inventar            ESC - brise komandu",
    "F5  - melodije OFF        TAB - dopunjava komandu",
    "F6  - melodije ON         PgUp- gore",
    "F7  - PRICAJ              PgDn- dole",
};
