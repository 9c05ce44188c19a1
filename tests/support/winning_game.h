// The commands of a won game: from the first turn in the player's room to
// the node examined in the server room, 23 commands for all 80 points.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

extern const std::vector<std::string> kWinningCommands;

// The key reads of the title key and then each of these commands with its Enter.
std::size_t KeyCount(const std::vector<std::string>& commands);
