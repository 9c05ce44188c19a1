// The machine the game runs on in a browser tab: the page draws the screen,
// delivers keys, plays the speaker through WebAudio and keeps positions in
// IndexedDB. Every wait (a key, a delay, the end) is a promise on the page's
// side; Asyncify suspends the game while it is pending, so an idle tab runs
// nothing.
#pragma once

#include <cstdint>

#include "console/host.h"
#include "console/line_stream.h"
#include "console/screen.h"

class WebHost : public Host, public LineSink {
public:
    WebHost();  // hands the page the game's tables

    void Present(const Screen& screen) override;
    DeviceKey ReadKey() override;
    bool KeyWaiting() override;
    void Tone(unsigned hz, Clock::time_point at) override;
    Clock::time_point Now() override;
    void SleepUntil(Clock::time_point deadline) override;
    std::uint32_t RandomSeed() override;
    [[noreturn]] void Halt(int code) override;

    void OnLine(LineKind kind, std::string_view text) override;
};
