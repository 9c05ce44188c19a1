// The global game state: where the player is, the counters, and the flags
// of the turn cycle.
#pragma once

#include <cstdint>

#include "console/sound_switch.h"  // bool soundOn

extern std::int16_t room;    // 1 at start
extern std::int16_t moves;   // 0 at start
extern std::int16_t score;   // 0 at start
extern bool unsaved;         // the position changed since the last save or load
extern char lastKey;         // the last key of the title screen or a yes/no question
