// The six movement handlers and the map they carry.
#include "console/layout.h"
#include "world/objects.h"
#include "world/rooms.h"

namespace {
// Exits by direction; 0 where the way is refused.
enum Direction { North, East, South, West, Up, Down };

struct Exits {
    int room;
    int to[6];
};

constexpr Exits kMap[] = {
    {1, {0, 0, 0, 0, 0, 14}},   {2, {6, 23, 0, 0, 0, 0}},  {4, {3, 0, 12, 0, 0, 0}},
    {5, {9, 0, 21, 0, 0, 0}},   {6, {10, 0, 2, 0, 0, 0}},  {7, {11, 0, 0, 0, 0, 0}},
    {9, {0, 10, 5, 0, 0, 0}},   {10, {14, 11, 6, 9, 0, 0}}, {11, {0, 0, 7, 10, 0, 0}},
    {12, {4, 0, 0, 23, 0, 0}},  {14, {0, 15, 10, 0, 1, 0}}, {15, {0, 16, 0, 14, 0, 0}},
    {16, {0, 0, 0, 15, 0, 0}},  {21, {5, 0, 0, 0, 0, 0}},  {23, {0, 12, 0, 2, 0, 0}},
};

const char* const kRefusals[6] = {
    "Odavde ne mozete ici na sever.", "Odavde ne mozete ici na istok.",
    "Odavde ne mozete ici na jug.",   "Odavde ne mozete ici na zapad.",
    "Odavde ne mozete ici gore.",     "Odavde ne mozete ici dole.",
};

int Target(int room, Direction direction) {
    for (const Exits& exits : kMap)
        if (exits.room == room) return exits.to[direction];
    return 0;
}

void Move(std::int16_t& room, Direction direction) {
    int target = Target(room, direction);
    if (target == 0) {
        ShowMessage(kRefusals[direction]);
        return;
    }
    room = static_cast<std::int16_t>(target);
}
}  // namespace

void MoveNorth(std::int16_t& room, std::int16_t& score) {
    if (room == 4 && objectTable[Noun::Resetke].opened == 0) {
        ShowMessage("Resetke vam zatvaraju prolaz.");
        return;
    }
    if (room == 12) score = static_cast<std::int16_t>(score + 5);
    Move(room, North);
}

void MoveSouth(std::int16_t& room, std::int16_t& score) {
    if (room == 4) score = static_cast<std::int16_t>(score - 5);
    Move(room, South);
}

void MoveEast(std::int16_t& room) { Move(room, East); }
void MoveWest(std::int16_t& room) { Move(room, West); }
void MoveUp(std::int16_t& room) { Move(room, Up); }
void MoveDown(std::int16_t& room) { Move(room, Down); }
