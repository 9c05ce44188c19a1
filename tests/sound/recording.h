// A session of the built program whose speaker output is recorded: the gain
// melody after POMERI STOLICU (+7 points), then TAB on the empty command line
// (the editor's 1000 Hz refusal tone, which sounds even with the melodies
// off) as a mark, then KRAJ and N.
//
// The sound goes through ALSA's default device, which a configuration of the
// session's own turns into a file plugin over the null device: every stream
// the program opens becomes a file of its own (the first keeps the name, the
// next ones get .0001, .0002...), so that nothing recorded before a device
// closes is lost. A build whose speaker plays through SDL (the benchmark
// compares with one) finds SDL's disk driver writing one file instead.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

constexpr int kRecordingSampleRate = 44100;

struct Recording {
    std::string failure;  // empty if the session went as it should
    // One recording for each time the program opened the device, in order.
    std::vector<std::vector<std::int16_t>> streams;
};

using Environment = std::vector<std::pair<std::string, std::string>>;

// The environment that sends the program's sound into `audio` (and the
// files after it) through a configuration written into `dir`.
Environment RecordingEnvironment(const std::string& dir, const std::string& audio);

// The recordings of `audio` and the files after it, in order.
std::vector<std::vector<std::int16_t>> ReadRecordedStreams(const std::string& audio);

// Plays the session (with /bz when `melodiesOff`) and collects what it sent
// to the sound device. `markAfterMs` is how long after the reply to POMERI
// STOLICU the mark is typed.
Recording RecordGainMelodySession(const std::string& binary, bool melodiesOff, int markAfterMs);
