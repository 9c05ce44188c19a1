// Finds the tones in a recording of the speaker (signed 16-bit mono
// samples): where sound is, and within it the notes, told apart by their
// pitch measured from the zero crossings of each cycle.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct Note {
    double hz;       // average over the note's whole cycles
    double startMs;  // from the first sample of the recording
    double lengthMs;
};

// Samples whose magnitude is above this count as sound; the speaker plays
// at a quarter of full scale and rests at exactly zero.
constexpr int kSoundThreshold = 1000;

// Reads a raw recording; empty if the file cannot be read.
std::vector<std::int16_t> ReadSamples(const std::string& path);

// The notes in the recording, in order. Within a stretch of sound a new note
// begins where the cycle length changes by more than 3% for at least three
// cycles; a stretch of sound ends where it stays silent for 2 ms.
std::vector<Note> FindNotes(const std::vector<std::int16_t>& samples, int sampleRate);
