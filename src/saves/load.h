// Loading a position saved by SavePosition.
#pragma once

#include "console/bounded_string.h"

// Asks for a name unless `name` is usable, then replaces the game state by
// the position saved under it, if it reads whole. Gives true when it did.
bool LoadPosition(Text name);
