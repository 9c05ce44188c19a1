// Rooms, the map and movement. A room is its number; its exits live in the
// movement handlers and its text in DescribeRoom.
#pragma once

#include <cstdint>

// Prints the description of a room through ShowMessage, in the colour the
// caller set.
void DescribeRoom(int room);

void MoveNorth(std::int16_t& room, std::int16_t& score);
void MoveEast(std::int16_t& room);
void MoveSouth(std::int16_t& room, std::int16_t& score);
void MoveWest(std::int16_t& room);
void MoveUp(std::int16_t& room);
void MoveDown(std::int16_t& room);
