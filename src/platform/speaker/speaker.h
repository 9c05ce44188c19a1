// The PC speaker on the sound card (ALSA's default device): a square wave at
// the frequency last set. While nothing sounds no stream is open and no
// thread runs; without a device the game runs silent, with the same timing.
#pragma once

#include <chrono>

using SpeakerClock = std::chrono::steady_clock;

// Called by the host's StartTone (hz > 0) and StopTone (hz == 0). `at` is
// when the change belongs on the game's timeline (the deadline of the delay
// that just ended, or now): the wave changes on that very sample. A time
// before samples already made is moved up to the first sample not yet made.
void SetSpeakerFrequency(unsigned hz, SpeakerClock::time_point at);

// Where a tone change belongs on the game's timeline: at the deadline of the
// delay that just ended, so that note lengths do not depend on when the
// thread woke; or now, once a key has been waited for since.
class ToneTimeline {
public:
    void Slept(SpeakerClock::time_point deadline) {
        sleptUntil = deadline;
        atDeadline = true;
    }
    void KeyWaited() { atDeadline = false; }
    SpeakerClock::time_point ChangeTime() const {
        SpeakerClock::time_point now = SpeakerClock::now();
        return atDeadline && sleptUntil <= now ? sleptUntil : now;
    }

private:
    SpeakerClock::time_point sleptUntil{};
    bool atDeadline = false;
};

// Called once before the program ends: stops the sound, writes out what is
// left and closes the device.
void CloseSpeaker();
