// The speaker on ALSA. The game's thread only queues frequency changes with
// their times. A writer thread, started with the first tone, opens the
// default device, turns the changes into samples by the clock (each change on
// its own sample) and writes them. After half a second of silence it drains
// and closes the device and sleeps on a condition variable until the next
// tone: while silent no stream is held and nothing wakes.
//
// A device can block for ever (a stuck sound server, a sink that stopped
// taking samples): the writer then waits inside the library, but the game's
// thread never waits on it. Play goes on silently with its own timing, and
// at the end the writer is given a short deadline and then left behind.
#include "platform/speaker/speaker.h"

#if TARVEN_HAVE_ALSA
#include <pthread.h>
#include <signal.h>

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <vector>

#include "platform/speaker/alsa_library.h"

namespace {
using namespace std::chrono_literals;

constexpr unsigned kSampleRate = 44100;
// Samples are made this long after their time, so that a change the game
// makes a little late (its thread woke after the delay's deadline, on a busy
// machine) still lands on its own sample.
constexpr auto kLag = 5ms;
// How often the writer makes samples while a stream is open.
constexpr auto kTick = 2ms;
// The device starts playing once this much is queued: a cushion for a tick
// that comes late. With kLag, a tone is heard about 10 ms after it starts.
constexpr snd_pcm_uframes_t kStartFrames = kSampleRate * 5 / 1000;
// The device's buffer: room to catch up after a late tick without blocking.
constexpr unsigned kBufferMicroseconds = 40000;
// More than this behind (the process was stopped, Ctrl-Z) and the writer
// skips the missed stretch instead of playing it late.
constexpr std::uint64_t kMaxBacklogFrames = kSampleRate / 5;
// The stream stays open this long after the last tone, so that the rests of
// a melody do not reopen it.
constexpr auto kHold = 500ms;
// At the program's end the writer has this long after the last tone was due
// to play it out and close the device; after that it is left behind.
constexpr auto kCloseDeadline = 200ms;
// Changes kept while the writer does not take them (its device blocks): the
// oldest go first, they could only be skipped as too late anyway.
constexpr std::size_t kMaxQueuedChanges = 4096;
constexpr float kAmplitude = 0.25f * 32767.0f;
// The wave moves at most this far per sample: a full swing takes about
// 0.14 ms, which takes the click out of the edges without dulling the tone.
constexpr float kSlewPerSample = 2.0f * kAmplitude / 6.0f;

struct Change {
    SpeakerClock::time_point at;
    unsigned hz;
};

// What the two threads share. It is made once and never destroyed: a writer
// left behind in a blocked device may still wake while the program ends, and
// must find its lock and queue where they were.
struct Shared {
    std::mutex mutex;
    std::condition_variable wake;       // the writer waits here for work
    std::condition_variable finished;   // CloseSpeaker waits here for the writer
    std::deque<Change> changes;         // queued, not yet turned into samples
    SpeakerClock::time_point madeUpTo;  // samples before this time have been made
    bool streaming = false;             // the writer holds an open stream
    bool quitting = false;
    bool writerDone = false;  // the writer has returned
    bool noDevice = false;    // the device did not open: silent from now on
    bool writerStarted = false;
    pthread_t writer;
};
Shared& shared = *new Shared;
std::mutex& mutex = shared.mutex;
std::condition_variable& wake = shared.wake;
std::deque<Change>& changes = shared.changes;
SpeakerClock::time_point& madeUpTo = shared.madeUpTo;
bool& streaming = shared.streaming;
bool& quitting = shared.quitting;
bool& noDevice = shared.noDevice;
bool& writerStarted = shared.writerStarted;
pthread_t& writer = shared.writer;

// A slew-limited square wave by a phase accumulator; the phase is kept when
// the frequency changes.
class SquareWave {
public:
    void SetFrequency(unsigned hz) {
        sounding = hz != 0;
        step = static_cast<double>(hz) / kSampleRate;
    }
    bool Sounding() const { return sounding; }
    std::int16_t Next() {
        float target = 0.0f;
        if (sounding) {
            target = phase < 0.5 ? kAmplitude : -kAmplitude;
            phase += step;
            if (phase >= 1.0) phase -= 1.0;
        }
        float delta = target - level;
        if (delta > kSlewPerSample) delta = kSlewPerSample;
        if (delta < -kSlewPerSample) delta = -kSlewPerSample;
        level += delta;
        return static_cast<std::int16_t>(level);
    }

private:
    double phase = 0.0;  // 0..1 through the current period
    double step = 0.0;
    float level = 0.0f;  // the output, following the square wave's target
    bool sounding = false;
};

// The sample of a stream that began at `start` which plays at `at`.
std::uint64_t SampleAt(SpeakerClock::time_point start, SpeakerClock::time_point at) {
    auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(at - start).count();
    if (ns <= 0) return 0;
    return static_cast<std::uint64_t>(ns) * kSampleRate / 1000000000u;
}

// ALSA's messages would land on the game's screen: they go nowhere.
void DiscardAlsaMessage(const char*, int, const char*, int, const char*, ...) {}

const AlsaLibrary* alsa = nullptr;  // loaded by the writer before its first stream

snd_pcm_t* OpenDevice() {
    snd_pcm_t* pcm = nullptr;
    if (alsa->pcmOpen(&pcm, "default", SND_PCM_STREAM_PLAYBACK, 0) < 0) return nullptr;
    if (alsa->pcmSetParams(pcm, SND_PCM_FORMAT_S16, SND_PCM_ACCESS_RW_INTERLEAVED, 1, kSampleRate, 1,
                           kBufferMicroseconds) < 0) {
        alsa->pcmClose(pcm);
        return nullptr;
    }
    std::vector<unsigned char> space(alsa->swParamsSizeof());
    auto* software = reinterpret_cast<snd_pcm_sw_params_t*>(space.data());
    if (alsa->swParamsCurrent(pcm, software) == 0 && alsa->swParamsSetStartThreshold(pcm, software, kStartFrames) == 0)
        alsa->swParams(pcm, software);
    return pcm;
}

void Write(snd_pcm_t* pcm, const std::vector<std::int16_t>& samples) {
    const std::int16_t* data = samples.data();
    auto left = static_cast<snd_pcm_uframes_t>(samples.size());
    while (left > 0) {
        snd_pcm_sframes_t n = alsa->pcmWritei(pcm, data, left);
        if (n < 0) {
            // An underrun (a tick very late): start again from here.
            if (alsa->pcmRecover(pcm, static_cast<int>(n), 1) < 0) return;
            continue;
        }
        data += n;
        left -= static_cast<snd_pcm_uframes_t>(n);
    }
}

// Plays from the change that opened the stream until the speaker has been
// silent for kHold, or the program ends. Entered and left with the lock held.
void Play(snd_pcm_t* pcm, std::unique_lock<std::mutex>& lock) {
    const SpeakerClock::time_point start = changes.front().at;
    SquareWave wave;
    std::uint64_t made = 0;  // samples made since the start
    SpeakerClock::time_point lastSound = start;
    std::vector<Change> due;
    std::vector<std::int16_t> samples;
    for (;;) {
        SpeakerClock::time_point until = SpeakerClock::now() - kLag;
        bool ending = quitting;
        if (ending && !changes.empty() && changes.back().at > until) until = changes.back().at;
        if (until < start) until = start;
        if (until > madeUpTo) madeUpTo = until;
        due.clear();
        while (!changes.empty() && changes.front().at <= until) {
            due.push_back(changes.front());
            changes.pop_front();
        }
        const bool more = !changes.empty();
        lock.unlock();

        const std::uint64_t end = SampleAt(start, until);
        const std::uint64_t skipBefore = end > kMaxBacklogFrames ? end - kMaxBacklogFrames : 0;
        samples.clear();
        auto makeTo = [&](std::uint64_t sample) {
            if (made < skipBefore) made = sample < skipBefore ? sample : skipBefore;
            for (; made < sample; ++made) samples.push_back(wave.Next());
        };
        for (const Change& change : due) {
            makeTo(SampleAt(start, change.at));
            if (wave.Sounding() && change.hz == 0) lastSound = change.at;
            wave.SetFrequency(change.hz);
        }
        // Silent for kHold: the stream ends exactly there, however late
        // this tick came.
        const bool closing = !wave.Sounding() && !more && until - lastSound >= kHold;
        makeTo(closing ? SampleAt(start, lastSound + kHold) : end);
        if (wave.Sounding()) lastSound = until;
        Write(pcm, samples);

        lock.lock();
        if (ending || closing) return;
        wake.wait_until(lock, SpeakerClock::now() + kTick, [] { return quitting; });
    }
}

void RunStreams(std::unique_lock<std::mutex>& lock);

void* RunWriter(void*) {
    alsa = LoadAlsa();
    std::unique_lock<std::mutex> lock(mutex);
    RunStreams(lock);
    shared.writerDone = true;
    shared.finished.notify_all();
    return nullptr;
}

// Opens a stream for each tone after a silence and plays it, until the
// program ends. Entered and left with the lock held.
void RunStreams(std::unique_lock<std::mutex>& lock) {
    if (alsa == nullptr) {
        noDevice = true;
        changes.clear();
        return;
    }
    alsa->setErrorHandler(DiscardAlsaMessage);
    for (;;) {
        wake.wait(lock, [] { return quitting || !changes.empty(); });
        if (quitting) break;
        while (!changes.empty() && changes.front().hz == 0) changes.pop_front();  // already silent
        if (changes.empty()) continue;
        lock.unlock();
        snd_pcm_t* pcm = OpenDevice();
        lock.lock();
        if (pcm == nullptr) {
            noDevice = true;
            changes.clear();
            break;
        }
        streaming = true;
        Play(pcm, lock);
        streaming = false;
        lock.unlock();
        alsa->pcmDrain(pcm);
        alsa->pcmClose(pcm);
        lock.lock();
    }
}

// The writer takes no signal: they go to the game's thread and its wait.
void StartWriter() {
    sigset_t all, before;
    sigfillset(&all);
    pthread_sigmask(SIG_SETMASK, &all, &before);
    writerStarted = pthread_create(&writer, nullptr, RunWriter, nullptr) == 0;
    pthread_sigmask(SIG_SETMASK, &before, nullptr);
    if (!writerStarted) noDevice = true;
}
}  // namespace

