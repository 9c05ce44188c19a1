// The PC speaker on the sound card: a square wave at the frequency last set.
// Without SDL2, or without an audio device, it stays silent; the game's
// timing does not depend on it.
#pragma once

// Called once at start-up: opens the audio device in the background so that
// the first screen is not held up by the sound server.
void OpenSpeaker();

// Called by the host's StartTone (hz > 0) and StopTone (hz == 0).
void SetSpeakerFrequency(unsigned hz);

// Called once before the program ends: stops the sound and closes the
// device (the disk driver's file is complete after this).
void CloseSpeaker();
