// The global game state.
#include "world/game_state.h"

// Gives the shared turn state its starting values and keeps the running score.
std::int16_t room = Room::PlayersRoom;
std::int16_t moves = 0;
std::int16_t score = 0;
bool unsaved = false;
char lastKey = 0;

void AddPoints(int points) { score = static_cast<std::int16_t>(score + points); }
