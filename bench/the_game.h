// The game the benchmarks measure: which program to start, and what its
// title screen ends with, to know when it has been drawn.
#pragma once

#include <string>

// The built game, or the program TARVEN_BINARY names.
const char* GameBinary();

// The last word of the title screen's row 24, as the game itself draws it.
std::string TitleLastWord();
