// A whole won game through the real turn cycle: from the title screen down
// to the server room, the node examined, and the finale to its last line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/console.h"
#include "support/recording_host.h"
#include "support/winning_game.h"

namespace {

TEST(FullGame, EndsWithTheFullTallyHappyEndAndExitCodeZero) {
    for (bool melodies : {true, false}) {
        SCOPED_TRACE(melodies ? "melodies on" : "/bz");
        RecordingHost host;
        host.Key(' ');  // the title screen
        for (const std::string& command : kWinningCommands) host.Command(command);
        // Typed during the chat: the first key shuts the node down, the rest
        // wait for the prompt.
        host.Key(' ').Command("DiR").Command("tarven").Command("Pera");
        const GameResult result =
            RunGame(host, melodies ? std::vector<std::string>{} : std::vector<std::string>{"/bz"});
        ASSERT_TRUE(result.halted);
        EXPECT_EQ(result.exitCode, 0);
        EXPECT_EQ(host.KeysLeft(), 0u);

        const Screen& screen = CurrentScreen();
        const int tally = RowOf(screen, "          Na kraju partije imao si 80 od mogucih 80.");
        ASSERT_GT(tally, 0);
        EXPECT_EQ(RowTextTrimmed(screen, tally + 1), "Igru si zavrsio za 23 od potrebnih 23 za osvajanje svih poena.");
        EXPECT_EQ(RowTextTrimmed(screen, tally + 3), "                           HAPPY END");
        EXPECT_GT(RowOf(screen, "Users who tarven Pera:"), 0);
        EXPECT_GT(RowOf(screen, "   12728432 bytes free"), 0);

        // The sweep came with the shutdown key whatever the switch says, and
        // the three melodies of the ending only with the switch on.
        const std::size_t keysBefore = KeyCount(kWinningCommands);
        ASSERT_GT(host.keyReadTimesMs.size(), keysBefore);
        const long long shutdownAt = host.keyReadTimesMs[keysBefore];
        std::size_t sweep = 0, after = 0;
        for (const ToneSpan& t : host.Tones()) {
            if (t.startMs < shutdownAt) continue;
            if (t.startMs < shutdownAt + 2020) {
                EXPECT_EQ(t.hz, 400 + static_cast<unsigned>((t.startMs - shutdownAt) / 20));
                ++sweep;
            } else {
                ++after;
            }
        }
        EXPECT_EQ(sweep, 101u);
        EXPECT_EQ(after, melodies ? 21u : 0u);
    }
}

}  // namespace
