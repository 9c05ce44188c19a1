// The speaker and its tone clock, the clock of delays, the random source and the end of the program.
#include <cstdlib>

#include "console/console.h"
#include "console/machine_state.h"

namespace {
Host::Clock::time_point deadline;
bool deadlineRunning = false;
// The deadline the game last slept to, while no key has been waited for
// since: tone changes are dated on it rather than on the moment the sleep
// ended, so note lengths do not depend on when the host woke.
Host::Clock::time_point sleptUntil;
bool tonesOnDeadline = false;
std::uint32_t randomSeed = 0;
bool randomSeeded = false;

void ChangeTone(unsigned hz) {
    machine::host->Tone(hz, tonesOnDeadline ? sleptUntil : machine::host->Now());
}
}  // namespace

void ResetClock() {
    deadlineRunning = false;
    tonesOnDeadline = false;
}

void StartTone(unsigned hz) {
    if (hz < 19) return;
    ChangeTone(hz);
}

void StopTone() { ChangeTone(0); }

void Delay(unsigned ms) {
    // The time is taken before the screen is shown: a tone started just
    // before this delay lasts the delay's length, however long drawing takes.
    Host::Clock::time_point now = machine::host->Now();
    machine::PresentIfChanged();
    // A run of delays keeps one absolute deadline so that it does not drift;
    // if the game fell far behind (the program was suspended), start afresh.
    if (!deadlineRunning || now - deadline > std::chrono::seconds(1)) {
        deadline = now;
        deadlineRunning = true;
    }
    deadline += std::chrono::milliseconds(ms);
    machine::host->SleepUntil(deadline);
    sleptUntil = deadline;
    tonesOnDeadline = true;
}

int Random(int n) {
    if (!randomSeeded) {
        randomSeed = machine::host->RandomSeed();
        randomSeeded = true;
    }
    randomSeed = randomSeed * 134775813u + 1u;
    if (n <= 0) return 0;
    return static_cast<int>((static_cast<std::uint64_t>(randomSeed) * static_cast<std::uint32_t>(n)) >> 32);
}

void SeedRandom() {
    randomSeed = machine::host->RandomSeed();
    randomSeeded = true;
}

void Halt(int code) {
    machine::changed = true;
    machine::PresentIfChanged();
    machine::host->Halt(code);
    std::abort();  // a host whose Halt returned
}
