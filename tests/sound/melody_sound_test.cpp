// The gain melody as the sound card really plays it. The built program runs
// in a pseudo-terminal with SDL's disk audio driver writing every sample to
// a file; a key past the title, POMERI STOLICU (+7 points) and, once the
// melody has had its time, TAB on the empty command line (the editor's
// 1000 Hz refusal tone, which sounds even with the melodies off) as a mark;
// then KRAJ and N. The recording must hold the seven notes with their
// pitches and lengths, then the mark. With /bz the same session must leave
// only the mark: silence where the melody would have been.
//
// Usage: melody_sound_test path/to/tarven have-sdl2(1|0)
// Exits 77 (skipped) when the program was built without SDL2.
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "pty_session.h"
#include "support/temp_dir.h"
#include "tone_analysis.h"

namespace {
constexpr int kSampleRate = 44100;
constexpr int kSkipped = 77;
constexpr double kPitchTolerance = 0.02;
constexpr double kLengthToleranceMs = 15.0;

struct Expected {
    double hz, ms;
};
constexpr Expected kGainMelody[] = {{262, 400}, {392, 160}, {349, 160}, {330, 160},
                                    {349, 160}, {330, 400}, {349, 500}};
constexpr double kGainMelodyMs = 1940;
// The mark only has to be recognised: its length is allowed the file's
// 10 ms buffers at both ends and the drift of the file's time.
constexpr Expected kMark = {1000, 300};
constexpr double kMarkToleranceMs = 30.0;

int failures = 0;

void Check(bool ok, const std::string& what) {
    if (!ok) {
        std::printf("FAIL: %s\n", what.c_str());
        ++failures;
    }
}

std::string Describe(const Note& n) {
    char line[96];
    std::snprintf(line, sizeof line, "%7.1f Hz  from %8.1f ms  for %6.1f ms", n.hz, n.startMs, n.lengthMs);
    return line;
}

void PrintNotes(const char* title, const std::vector<Note>& notes) {
    std::printf("%s: %zu notes\n", title, notes.size());
    for (const Note& n : notes) std::printf("  %s\n", Describe(n).c_str());
}

bool PitchIs(const Note& n, double hz) { return std::fabs(n.hz - hz) <= kPitchTolerance * hz; }

// Plays the session and gives the recording; empty (with a failure counted)
// if the session did not go as it should.
std::vector<std::int16_t> Record(const std::string& binary, bool melodiesOff) {
    const TempDir folder("tarven-sound");
    if (folder.Path().empty()) {
        Check(false, "cannot make a temporary directory");
        return {};
    }
    const std::string dir = folder.Path(), audio = dir + "/speaker.raw";
    const char* run = melodiesOff ? "run with /bz" : "run with melodies";
    std::vector<std::int16_t> samples;
    {
        PtySession game;
        std::vector<std::string> args;
        if (melodiesOff) args.push_back("/bz");
        if (!game.Start(binary, args, dir, {{"SDL_AUDIODRIVER", "disk"}, {"SDL_DISKAUDIOFILE", audio}})) {
            Check(false, std::string(run) + ": cannot start the program");
            return {};
        }
        bool ok = game.WaitFor("pritisni", 10000);
        Check(ok, std::string(run) + ": the title screen did not appear");
        if (ok) {
            game.Pump(500);  // the audio device opens in the background
            game.Type(" ");
            ok = game.WaitFor("Nalazite", 5000);
            Check(ok, std::string(run) + ": room 1 was not described");
        }
        if (ok) {
            game.Type("pomeri stolicu\r");
            ok = game.WaitFor("zapinjalo", 5000);
            Check(ok, std::string(run) + ": no reply to POMERI STOLICU");
        }
        if (ok) {
            game.Pump(2500);  // the melody's 1940 ms, or its silent place
            game.Type("\t");
            game.Type("kraj\r");
            ok = game.WaitFor("(Da/Ne)", 5000);
            Check(ok, std::string(run) + ": KRAJ did not ask about saving");
        }
        if (ok) game.Type("n");
        int status = 0;
        bool ended = game.WaitExit(10000, status);
        Check(ended, std::string(run) + ": the program did not end");
        if (ended)
            Check(WIFEXITED(status) && WEXITSTATUS(status) == 0,
                  std::string(run) + ": the program did not exit with code 0");
        samples = ReadSamples(audio);
    }
    Check(!samples.empty(), std::string(run) + ": the disk audio driver wrote no samples");
    return samples;
}

void CheckMelody(const std::vector<Note>& notes) {
    constexpr std::size_t count = std::size(kGainMelody);
    Check(notes.size() == count + 1, "expected the 7 notes of the gain melody and the 1000 Hz mark, found " +
                                         std::to_string(notes.size()) + " notes");
    if (notes.size() != count + 1) return;

    // The disk driver paces its buffers by sleeping, so the file's time may
    // run a little slow against the clock (1-2% here): each note is measured
    // as its share of the melody, and the melody's own length is held to 5%.
    double total = 0;
    for (std::size_t i = 0; i < count; ++i) total += notes[i].lengthMs;
    double scale = kGainMelodyMs / total;
    std::printf("melody: %.1f ms in the file (%.2f%% against 1940 ms)\n", total, 100.0 * (total / kGainMelodyMs - 1));
    Check(std::fabs(total - kGainMelodyMs) <= 0.05 * kGainMelodyMs,
          "the melody lasts " + std::to_string(total) + " ms in the file, not 1940 ms");
    for (std::size_t i = 0; i < count; ++i) {
        const Note& n = notes[i];
        const Expected& e = kGainMelody[i];
        double length = n.lengthMs * scale;
        std::printf("  note %zu: %7.1f Hz (want %4.0f), %6.1f ms scaled, %6.1f ms raw (want %4.0f)\n", i + 1, n.hz,
                    e.hz, length, n.lengthMs, e.ms);
        Check(PitchIs(n, e.hz), "note " + std::to_string(i + 1) + " is " + Describe(n));
        Check(std::fabs(length - e.ms) <= kLengthToleranceMs, "note " + std::to_string(i + 1) + " lasts " +
                                                                   std::to_string(length) + " ms (scaled)");
        if (i > 0) {
            double gap = n.startMs - (notes[i - 1].startMs + notes[i - 1].lengthMs);
            Check(std::fabs(gap) < 1.0, "a silence before note " + std::to_string(i + 1));
        }
    }
    const Note& mark = notes[count];
    Check(PitchIs(mark, kMark.hz) && std::fabs(mark.lengthMs - kMark.ms) <= kMarkToleranceMs,
          "the mark after the melody is " + Describe(mark));
}

void CheckSilentMelody(const std::vector<Note>& notes) {
    Check(notes.size() == 1, "with /bz expected only the 1000 Hz mark, found " + std::to_string(notes.size()) +
                                 " notes");
    if (notes.empty()) return;
    const Note& mark = notes.back();
    Check(PitchIs(mark, kMark.hz) && std::fabs(mark.lengthMs - kMark.ms) <= kMarkToleranceMs,
          "with /bz the mark is " + Describe(mark));
    // The mark was typed 2.5 s after the reply: the file must reach back
    // over the melody's place, silent all the way.
    Check(mark.startMs >= kGainMelodyMs, "with /bz the recording before the mark covers only " +
                                             std::to_string(mark.startMs) + " ms");
}
}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s path/to/tarven have-sdl2(1|0)\n", argv[0]);
        return 2;
    }
    if (std::string(argv[2]) != "1") {
        std::printf("skipped: no SDL2 (the program was built with a silent speaker)\n");
        return kSkipped;
    }
    const std::string binary = std::filesystem::absolute(argv[1]).string();  // the game runs elsewhere

    std::vector<std::int16_t> withMelodies = Record(binary, false);
    if (!withMelodies.empty()) {
        std::vector<Note> notes = FindNotes(withMelodies, kSampleRate);
        PrintNotes("run with melodies", notes);
        CheckMelody(notes);
    }
    std::vector<std::int16_t> melodiesOff = Record(binary, true);
    if (!melodiesOff.empty()) {
        std::vector<Note> notes = FindNotes(melodiesOff, kSampleRate);
        PrintNotes("run with /bz", notes);
        CheckSilentMelody(notes);
    }
    std::printf(failures == 0 ? "PASS\n" : "%d failures\n", failures);
    return failures == 0 ? 0 : 1;
}
