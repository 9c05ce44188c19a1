// --record FILE and --replay FILE (console/session_file.h says what the
// file holds). Both wrap the host that draws: the recorder passes
// everything through and writes down each key with its time, the seed and
// the answers to KeyWaiting; the replay shows the screens and says the
// lines through the host it wraps, but takes its keys, seed and clock from
// the file, as fast as the game can go, and plays no tones.
#pragma once

#include <cstdint>
#include <cstddef>
#include <string>

#include "console/host.h"
#include "console/session_file.h"

class RecordingSession : public Host {
public:
    // fd: the open session file, which the recorder then owns; the header
    // is written at once.
    RecordingSession(Host& inner, int fd);

    void Present(const Screen& screen) override { inner.Present(screen); }
    DeviceKey ReadKey() override;
    bool KeyWaiting() override;
    void Tone(unsigned hz, Clock::time_point at) override { inner.Tone(hz, at); }
    Clock::time_point Now() override { return inner.Now(); }
    void SleepUntil(Clock::time_point deadline) override { inner.SleepUntil(deadline); }
    std::uint32_t RandomSeed() override;
    [[noreturn]] void Halt(int code) override;

private:
    // Each line goes out whole at once, so that a session killed half-way
    // is kept up to its last key.
    void Write(const std::string& line);

    Host& inner;
    int fd;
    Clock::time_point start;
};

class ReplaySession : public Host {
public:
    ReplaySession(Host& inner, Session session);

    void Present(const Screen& screen) override { inner.Present(screen); }
    // The next key of the file; the clock moves on to its time when the
    // game was quicker than the player. After the last key the game ends
    // as at the end of input (exit code 1).
    DeviceKey ReadKey() override;
    bool KeyWaiting() override;
    void Tone(unsigned, Clock::time_point) override {}
    Clock::time_point Now() override { return now; }
    void SleepUntil(Clock::time_point deadline) override {
        if (deadline > now) now = deadline;
    }
    std::uint32_t RandomSeed() override { return session.seed; }
    [[noreturn]] void Halt(int code) override;

private:
    Host& inner;
    Session session;
    std::size_t next = 0;  // the next event of the session
    Clock::time_point start;
    Clock::time_point now;
};

// Opens FILE for --record (created or emptied); -1 with a line on stderr
// when it cannot be.
int OpenSessionForRecording(const std::string& name);
// Reads FILE for --replay; false with a line on stderr when it cannot be
// read or is no session.
bool ReadSessionFile(const std::string& name, Session& session);
