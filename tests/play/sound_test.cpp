// The tone primitive and the two jingles, note by note on the virtual clock.
#include <gtest/gtest.h>

#include <vector>

#include "console/console.h"
#include "play/sound.h"
#include "play/sound_switch.h"
#include "support/scripted_host.h"

namespace {

struct Note {
    unsigned hz;
    long long startMs, lengthMs;
};

void ExpectTones(const ScriptedHost& host, const std::vector<Note>& notes) {
    std::vector<ToneSpan> tones = host.Tones();
    ASSERT_EQ(tones.size(), notes.size());
    for (std::size_t i = 0; i < notes.size(); ++i) {
        EXPECT_EQ(tones[i].hz, notes[i].hz) << "note " << i + 1;
        EXPECT_EQ(tones[i].startMs, notes[i].startMs) << "note " << i + 1;
        EXPECT_EQ(tones[i].lengthMs, notes[i].lengthMs) << "note " << i + 1;
    }
    ASSERT_FALSE(host.ToneLog().empty());
    EXPECT_EQ(host.ToneLog().back().hz, 0u) << "the speaker is stopped at the end";
}

class Sound : public ::testing::Test {
protected:
    ScriptedHost host;
    void SetUp() override {
        InstallHost(&host);
        soundOn = true;
    }
    void TearDown() override { soundOn = true; }
};

TEST_F(Sound, GainMelody) {
    PlayGainMelody();
    ExpectTones(host, {{262, 0, 400},
                       {392, 400, 160},
                       {349, 560, 160},
                       {330, 720, 160},
                       {349, 880, 160},
                       {330, 1040, 400},
                       {349, 1440, 500}});
    EXPECT_EQ(host.NowMs(), 1940);
}

TEST_F(Sound, LossMelodyWithSilences) {
    PlayLossMelody();
    ExpectTones(host, {{330, 0, 400}, {330, 430, 400}, {330, 860, 400}, {262, 1290, 700}});
    EXPECT_EQ(host.NowMs(), 1990);
}

TEST_F(Sound, MelodiesAreSilentAndTakeNoTimeWhenSwitchedOff) {
    soundOn = false;
    PlayGainMelody();
    PlayLossMelody();
    EXPECT_TRUE(host.ToneLog().empty());
    EXPECT_EQ(host.NowMs(), 0);
    PlayTone(1000, 300);
    ExpectTones(host, {{1000, 0, 300}});
}

// A machine as slow as a real one: every look at the clock takes 1 ms
// (drawing, the host's own work), sleeps wake 3 ms late, and a key read
// takes 250 ms. It keeps the times the console gives each tone change.
class SlowHost : public Host {
public:
    struct Change {
        unsigned hz;
        long long atMs;
    };
    std::vector<Change> changes;

    long long Ms(Clock::time_point t) const {
        return std::chrono::duration_cast<std::chrono::milliseconds>(t - Clock::time_point{}).count();
    }
    void Present(const Screen&) override {}
    DeviceKey ReadKey() override {
        now += std::chrono::milliseconds(250);
        return DeviceKey::Char(U'k');
    }
    bool KeyWaiting() override { return false; }
    void Tone(unsigned hz, Clock::time_point at) override { changes.push_back({hz, Ms(at)}); }
    Clock::time_point Now() override { return now += std::chrono::milliseconds(1); }
    void SleepUntil(Clock::time_point deadline) override {
        if (deadline > now) now = deadline;
        now += std::chrono::milliseconds(3);
    }
    std::uint32_t RandomSeed() override { return 1; }
    [[noreturn]] void Halt(int code) override { throw HaltSignal{code}; }

private:
    Clock::time_point now{};
};

// After a key wait a tone starts where its delay starts counting; from then
// on every change falls on a deadline, so each note keeps its exact length
// however late the machine wakes.
TEST(ToneClock, ChangesAreDatedOnTheGamesOwnTimeline) {
    SlowHost slow;
    InstallHost(&slow);
    ReadKey();
    StartTone(440);
    Delay(100);
    StartTone(880);
    Delay(50);
    StopTone();
    ReadKey();
    const long long secondKeyRead = slow.Ms(slow.Now());
    StartTone(220);
    EXPECT_THROW(Halt(0), HaltSignal);

    ASSERT_EQ(slow.changes.size(), 4u);
    const auto& c = slow.changes;
    EXPECT_GE(c[0].atMs, 250) << "after the key read";
    EXPECT_EQ(c[1].atMs - c[0].atMs, 100) << "the first note keeps its length";
    EXPECT_EQ(c[2].atMs - c[1].atMs, 50) << "and so does the second";
    EXPECT_EQ((std::vector<unsigned>{c[0].hz, c[1].hz, c[2].hz, c[3].hz}), (std::vector<unsigned>{440, 880, 0, 220}));
    EXPECT_GT(c[3].atMs, secondKeyRead) << "a change left before the end is sent at the end, dated then";
}

}  // namespace
