// The seam between the game and the machine it runs on for the screen, the
// keys, the speaker and the clock. The console services call it; the game
// never does. platform/ implements it for a real terminal and sound card;
// tests/support/ implements it with a script and a virtual clock.
// Position files are the one other way out: saves/file_store.cpp makes its
// POSIX calls itself, through the FileCalls table a test can swap.
#pragma once

#include <chrono>
#include <cstdint>

#include "console/screen.h"

// A key as the keyboard delivers it: an ordinary character, or an extended
// key (function and cursor keys) given by its scan code.
struct KeyEvent {
    bool extended = false;
    std::uint8_t code = 0;
};

class Host {
public:
    using Clock = std::chrono::steady_clock;

    virtual ~Host() = default;

    // Called by the console before every wait (key read, delay, halt) when the
    // screen changed since the last call: show the cells and the cursor.
    virtual void Present(const Screen& screen) = 0;

    // Called by ReadKey and ReadLine: blocks until a key is pressed. End of
    // input is the host's own business (it halts with an error code).
    virtual KeyEvent ReadKey() = 0;

    // Called by the command editor when it refuses a key: whether more keys
    // have already arrived (a paste), so that ReadKey would not wait.
    virtual bool KeyWaiting() { return false; }

    // Called by StartTone/StopTone: the speaker sounds at hz until stopped.
    virtual void StartTone(unsigned hz) = 0;
    virtual void StopTone() = 0;

    // Called by Delay: the current time, and a sleep to an absolute deadline.
    virtual Clock::time_point Now() = 0;
    virtual void SleepUntil(Clock::time_point deadline) = 0;

    // Called once at start-up to seed Random.
    virtual std::uint32_t RandomSeed() = 0;

    // Called by Halt after a last Present: give the terminal back with the
    // last screen left visible, and end the program with this exit code.
    [[noreturn]] virtual void Halt(int code) = 0;
};
