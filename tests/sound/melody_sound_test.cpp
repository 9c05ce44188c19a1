// The gain melody as the sound card really gets it: the built program's
// speaker output is recorded through ALSA's file plugin (see recording.h)
// and analysed. The recording must hold the seven notes with their pitches
// and lengths to the millisecond, then the mark; the device must be open
// only while something sounds (it closes half a second after the last tone,
// so the melody and the mark typed well after it are two streams), and no
// stream may be opened at all for a melody that is switched off.
//
// Usage: melody_sound_test path/to/tarven have-sound(1|0)
// Exits 77 (skipped) when the program was built with a silent speaker.
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "recording.h"
#include "tone_analysis.h"

namespace {
constexpr int kSkipped = 77;
constexpr double kPitchTolerance = 0.02;
// Note edges land on their own samples; the analysis finds an edge that
// falls inside a cycle to a fraction of that cycle.
constexpr double kEdgeToleranceMs = 1.0;
// The device closes this long after the last tone.
constexpr double kHoldMs = 500;
constexpr double kHoldToleranceMs = 20;
constexpr int kMarkAfterMs = 3500;  // well past the melody and the device's closing

struct Expected {
    double hz, ms;
};
constexpr Expected kGainMelody[] = {{262, 400}, {392, 160}, {349, 160}, {330, 160}, {349, 160}, {330, 400}, {349, 500}};
constexpr Expected kMark = {1000, 300};

int failures = 0;

void Check(bool ok, const std::string& what) {
    if (!ok) {
        std::printf("FAIL: %s\n", what.c_str());
        ++failures;
    }
}

std::string Describe(const Note& n) {
    char line[96];
    std::snprintf(line, sizeof line, "%7.1f Hz  from %8.2f ms  for %7.2f ms", n.hz, n.startMs, n.lengthMs);
    return line;
}

// One stream of the recording: the notes it must hold, one after the other
// without a gap from its first sample, and the silence it must end with.
void CheckStream(const std::string& name, const std::vector<std::int16_t>& samples,
                 const std::vector<Expected>& expected) {
    std::vector<Note> notes = FindNotes(samples, kRecordingSampleRate);
    double totalMs = 1000.0 * static_cast<double>(samples.size()) / kRecordingSampleRate;
    std::printf("%s: %zu notes in %.1f ms\n", name.c_str(), notes.size(), totalMs);
    for (const Note& n : notes) std::printf("  %s\n", Describe(n).c_str());
    Check(notes.size() == expected.size(),
          name + ": expected " + std::to_string(expected.size()) + " notes, found " + std::to_string(notes.size()));
    if (notes.size() != expected.size()) return;
    Check(notes.front().startMs < kEdgeToleranceMs,
          name + ": the stream does not begin with its first tone: " + Describe(notes.front()));
    for (std::size_t i = 0; i < notes.size(); ++i) {
        const Note& n = notes[i];
        const std::string which = name + ", note " + std::to_string(i + 1) + " (" + Describe(n) + ")";
        Check(std::fabs(n.hz - expected[i].hz) <= kPitchTolerance * expected[i].hz, which + ": wrong pitch");
        Check(std::fabs(n.lengthMs - expected[i].ms) <= kEdgeToleranceMs,
              which + ": not " + std::to_string(static_cast<int>(expected[i].ms)) + " ms long");
        if (i > 0) {
            double gap = n.startMs - (notes[i - 1].startMs + notes[i - 1].lengthMs);
            Check(std::fabs(gap) < kEdgeToleranceMs, which + ": a silence before it");
        }
    }
    double silenceAfter = totalMs - (notes.back().startMs + notes.back().lengthMs);
    Check(std::fabs(silenceAfter - kHoldMs) <= kHoldToleranceMs,
          name + ": the device stayed open " + std::to_string(silenceAfter) + " ms after the last tone, not " +
              std::to_string(static_cast<int>(kHoldMs)));
}

void CheckSession(const std::string& binary, bool melodiesOff) {
    const std::string run = melodiesOff ? "run with /bz" : "run with melodies";
    Recording recording = RecordGainMelodySession(binary, melodiesOff, kMarkAfterMs);
    Check(recording.failure.empty(), run + ": " + recording.failure);
    std::vector<std::vector<Expected>> expected;
    if (!melodiesOff) expected.emplace_back(std::begin(kGainMelody), std::end(kGainMelody));
    expected.push_back({kMark});
    Check(recording.streams.size() == expected.size(), run + ": the device was opened " +
                                                           std::to_string(recording.streams.size()) + " times, not " +
                                                           std::to_string(expected.size()));
    for (std::size_t i = 0; i < recording.streams.size() && i < expected.size(); ++i)
        CheckStream(run + ", stream " + std::to_string(i + 1), recording.streams[i], expected[i]);
}
}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s path/to/tarven have-sound(1|0)\n", argv[0]);
        return 2;
    }
    if (std::string(argv[2]) != "1") {
        std::printf("skipped: the program was built with a silent speaker (no ALSA)\n");
        return kSkipped;
    }
    const std::string binary = std::filesystem::absolute(argv[1]).string();  // the game runs elsewhere
    CheckSession(binary, false);
    CheckSession(binary, true);
    std::printf(failures == 0 ? "PASS\n" : "%d failures\n", failures);
    return failures == 0 ? 0 : 1;
}
