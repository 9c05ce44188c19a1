// One turn of the game: read a command, run its handler, keep the books.
#pragma once

#include "console/bounded_string.h"

void RunTurn();
[[noreturn]] void QuitGame();

// The handlers of KRAJ and UCITAJ: both first offer to save a changed position.
[[noreturn]] void QuitAfterAsking(const Text& phrase);
void LoadAfterAsking(const Text& name);
