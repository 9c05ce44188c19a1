// The recording host.
#include "support/recording_host.h"

#include "console/console.h"
#include "world/game_state.h"

// Keeps a history around a scripted run: the overrides store copies of screens, times and game
// state and pass the call on to ScriptedHost, and the two queries search the stored frames
// afterwards.
void RecordingHost::Present(const Screen& screen) {
    ScriptedHost::Present(screen);
    frames.push_back(Frame{NowMs(), screen});
}

void RecordingHost::SleepUntil(Clock::time_point deadline) {
    const long long from = NowMs();
    // A deadline already past leaves the clock alone and is logged with equal times.
    ScriptedHost::SleepUntil(deadline);
    sleeps.push_back({from, NowMs()});
}

DeviceKey RecordingHost::ReadKey() {
    // Stored before the base call, which throws when the script is empty, so the last entry may
    // have received no key.
    reads.push_back({score, moves, room, CurrentScreen(), frames.size()});
    return ScriptedHost::ReadKey();
}

void RecordingHost::Tone(unsigned hz, Clock::time_point at) {
    if (hz != 0) atToneStart.push_back(CurrentScreen());
    ScriptedHost::Tone(hz, at);
}

std::size_t RecordingHost::FindRow(const std::string& text, std::size_t from, int& row) const {
    for (std::size_t f = from; f < frames.size(); ++f) {
        for (int r = 1; r <= Screen::kRows; ++r) {
            if (RowTextTrimmed(frames[f].screen, r) == text) {
                row = r;
                return f;
            }
        }
    }
    return frames.size();
}

std::string RecordingHost::CursorRow(std::size_t f) const {
    return RowTextTrimmed(frames[f].screen, frames[f].screen.cursorY);
}
