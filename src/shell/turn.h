// One turn of the game: read a command, run its handler, keep the books.
#pragma once

#include "console/bounded_string.h"

void RunTurn();
[[noreturn]] void QuitGame();

// The handlers of KRAJ and UCITAJ: both first offer to save a changed
// position, and go no further when that save fails (KRAJ then returns).
void QuitAfterAsking(const Text& phrase);
void LoadAfterAsking(const Text& name);
