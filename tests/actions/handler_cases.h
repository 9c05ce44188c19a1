// Test support for the object handlers: a table runner that calls one handler
// on a fresh screen with chosen flags and checks its reply lines, the score
// and every flag byte.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "support/recording_host.h"

enum class Handler { Examine, Take, Drop, Inventory, Open, Close, Insert, SwitchOn, SwitchOff, Saw };

// Flags are written as record number and letter: a(ctive), o(pened),
// c(arried), r(evealed); "10c 9o" is the chainsaw carried and the lower
// drawer open. In `changes` a leading '-' means the call clears the flag.
struct HandlerCase {
    std::string phrase;
    int room;
    std::string flags;
    std::vector<std::string> lines;  // the reply, oldest line first
    int points = 0;                  // change of the score
    std::string changes = "";        // flags the call sets or clears
};

// Runs every case on a fresh host and fresh object table, score 30 before.
void RunCases(Handler handler, const std::vector<HandlerCase>& cases);

// Installs `host`, fills the object table anew and sets the flags.
void FreshWorld(ScriptedHost& host, const std::string& flags);

// The set flags of the whole object table, in the notation above.
std::string SetFlags();

// The message window without its blank rows above the first line.
std::vector<std::string> WindowLines();

// The last `count` rows of the message window.
std::vector<std::string> WindowTail(const Screen& screen, std::size_t count);
