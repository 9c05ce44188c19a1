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

// Where the device is. The opener thread moves Opening to Open or Silent;
// everything else happens on the game's thread.
enum class DeviceState { Closed, Opening, Open, Silent };
std::atomic<DeviceState> state{DeviceState::Closed};
SDL_Thread* opener = nullptr;  // an SDL thread, so that SDL frees its thread-local state
SDL_AudioDeviceID device = 0;  // written by the opener before it publishes Open

// State of the callback's thread only; the opener resets it before each
// open, while no callback runs.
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

// Runs on the opener thread: starts SDL's audio and opens the device,
// playing at once (silence until a frequency is set).
int OpenDevice(void*) {
    BlockHostSignals();  // SDL's threads inherit this; signals go to the game
    SDL_LogSetOutputFunction(DiscardLog, nullptr);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    phase = 0.0;
    level = 0.0f;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        state.store(DeviceState::Silent, std::memory_order_release);
        return 0;
    }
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
        state.store(DeviceState::Open, std::memory_order_release);
    } else {
        // No device: the game runs silent. Stopping the audio subsystem also
        // stops its device-watching thread, which would wake ten times a second.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        state.store(DeviceState::Silent, std::memory_order_release);
    }
    return 0;
}

void StartOpener() {
    state.store(DeviceState::Opening, std::memory_order_relaxed);
    opener = SDL_CreateThread(OpenDevice, "speaker", nullptr);
    if (opener == nullptr) state.store(DeviceState::Silent, std::memory_order_relaxed);
}

// Closes the device and SDL's audio with it, so that none of their threads
// is left running. Only once the opener has finished.
void CloseDevice() {
    if (opener != nullptr) {
        SDL_WaitThread(opener, nullptr);
        opener = nullptr;
    }
    if (device != 0) {
        SDL_CloseAudioDevice(device);
        device = 0;
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}
}  // namespace

void OpenSpeaker() {
    if (state.load(std::memory_order_acquire) == DeviceState::Closed && opener == nullptr) StartOpener();
}

void SetSpeakerFrequency(unsigned hz) { frequency.store(hz, std::memory_order_relaxed); }

bool RestSpeaker() {
    if (frequency.load(std::memory_order_relaxed) != 0) return false;
    DeviceState now = state.load(std::memory_order_acquire);
    if (now == DeviceState::Opening) return false;  // not yet: the opener is still at work
    if (now == DeviceState::Open) {
        CloseDevice();
        state.store(DeviceState::Closed, std::memory_order_relaxed);
    }
    return true;
}

void WakeSpeaker() {
    if (state.load(std::memory_order_acquire) != DeviceState::Closed) return;
    if (opener != nullptr) {  // a finished opener from before
        SDL_WaitThread(opener, nullptr);
        opener = nullptr;
    }
    StartOpener();
}

void CloseSpeaker() {
    frequency.store(0, std::memory_order_relaxed);
    CloseDevice();  // waits for an opener still at work
    state.store(DeviceState::Silent, std::memory_order_relaxed);
    SDL_Quit();
}

#else  // no SDL2: a silent speaker

void OpenSpeaker() {}
void SetSpeakerFrequency(unsigned) {}
bool RestSpeaker() { return true; }
void WakeSpeaker() {}
void CloseSpeaker() {}

#endif
