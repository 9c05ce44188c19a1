// A scripted host that keeps what happened with its virtual time: every
// presented screen, every sleep, the game state and screen at every key
// read, and the screen as it stood when each tone started. Tests check rows
// as they stood before they scrolled away, and pauses by what was in view.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "support/scripted_host.h"

struct Frame {
    long long atMs;
    Screen screen;
};

class RecordingHost : public ScriptedHost {
public:
    struct Sleep {
        long long fromMs;
        long long toMs;
    };
    // The game state at a key read, before the key is handed over.
    struct AtRead {
        std::int16_t score, moves, room;
        Screen screen;
        std::size_t framesBefore;  // screens presented before this read
    };

    std::vector<Frame> frames;
    std::vector<Sleep> sleeps;
    std::vector<AtRead> reads;
    std::vector<Screen> atToneStart;  // the console's screen as each tone began

    void Present(const Screen& screen) override;
    void SleepUntil(Clock::time_point deadline) override;
    DeviceKey ReadKey() override;
    void Tone(unsigned hz, Clock::time_point at) override;

    // The first frame at or after `from` with a row reading `text` (trailing
    // blanks ignored); sets `row`. Returns frames.size() when there is none.
    std::size_t FindRow(const std::string& text, std::size_t from, int& row) const;

    // The row under the cursor in frame f, trailing blanks removed.
    std::string CursorRow(std::size_t f) const;
};
