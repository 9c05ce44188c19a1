// A scripted host that keeps every presented screen with its virtual time,
// so the finale's rows can be checked as they stood before they scrolled
// away, and a driver that runs the finale on it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "console/console.h"
#include "console/sound_switch.h"
#include "finale/finale.h"
#include "support/scripted_host.h"

struct Frame {
    long long atMs;
    Screen screen;
};

class RecordingHost : public ScriptedHost {
public:
    void Present(const Screen& screen) override {
        ScriptedHost::Present(screen);
        frames.push_back(Frame{NowMs(), screen});
    }

    // The first frame at or after `from` with a row reading `text` (trailing
    // blanks ignored); sets `row`. Returns frames.size() when there is none.
    std::size_t FindRow(const std::string& text, std::size_t from, int& row) const {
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

    // The row under the cursor in frame f, trailing blanks removed.
    std::string CursorRow(std::size_t f) const {
        return RowTextTrimmed(frames[f].screen, frames[f].screen.cursorY);
    }

    std::vector<Frame> frames;
};

struct FinaleOutcome {
    bool halted = false;
    int exitCode = -1;
    bool exhausted = false;
};

// Runs the finale from its first step with the keys already queued on host.
inline FinaleOutcome PlayFinale(RecordingHost& host, bool melodies, std::int16_t finalScore = 80,
                                std::int16_t finalMoves = 23) {
    InstallHost(&host);
    soundOn = melodies;
    FinaleOutcome outcome;
    try {
        RunFinale(Points(finalScore), Moves(finalMoves));
    } catch (const HaltSignal& h) {
        outcome.halted = true;
        outcome.exitCode = h.code;
    } catch (const ScriptExhausted&) {
        outcome.exhausted = true;
    }
    return outcome;
}

// The rows of a screen from `first` to 25, trailing blanks removed.
inline std::vector<std::string> RowsFrom(const Screen& screen, int first) {
    std::vector<std::string> rows;
    for (int r = first; r <= Screen::kRows; ++r) rows.push_back(RowTextTrimmed(screen, r));
    return rows;
}

// The row number of the first row reading `text`, or 0.
inline int RowOf(const Screen& screen, const std::string& text) {
    for (int r = 1; r <= Screen::kRows; ++r) {
        if (RowTextTrimmed(screen, r) == text) return r;
    }
    return 0;
}
