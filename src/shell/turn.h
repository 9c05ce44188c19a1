// One turn of the game: read a command, run its handler, keep the books.
#pragma once

#include <cstdint>

void RunTurn(std::int16_t& room, std::int16_t& moves, std::int16_t& score);
[[noreturn]] void QuitGame();
