// The speaker and its tone clock, the clock of delays, the random source and the end of the program.
#include <cstdlib>

#include "console/console.h"
#include "console/machine_state.h"

namespace {
Host::Clock::time_point deadline;
bool deadlineRunning = false;
// Tone changes are dated on the game's own timeline. While the game runs
// from delay to delay, a change belongs at the deadline it last slept to,
// not at the moment the sleep ended, so note lengths do not depend on when
// the host woke. After a key wait, a change waits for the game's next look
// at the clock (the start of the delay it sounds in) and takes that time,
// so drawing or the host's own work before the delay does not lengthen it.
Host::Clock::time_point sleptUntil;
bool tonesOnDeadline = false;
bool tonePending = false;
unsigned pendingHz = 0;
std::uint32_t randomSeed = 0;
bool randomSeeded = false;

void SendPendingTone(Host::Clock::time_point now) {
    if (!tonePending) return;
    tonePending = false;
    machine::host->Tone(pendingHz, now);
}

void ChangeTone(unsigned hz) {
    if (tonesOnDeadline) {
        machine::host->Tone(hz, sleptUntil);
        return;
    }
    if (tonePending) SendPendingTone(machine::host->Now());  // two changes before a look at the clock: both are kept
    tonePending = true;
    pendingHz = hz;
}
}  // namespace

// The clock is read only when a tone waits for it: a key typed at the
// command line costs no clock read.
void TakeClockLook() {
    if (tonePending) SendPendingTone(machine::host->Now());
}

void ResetClock() {
    deadlineRunning = false;
    tonesOnDeadline = false;
    tonePending = false;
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
    SendPendingTone(now);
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
    if (!randomSeeded) SeedRandom();
    randomSeed = randomSeed * 134775813u + 1u;
    if (n <= 0) return 0;
    return static_cast<int>((static_cast<std::uint64_t>(randomSeed) * static_cast<std::uint32_t>(n)) >> 32);
}

void SeedRandom() {
    randomSeed = machine::host->RandomSeed();
    randomSeeded = true;
}

void Halt(int code) {
    TakeClockLook();
    machine::changed = true;
    machine::PresentIfChanged();
    machine::host->Halt(code);
    std::abort();  // a host whose Halt returned
}
