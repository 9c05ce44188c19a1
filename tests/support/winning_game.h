// The commands of a won game: from the first turn in the player's room to
// the node examined in the server room, 23 commands for all 80 points. They
// are read from tests/fixtures/won_game_<edition>.txt, which the shell and
// browser tests read too.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// The won game of an edition ("sr" or "en"); the program stops with a
// message when its fixture cannot be read.
const std::vector<std::string>& WinningCommands(std::string_view edition);

// The Serbian edition's.
extern const std::vector<std::string>& kWinningCommands;

// The key reads of the title key and then each of these commands with its Enter.
std::size_t KeyCount(const std::vector<std::string>& commands);
