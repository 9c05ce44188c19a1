// Saving a position: the flags of every object and the three counters, 42
// records of 10 bytes, 420 bytes in all, in a file named as the position.
#pragma once

#include "console/bounded_string.h"

// What became of a save: the quit and load questions go on only when it did
// not fail.
enum class SaveResult {
    Saved,
    Cancelled,  // the player answered o at the name question
    Failed,     // the reason has been shown; nothing was written
};

// Asks for a name unless `name` is usable, then writes the game state as it
// stands under that name.
SaveResult SavePosition(Text name);
