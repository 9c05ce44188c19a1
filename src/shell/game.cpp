// The main routine: start-up, the title screen, and turns for ever.
#include "shell/game.h"

#include <string_view>

#include "console/console.h"
#include "console/dos_colours.h"
#include "console/editor.h"
#include "saves/load.h"
#include "shell/title.h"
#include "shell/turn.h"
#include "shell/verbs.h"
#include "world/game_state.h"
#include "world/objects.h"
#include "world/rooms.h"

void GameMain(int argc, const char* const* argv) {
    soundOn = true;
    room = Room::PlayersRoom;
    InitObjects();
    SeedRandom();
    moves = 0;
    score = 0;
    unsaved = false;
    lastKey = 0;
    SetCompletionWords(CompletionWords{verbTable.data(), kVerbCount, nounTable, kNounCount});

    for (int i = 1; i < argc; ++i) {
        std::string_view argument(argv[i]);
        if (argument == "/bz") {
            soundOn = false;
        } else {
            LoadPosition(Text(argument));
        }
    }

    SetTextBackground(Colour::Black);
    ClearScreen();
    FillTitleLines();
    DrawTitleScreen();
    lastKey = ReadKey();

    SetTextBackground(Colour::Black);
    SetTextColor(Colour::Yellow);
    HighIntensity();
    ClearScreen();
    DescribeRoom(room);
    unsaved = false;
    for (;;) RunTurn();
}
