// Saving a position: the flags of every object and the three counters, 42
// records of 10 bytes, 420 bytes in all, in a file named as the position.
#pragma once

#include <cstdint>

#include "console/bounded_string.h"

// What became of a save: the quit and load questions go on only when it did
// not fail.
enum class SaveResult {
    Saved,
    Cancelled,  // the player answered o at the name question
    Failed,     // the reason has been shown; nothing was written
};

SaveResult SavePosition(std::int16_t score, std::int16_t moves, std::int16_t room, Text name);
