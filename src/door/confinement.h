// What a caller's game may reach: its own folder to read and write, the
// system's programs, libraries and terminal descriptions to read, its
// terminal; nothing else on disk and no network (Landlock), and limits
// on its CPU time, memory, open files and file size (setrlimit). Applied
// in the game's process just before it starts.
#pragma once

#include <string>

#include "door/door_settings.h"

// The Landlock ABI the kernel offers; 0 when it offers none, and then no
// game is started (the folder rules would not hold).
int ConfinementVersion();

// Sets the resource limits of `settings`. False if one cannot be set.
bool LimitResources(const DoorSettings& settings);

// Restricts this process and what it runs to `callerFolder` (an open
// descriptor of the caller's folder) and what the game needs to read.
// False if the kernel refused it.
bool ConfineTo(int callerFolder, const std::string& game);
