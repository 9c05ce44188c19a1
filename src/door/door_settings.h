// The launcher's settings, given as options on the ForceCommand line of
// sshd's configuration: where callers' folders live, which game to run,
// how many callers at once, how long an idle caller is kept, the limits
// each game runs under, and where the log goes.
#pragma once

#include <string>

struct DoorSettings {
    std::string stateFolder = "/var/lib/tarven-door";  // callers/ and board/ inside
    std::string game = "/usr/games/tarven";
    int maxCallers = 32;
    int idleSeconds = 30 * 60;
    int cpuSeconds = 600;  // CPU time of one call's game
    int memoryMiB = 256;   // its address space (0: no limit)
    int openFiles = 64;
    int fileSizeKiB = 64;  // the largest file it may write (a position is 420 bytes)
    std::string logFile;   // empty: syslog
};

// Reads `--name value` options into `settings`. False, with `error` saying
// why, for an unknown option, a missing value or a number out of range.
bool ParseDoorSettings(int argc, char** argv, DoorSettings& settings, std::string& error);

// The folder of all callers' folders, and of the board's node locks.
std::string CallersFolder(const DoorSettings& settings);
std::string BoardFolder(const DoorSettings& settings);
