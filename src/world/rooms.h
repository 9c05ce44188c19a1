// Rooms, the map and movement. A room is its number (named below where
// the code tests it); its exits live in the movement handlers and its text in
// DescribeRoom.
#pragma once

#include <cstdint>

// The rooms by the numbers position files store. The sewer tunnels are known
// by number only.
namespace Room {
enum : std::int16_t {
    None = 0,  // no way out in that direction
    PlayersRoom = 1,
    ServerRoom = 3,         // the board's premises with the servers and the nodes
    BelowServerRoom = 4,    // under the board, behind the iron bars
    TunnelBeforeBars = 12,  // the tunnel south of the bars: north from it leads to the board
    TunnelEntrance = 14,    // below the hole in the player's floor
};
}  // namespace Room

// Prints the description of a room through ShowMessage, in the colour the
// caller set.
void DescribeRoom(int where);

// The six movement handlers: each moves the player from the current room, or
// says why not.
void MoveNorth();
void MoveEast();
void MoveSouth();
void MoveWest();
void MoveUp();
void MoveDown();

// Whether the player can ever stand in room `where`: a room of the map.
bool RoomExists(int where);
