// Where the note edges of the gain melody land in a recording of the
// program's real sound output (see tests/sound/recording.h): the largest
// difference between a note's recorded length and its length in the
// melody, in ms of the recording's own samples.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "figures.h"
#include "the_game.h"
#include "recording.h"
#include "tone_analysis.h"

namespace {
constexpr double kGainMelodyMs[] = {400, 160, 160, 160, 160, 400, 500};

void NoteEdges(benchmark::State& state) {
    double worst = 0;
    for (auto _ : state) {
        Recording recording = RecordGainMelodySession(GameBinary(), false, 3500);
        if (!recording.failure.empty() || recording.streams.empty()) {
            state.SkipWithError(recording.failure.empty() ? "nothing was recorded" : recording.failure.c_str());
            return;
        }
        std::vector<Note> notes = FindNotes(recording.streams.front(), kRecordingSampleRate);
        if (notes.size() < std::size(kGainMelodyMs)) {
            state.SkipWithError("the recording does not hold the melody's seven notes");
            return;
        }
        worst = 0;
        for (std::size_t i = 0; i < std::size(kGainMelodyMs); ++i)
            worst = std::max(worst, std::fabs(notes[i].lengthMs - kGainMelodyMs[i]));
    }
    state.counters["worst_edge_ms"] = worst;
    state.SetLabel("gain melody recorded, worst note length error, goal <= 1 ms");
    ReportFigure("recorded note edges (worst note length error)", worst, "ms", 1);
}
}  // namespace

BENCHMARK(NoteEdges)->Unit(benchmark::kSecond)->Iterations(1);
