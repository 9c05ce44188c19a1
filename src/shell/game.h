// The game's main routine: start-up, the title screen, and turns for ever.
// Never returns; the program ends through Halt.
#pragma once

#include <string_view>

#include "saves/position_bytes.h"

[[noreturn]] void GameMain(int argc, const char* const* argv);

// Called by a host before GameMain with a game in progress it kept (the
// browser page keeps one after every turn): after the title that game goes
// on in place of a new one, its room described and `line` shown to say so.
// It starts as every game does, with nothing unsaved: it is no save.
void ContinueGame(const PositionBytes& position, std::string_view line);

// Called by a host before GameMain: `afterTurn` runs after every turn, once
// its messages are shown.
void OnTurnEnd(void (*afterTurn)());
