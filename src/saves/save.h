// Saving a position: the flags of every object and the three counters, 42
// records of 10 bytes, 420 bytes in all, in a file named as the position.
#pragma once

#include <cstdint>

#include "console/bounded_string.h"

void SavePosition(std::int16_t score, std::int16_t moves, std::int16_t room, Text name);
