// The game the benchmarks measure: which program to start, what its title
// screen ends with, to know when it has been drawn, and the terminal types
// it is measured on.
#pragma once

#include <string>
#include <vector>

// The built game, or the program TARVEN_BINARY names.
const char* GameBinary();

// The last word of the title screen's row 24, as the game itself draws it.
std::string TitleLastWord();

// The terminal types the figures are taken for.
inline constexpr const char* kTerms[] = {"xterm-256color", "xterm", "screen", "tmux-256color", "linux"};

// Those of them whose terminfo entry this machine has (the game needs it
// to start).
std::vector<std::string> KnownTerms();
