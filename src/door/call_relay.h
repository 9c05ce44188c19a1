// One call: the game started in the caller's folder, confined and
// limited, and the caller's keys passed to it until it ends. With a
// terminal the game gets a terminal of its own (a pty the launcher
// relays); without one its input is a pipe the launcher feeds and its
// output goes straight to the caller. Either way the launcher sees every
// key, so it can end an idle caller, and it ends the game as a hang-up
// would when the caller goes.
#pragma once

#include <string>
#include <vector>

#include "door/door_settings.h"

struct GameStart {
    std::vector<std::string> arguments;    // after the program's name
    std::vector<std::string> environment;  // the whole of it
    int callerFolder = -1;                 // an open descriptor; the game starts there
};

enum class CallEnd {
    Quit,         // the game ended by itself with exit code 0
    GameError,    // the game ended by itself with another exit code
    Signal,       // a signal ended it (the CPU limit among them)
    HangUp,       // the caller went, or sshd ended the session
    Idle,         // no key for the idle time
    StartFailed,  // the game could not be started
};

struct CallResult {
    CallEnd how = CallEnd::StartFailed;
    int code = 0;  // the exit code or the signal
};

// Runs the call to its end; the launcher's own terminal (when standard
// input is one) is given back as it was.
CallResult RunCall(const DoorSettings& settings, const GameStart& start);

// "quit", "error 1", "signal SIGXCPU", "hang-up", "idle", "start failed".
std::string DescribeEnd(const CallResult& result);
