// The map: every exit and every refusal of the six movement handlers, the
// bars under the server room, and the points that change hands between 12
// and 4.
#include <gtest/gtest.h>

#include <string>

#include "console/console.h"
#include "support/scripted_host.h"
#include "world/game_state.h"
#include "world/objects.h"
#include "world/rooms.h"

namespace {

// Drives the six movement handlers and compares the room, score and message window with a
// hand-written map. The order of these values matters: they index the direction names, the
// refusals and the columns of MapRow, and Go turns them into handler calls. The fixture installs a
// host and resets the objects before each test, while the room and score are globals that each
// test sets itself. One test sweeps all the exits with the bars open; the others cover the bars,
// the points between 12 and 4, and a whole walk.
enum Direction { North, East, South, West, Up, Down };
const char* const kDirectionNames[6] = {"north", "east", "south", "west", "up", "down"};
const char* const kRefusals[6] = {
    "Odavde ne mozete ici na sever.", "Odavde ne mozete ici na istok.", "Odavde ne mozete ici na jug.",
    "Odavde ne mozete ici na zapad.", "Odavde ne mozete ici gore.",     "Odavde ne mozete ici dole.",
};

// The map: the room each direction leads to, 0 where it is refused.
struct MapRow {
    int room;
    int to[6];
};
// Columns run north, east, south, west, up, down, so room 1 leads only down, to 14. Exits need not
// be mutual: 10 leads north to 14 and 14 leads south to 10, but 3 has no way back to 4.
const MapRow kMap[] = {
    {1, {0, 0, 0, 0, 0, 14}},   {2, {6, 23, 0, 0, 0, 0}},  {3, {0, 0, 0, 0, 0, 0}},   {4, {3, 0, 12, 0, 0, 0}},
    {5, {9, 0, 21, 0, 0, 0}},   {6, {10, 0, 2, 0, 0, 0}},  {7, {11, 0, 0, 0, 0, 0}},  {9, {0, 10, 5, 0, 0, 0}},
    {10, {14, 11, 6, 9, 0, 0}}, {11, {0, 0, 7, 10, 0, 0}}, {12, {4, 0, 0, 23, 0, 0}}, {14, {0, 15, 10, 0, 1, 0}},
    {15, {0, 16, 0, 14, 0, 0}}, {16, {0, 0, 0, 15, 0, 0}}, {21, {5, 0, 0, 0, 0, 0}},  {23, {0, 12, 0, 2, 0, 0}},
};

int ExpectedTarget(int from, int direction) {
    for (const MapRow& row : kMap)
        if (row.room == from) return row.to[direction];
    return 0;  // rooms 8, 13, 17..20, 22 and any number off the map
}

void Go(int direction) {
    switch (direction) {
    case North:
        MoveNorth();
        break;
    case East:
        MoveEast();
        break;
    case South:
        MoveSouth();
        break;
    case West:
        MoveWest();
        break;
    case Up:
        MoveUp();
        break;
    default:
        MoveDown();
        break;
    }
}

class Map : public ::testing::Test {
protected:
    ScriptedHost host;
    void SetUp() override {
        InstallHost(&host);
        InitObjects();
    }
};

TEST_F(Map, EveryExitAndEveryRefusal) {
    // The range goes past both ends of the map, so unknown room numbers must be refused like
    // walls, with room and score unchanged.
    for (int from = -1; from <= 30; ++from) {
        for (int direction = North; direction <= Down; ++direction) {
            // Starts each move with a new installation, because the checks below expect no message
            // left from the move before.
            InstallHost(&host);
            objectTable[Noun::Resetke].opened = 1;  // the bars are tested on their own
            room = static_cast<std::int16_t>(from);
            // Starting at 20 lets both the gain and the loss of 5 show: 25 after 12 to 4, 15 after
            // 4 to 12.
            score = 20;
            Go(direction);
            std::string what = "room " + std::to_string(from) + " " + kDirectionNames[direction];
            int target = ExpectedTarget(from, direction);
            std::vector<std::string> window = MessageWindow(CurrentScreen());
            if (target != 0) {
                EXPECT_EQ(room, target) << what;
                for (const std::string& row : window) EXPECT_EQ(row, "") << what << ": a move prints nothing";
                int points = from == 12 && direction == North ? 5 : from == 4 && direction == South ? -5 : 0;
                EXPECT_EQ(score, 20 + points) << what;
            } else {
                EXPECT_EQ(room, from) << what;
                EXPECT_EQ(score, 20) << what;
                // The window starts at row 10, so index 10 is row 20, the bottom line, and index 9
                // is the row above it.
                EXPECT_EQ(window[10], kRefusals[direction]) << what;
                EXPECT_EQ(window[9], "") << what << ": one line only";
            }
        }
    }
}

TEST_F(Map, BarsCloseTheWayNorthFromRoom4UntilSawn) {
    struct Case {
        std::uint8_t opened;
        int room;
        const char* message;
    };
    const Case cases[] = {
        {0, 4, "Resetke vam zatvaraju prolaz."}, {1, 3, ""}, {2, 3, ""},  // any non-zero byte counts as sawn
    };
    for (const Case& c : cases) {
        InstallHost(&host);
        objectTable[Noun::Resetke].opened = c.opened;
        room = 4;
        // The way into room 3 pays nothing, so the score must stay at 30 whether the bars stop the
        // move or not.
        score = 30;
        MoveNorth();
        EXPECT_EQ(room, c.room) << int(c.opened);
        EXPECT_EQ(score, 30) << int(c.opened) << ": no points for entering the server room";
        EXPECT_EQ(RowTextTrimmed(CurrentScreen(), 20), c.message) << int(c.opened);
        EXPECT_EQ(RowTextTrimmed(CurrentScreen(), 19), "") << int(c.opened);
    }
}

TEST_F(Map, ThereAndBackBetween12And4EarnsNothing) {
    // The bars are still closed here, which does not matter: they block north from 4, and this
    // walk leaves 4 southwards.
    room = 12;
    score = 0;
    for (int i = 0; i < 3; ++i) {
        MoveNorth();
        EXPECT_EQ(room, 4);
        EXPECT_EQ(score, 5);
        MoveSouth();
        EXPECT_EQ(room, 12);
        EXPECT_EQ(score, 0);
    }
}

TEST_F(Map, ShortestWayFromTheStartToTheServerRoom) {
    // The last step goes north from 4 to 3, which the bars would otherwise refuse.
    objectTable[Noun::Resetke].opened = 1;
    const Direction path[] = {Down, South, South, South, East, East, North, North};
    const int rooms[] = {14, 10, 6, 2, 23, 12, 4, 3};
    room = 1;
    score = 0;
    for (int i = 0; i < 8; ++i) {
        Go(path[i]);
        EXPECT_EQ(room, rooms[i]) << "step " << i + 1;
    }
    // Only the seventh step, from 12 to 4, earns points.
    EXPECT_EQ(score, 5);
}

}  // namespace
