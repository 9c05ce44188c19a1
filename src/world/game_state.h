// The global game state: where the player is, the counters, and the flags
// of the turn cycle. Handlers, movement, saving and loading read and change
// these globals directly; none of them takes the state as parameters.
#pragma once

#include <cstdint>

#include "play/sound_switch.h"  // bool soundOn
#include "world/rooms.h"        // Room

extern std::int16_t room;   // Room::PlayersRoom at start
extern std::int16_t moves;  // 0 at start
extern std::int16_t score;  // 0 at start

constexpr int kMaxScore = 80;  // the points of a won game
extern bool unsaved;           // the position changed since the last save or load
extern char lastKey;           // the last key of the title screen or a yes/no question

// Adds points (negative to take them away) to the score.
void AddPoints(int points);
