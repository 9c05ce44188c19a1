// Runs the finale on a recording host from its first step, with the keys
// already queued on the host.
#pragma once

#include <cstdint>

#include "console/console.h"
#include "play/sound_switch.h"
#include "finale/finale.h"
#include "support/recording_host.h"

inline GameResult PlayFinale(RecordingHost& host, bool melodies, std::int16_t finalScore = 80,
                             std::int16_t finalMoves = 23) {
    soundOn = melodies;
    return RunUntilHalt(host, [&] { RunFinale(Points(finalScore), Moves(finalMoves)); });
}