void SetSpeakerFrequency(unsigned hz, SpeakerClock::time_point at) {
    std::lock_guard<std::mutex> lock(mutex);
    if (noDevice || quitting) return;
    if (hz == 0 && !streaming && changes.empty()) return;  // silent already
    if (at < madeUpTo) at = madeUpTo;
    if (!changes.empty() && at < changes.back().at) at = changes.back().at;
    if (changes.size() >= kMaxQueuedChanges) changes.pop_front();
    changes.push_back(Change{at, hz});
    if (!writerStarted) {
        StartWriter();
    } else if (!streaming) {
        wake.notify_one();
    }
}

void CloseSpeaker() {
    SetSpeakerFrequency(0, SpeakerClock::now());
    std::unique_lock<std::mutex> lock(mutex);
    if (!writerStarted) return;
    quitting = true;
    SpeakerClock::time_point lastDue = SpeakerClock::now();
    if (!changes.empty() && changes.back().at > lastDue) lastDue = changes.back().at;
    wake.notify_one();
    // A writer blocked in the device never returns: the program ends without it.
    if (shared.finished.wait_until(lock, lastDue + kCloseDeadline, [] { return shared.writerDone; }))
        pthread_join(writer, nullptr);
    else pthread_detach(writer);
    writerStarted = false;
}

#else  // built without ALSA: a silent speaker

void SetSpeakerFrequency(unsigned, SpeakerClock::time_point) {}
void CloseSpeaker() {}

#endif
