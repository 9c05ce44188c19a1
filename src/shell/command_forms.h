// The forms of a command an edition adds to the game's own, as its players
// type them: end punctuation ("INVENTORY."), a verb of two words with its
// object between them ("TURN LAMP ON"), a walking word before a direction
// ("GO NORTH"), and the words of the turn itself (AGAIN, WAIT, UNDO). All of
// them are words of the edition's catalogue; the game's own language has
// none, and its commands reach the verb table as typed.
#pragma once

#include "console/bounded_string.h"

enum class TurnWord { None, Again, Wait, Undo };

// Rewrites the command into the form the verb table knows and says whether
// it is one of the turn's own words. Returns TurnWord::None for any other
// command.
TurnWord ApplyCommandForms(Text& command);

// "GO" alone, or before something that is no direction: asks which way.
// False when the command is no such thing.
bool AskedWhichWay(const Text& command);
