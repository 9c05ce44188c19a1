// Saving a position: the flags of every object and the three counters, 42
// records of 10 bytes, 420 bytes in all, in a file named as the position.
#pragma once

#include "console/bounded_string.h"

// Asks for a name unless `name` is usable, then writes the game state as it
// stands under that name.
void SavePosition(Text name);
