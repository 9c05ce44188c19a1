// The game's main routine: start-up, the title screen, and turns for ever.
// Never returns; the program ends through Halt.
#pragma once

#include <string>

#include "saves/position_bytes.h"

[[noreturn]] void GameMain(int argc, const char* const* argv);

// What a host that keeps the game in progress (the browser page keeps one
// after every turn) hands the game before GameMain.
struct GameKeeper {
    // Called once, after the title's key: true, with the kept position and
    // the line that says so, when that game goes on in place of a new one.
    // It starts as every game does, with nothing unsaved: it is no save.
    bool (*continued)(PositionBytes& position, std::string& line);
    // Called after every turn, once its messages are shown.
    void (*afterTurn)();
};
void SetGameKeeper(const GameKeeper& keeper);
