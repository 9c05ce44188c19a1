// Loading a position saved by SavePosition.
#pragma once

#include <cstdint>

#include "console/bounded_string.h"

void LoadPosition(std::int16_t& score, std::int16_t& moves, std::int16_t& room, Text name);
