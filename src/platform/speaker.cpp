// The speaker as SDL2 audio: a slew-limited square wave generated in the
// audio callback from an atomic frequency, with a phase accumulator.
#include "platform/speaker.h"

#include <atomic>

#if TARVEN_HAVE_SDL2
#include <SDL.h>

#include "platform/signals.h"

namespace {
constexpr int kSampleRate = 44100;
// 441 frames are 10 ms: short enough for a 20 ms step to be heard as one,
// and a whole number of milliseconds, which the disk driver paces by.
constexpr int kBufferFrames = 441;
constexpr float kAmplitude = 0.25f * 32767.0f;
// The wave moves at most this far per sample: a full swing takes about
// 0.14 ms, which takes the click out of the edges without dulling the tone.
constexpr float kSlewPerSample = 2.0f * kAmplitude / 6.0f;

std::atomic<unsigned> frequency{0};
SDL_Thread* opener = nullptr;  // an SDL thread, so that SDL frees its thread-local state
SDL_AudioDeviceID device = 0;
bool sdlStarted = false;

// State of the callback's thread only.
double phase = 0.0;  // 0..1 through the current period
float level = 0.0f;  // the output, following the square wave's target

void FillBuffer(void*, Uint8* stream, int length) {
    auto* out = reinterpret_cast<Sint16*>(stream);
    int frames = length / static_cast<int>(sizeof(Sint16));
    unsigned hz = frequency.load(std::memory_order_relaxed);
    double step = static_cast<double>(hz) / kSampleRate;
    for (int i = 0; i < frames; ++i) {
        float target = 0.0f;
        if (hz != 0) {
            target = phase < 0.5 ? kAmplitude : -kAmplitude;
            phase += step;
            if (phase >= 1.0) phase -= 1.0;
        }
        float delta = target - level;
        if (delta > kSlewPerSample) delta = kSlewPerSample;
        if (delta < -kSlewPerSample) delta = -kSlewPerSample;
        level += delta;
        out[i] = static_cast<Sint16>(level);
    }
}

// SDL's messages would land on the game's screen: they go nowhere.
void DiscardLog(void*, int, SDL_LogPriority, const char*) {}

int OpenDevice(void*) {
    BlockHostSignals();  // SDL's threads inherit this; signals go to the game
    SDL_LogSetOutputFunction(DiscardLog, nullptr);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return 0;
    sdlStarted = true;
    SDL_AudioSpec want;
    SDL_zero(want);
    want.freq = kSampleRate;
    want.format = AUDIO_S16SYS;
    want.channels = 1;
    want.samples = kBufferFrames;
    want.callback = FillBuffer;
    SDL_AudioSpec have;
    device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);  // opens paused
    if (device != 0) {
        SDL_PauseAudioDevice(device, 0);
    } else {
        // No device: the game runs silent. Stopping the audio subsystem also
        // stops its device-watching thread, which would wake ten times a second.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    return 0;
}
}  // namespace

void OpenSpeaker() {
    if (opener != nullptr || sdlStarted) return;
    opener = SDL_CreateThread(OpenDevice, "speaker", nullptr);
}

void SetSpeakerFrequency(unsigned hz) { frequency.store(hz, std::memory_order_relaxed); }

void CloseSpeaker() {
    frequency.store(0, std::memory_order_relaxed);
    if (opener != nullptr) {
        SDL_WaitThread(opener, nullptr);
        opener = nullptr;
    }
    if (device != 0) {
        SDL_CloseAudioDevice(device);
        device = 0;
    }
    if (sdlStarted) {
        SDL_Quit();
        sdlStarted = false;
    }
}

#else  // no SDL2: a silent speaker

void OpenSpeaker() {}
void SetSpeakerFrequency(unsigned) {}
void CloseSpeaker() {}

#endif
