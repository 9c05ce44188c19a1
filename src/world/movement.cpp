// The six movement handlers and the map they carry.
#include "play/layout.h"
#include "world/facts.h"
#include "world/game_state.h"
#include "world/rooms.h"
#include "lang/catalogue.h"

namespace {
// The order is shared: these values index both Exits::to and kRefusals.
enum Direction { North, East, South, West, Up, Down };

// Exits by direction; Room::None where the way is refused.
struct Exits {
    int from;
    int to[6];
};

// In row 2, north leads to room 6 and east to 23. A way back needs its own entry, as south in row
// 6 does. Room 3 has no row, so every direction out of it is refused.
constexpr Exits kMap[] = {
    {1, {0, 0, 0, 0, 0, 14}},  {2, {6, 23, 0, 0, 0, 0}},  {4, {3, 0, 12, 0, 0, 0}},   {5, {9, 0, 21, 0, 0, 0}},
    {6, {10, 0, 2, 0, 0, 0}},  {7, {11, 0, 0, 0, 0, 0}},  {9, {0, 10, 5, 0, 0, 0}},   {10, {14, 11, 6, 9, 0, 0}},
    {11, {0, 0, 7, 10, 0, 0}}, {12, {4, 0, 0, 23, 0, 0}}, {14, {0, 15, 10, 0, 1, 0}}, {15, {0, 16, 0, 14, 0, 0}},
    {16, {0, 0, 0, 15, 0, 0}}, {21, {5, 0, 0, 0, 0, 0}},  {23, {0, 12, 0, 2, 0, 0}},
};

const char* const kRefusals[6] = {
    TrMark("Odavde ne mozete ici na sever."), TrMark("Odavde ne mozete ici na istok."),
    TrMark("Odavde ne mozete ici na jug."),   TrMark("Odavde ne mozete ici na zapad."),
    TrMark("Odavde ne mozete ici gore."),     TrMark("Odavde ne mozete ici dole."),
};

int Target(Direction direction) {
    for (const Exits& exits : kMap)
        if (exits.from == room) return exits.to[direction];
    return Room::None;
}

// A refused move shows its message and leaves room as it was.
void Move(Direction direction) {
    int target = Target(direction);
    if (target == Room::None) {
        ShowMessage(Tr(kRefusals[direction]));
        return;
    }
    room = static_cast<std::int16_t>(target);
}
}  // namespace

// The bars are tested first, so a blocked attempt neither scores nor moves.
void MoveNorth() {
    if (room == Room::BelowServerRoom && !BarsSawn()) {
        ShowMessage(Tr("Resetke vam zatvaraju prolaz."));
        return;
    }
    // Tested before Move changes room; MoveSouth takes the same 5 points away, so walking back and
    // forth gains nothing.
    if (room == Room::TunnelBeforeBars) AddPoints(5);
    Move(North);
}

void MoveSouth() {
    if (room == Room::BelowServerRoom) AddPoints(-5);
    Move(South);
}

void MoveEast() { Move(East); }
void MoveWest() { Move(West); }
void MoveUp() { Move(Up); }
void MoveDown() { Move(Down); }

// Destinations count as well as rows: room 3 exists only as the north exit of room 4.
bool RoomExists(int where) {
    // Without this the zeros that fill the rows would match below.
    if (where == Room::None) return false;
    for (const Exits& exits : kMap) {
        if (exits.from == where) return true;
        for (int to : exits.to)
            if (to == where) return true;
    }
    return false;
}
