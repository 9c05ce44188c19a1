// The machine the game runs on in the plain-text mode: no screen is drawn;
// the lines the game says go to standard output, and each line read from
// standard input is typed as keys followed by Enter. Speaker and clock are
// as in the full-screen game.
#pragma once

#include <cstdint>
#include <deque>

#include "console/host.h"
#include "console/line_stream.h"
#include "platform/plain/plain_lines.h"
#include "platform/speaker/speaker.h"

class PlainHost : public Host, public LineSink {
public:
    // withSound: open the speaker (off for --fast, which plays no tones).
    explicit PlainHost(bool withSound);
    ~PlainHost() override;

    void Present(const Screen& screen) override;
    DeviceKey ReadKey() override;
    // The rest of a line already read waits as keys: a line past the full
    // command line is refused with one beep, not one per character.
    bool KeyWaiting() override { return !keys.empty(); }
    void Tone(unsigned hz, Clock::time_point at) override;
    Clock::time_point Now() override;
    void SleepUntil(Clock::time_point deadline) override;
    std::uint32_t RandomSeed() override;
    [[noreturn]] void Halt(int code) override;

    // Told by the line stream: a prompt means the game waits for a line.
    void OnLine(LineKind kind, std::string_view text) override;

private:
    bool ReadInputLine();
    [[noreturn]] void Finish(int code, const char* message);

    PlainLineWriter output;
    bool sound;
    int savedStderr = -1;        // stderr while the sound libraries may talk on it
    bool lineWanted = false;     // a prompt was told and no line read for it yet
    std::deque<DeviceKey> keys;  // the rest of the line read last
};
