// The tone primitive and the two jingles, note by note on the virtual clock.
#include <gtest/gtest.h>

#include <vector>

#include "console/console.h"
#include "console/sound.h"
#include "console/sound_switch.h"
#include "support/scripted_host.h"

namespace {

// Checks the pitch, start and length of every note against a scripted host. The fixture installs a
// new host with sound switched on, a test plays, and ExpectTones compares the recorded spans with
// the expected list in order. Times are virtual milliseconds from zero, so a silence shows as a
// gap between notes.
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
    ExpectTones(host, {{262, 0, 400}, {392, 400, 160}, {349, 560, 160}, {330, 720, 160},
                       {349, 880, 160}, {330, 1040, 400}, {349, 1440, 500}});
    EXPECT_EQ(host.NowMs(), 1940);
}

TEST_F(Sound, LossMelodyWithSilences) {
    PlayLossMelody();
    // Each of the first three notes is followed by 30 ms of silence: 400 + 30 = 430, up to 1290,
    // and 1290 + 700 gives the 1990 below.
    ExpectTones(host, {{330, 0, 400}, {330, 430, 400}, {330, 860, 400}, {262, 1290, 700}});
    EXPECT_EQ(host.NowMs(), 1990);
}

TEST_F(Sound, MelodiesAreSilentAndTakeNoTimeWhenSwitchedOff) {
    soundOn = false;
    PlayGainMelody();
    PlayLossMelody();
    EXPECT_TRUE(host.ToneLog().empty());
    EXPECT_EQ(host.NowMs(), 0);
    // PlayTone does not consult the switch; starting at 0 confirms that the muted melodies left
    // the clock alone.
    PlayTone(1000, 300);
    ExpectTones(host, {{1000, 0, 300}});
}

}  // namespace
