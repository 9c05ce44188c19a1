// --fast: the game with no pauses and no tones, for bots and tests. Wraps
// the host that draws and reads; its clock is virtual and moves only when
// the game sleeps, so a sleep takes no time at all.
#pragma once

#include "console/host.h"

class FastHost : public Host {
public:
    explicit FastHost(Host& inner);

    void Present(const Screen& screen) override { inner.Present(screen); }
    DeviceKey ReadKey() override { return inner.ReadKey(); }
    bool KeyWaiting() override { return inner.KeyWaiting(); }
    void Tone(unsigned, Clock::time_point) override {}
    Clock::time_point Now() override { return now; }
    void SleepUntil(Clock::time_point deadline) override {
        if (deadline > now) now = deadline;
    }
    std::uint32_t RandomSeed() override { return inner.RandomSeed(); }
    [[noreturn]] void Halt(int code) override;

private:
    Host& inner;
    Clock::time_point now;
};
