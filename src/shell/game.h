// The game's main routine: start-up, the title screen, and turns for ever.
// Never returns; the program ends through Halt.
#pragma once

[[noreturn]] void GameMain(int argc, const char* const* argv);
