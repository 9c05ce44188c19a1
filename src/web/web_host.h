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
    void Present(const Screen& screen) override;
    KeyEvent ReadKey() override;
    void StartTone(unsigned hz) override;
    void StopTone() override;
    Clock::time_point Now() override;
    void SleepUntil(Clock::time_point deadline) override;
    std::uint32_t RandomSeed() override;
    [[noreturn]] void Halt(int code) override;

    void OnLine(LineKind kind, std::string_view text) override;

private:
    void Queue(KeyEvent event);
    void Tone(unsigned hz);
    void FlushTone(double ms);

    // Keys taken from the page but not yet given to the game: one typed
    // letter may stand for two (đ is dj).
    static constexpr int kQueueSize = 8;
    KeyEvent queue[kQueueSize];
    int queueHead = 0;
    int queueCount = 0;

    // The deadline the game last slept to, in page milliseconds. Tones start
    // and stop on it rather than on the moment the timer fired, so notes
    // keep their exact lengths. Off a deadline (after a key wait) a tone
    // change waits for the game's next look at the clock, where its delay
    // starts counting, and takes that time.
    double lastDeadline = 0;
    bool toneOnDeadline = false;
    bool tonePending = false;
    unsigned pendingHz = 0;
};
