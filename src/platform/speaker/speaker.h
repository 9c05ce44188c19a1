// The PC speaker on the sound card (ALSA's default device): a square wave at
// the frequency last set. While nothing sounds no stream is open and no
// thread runs; without a device the game runs silent, with the same timing.
#pragma once

#include <chrono>

using SpeakerClock = std::chrono::steady_clock;

// Called by the host's Tone (hz 0: silence). `at` is when the change
// belongs on the game's timeline, as the console dated it: the wave changes
// on that very sample. A time
// before samples already made is moved up to the first sample not yet made.
void SetSpeakerFrequency(unsigned hz, SpeakerClock::time_point at);

// Called once before the program ends: stops the sound, writes out what is
// left and closes the device. It waits at most 200 ms after the last tone
// was due; a device that has not answered by then is left behind.
void CloseSpeaker();
