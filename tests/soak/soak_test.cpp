// A long run of random keys through whole games on the scripted host, with
// the play-state checks of turn_checks.h at every empty input line. Games
// follow one another until they have taken TARVEN_SOAK_KEYS keys (default one
// million); TARVEN_SOAK_SEED picks the keys, so a failure replays exactly.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "console/console.h"
#include "shell/verbs.h"
#include "soak/sandbox.h"
#include "soak/turn_checks.h"
#include "support/winning_game.h"
#include "world/objects.h"

namespace {

long long FromEnvironment(const char* name, long long fallback) {
    const char* text = std::getenv(name);
    if (text == nullptr || *text == '\0') return fallback;
    return std::strtoll(text, nullptr, 10);
}

// A prefix of the won game's commands brings a game into the middle or the
// end of the puzzle before the random keys take over.
constexpr std::uint8_t kGameScanCodes[] = {59, 60, 61, 62, 63, 64, 65, 66, 67, 68,
                                           72, 73, 75, 77, 80, 81, 71, 79, 82, 83};

// Keys drawn at random, most of them pieces of the game's own words so that
// commands are often understood, the rest any key at all.
class KeyMaker {
public:
    explicit KeyMaker(std::uint64_t seed) : state(seed * 2 + 1) {}

    std::uint64_t Next() {  // xorshift64*: the same stream on every platform
        state ^= state >> 12;
        state ^= state << 25;
        state ^= state >> 27;
        return state * 2685821657736338717ULL;
    }
    int Below(int n) { return static_cast<int>(Next() % static_cast<std::uint64_t>(n)); }

    // Adds `budget` keys to the host's script.
    void Feed(ScriptedHost& host, long long budget) {
        long long fed = 0;
        auto put = [&](std::uint8_t key) {
            if (fed < budget) host.Key(key), ++fed;
        };
        auto putText = [&](std::string_view text, bool lower) {
            for (char c : text) {
                const bool letter = c >= 'A' && c <= 'Z';
                put(static_cast<std::uint8_t>(lower && letter ? c - 'A' + 'a' : c));
            }
        };
        while (fed < budget) {
            const int pick = Below(100);
            if (pick < 22) {
                const int verb = 1 + Below(kVerbCount);
                putText(verbTable[verb].View(), Below(2) == 0);
                put(' ');
            } else if (pick < 38) {
                const int noun = 1 + Below(kNounCount);
                putText(nounTable[noun].View(), Below(2) == 0);
            } else if (pick < 56) {
                put(13);
            } else if (pick < 61) {
                put(9);
            } else if (pick < 65) {
                put(8);
            } else if (pick < 67) {
                put(27);
            } else if (pick < 71) {
                put(' ');
            } else if (pick < 75) {
                put(static_cast<std::uint8_t>("DdNnOo"[Below(6)]));
            } else if (pick < 85) {
                put(static_cast<std::uint8_t>(1 + Below(255)));
            } else if (pick < 97) {
                // F10 quits; drawn as often as the others, it would end most
                // games within a few hundred keys.
                std::uint8_t scanCode = kGameScanCodes[Below(sizeof kGameScanCodes)];
                if (scanCode == ScanCode::F10 && Below(8) != 0) scanCode = ScanCode::F1;
                if (fed < budget) host.Extended(scanCode), ++fed;
            } else {
                if (fed < budget) host.Extended(static_cast<std::uint8_t>(Below(256))), ++fed;
            }
        }
    }

private:
    std::uint64_t state;
};

struct SoakTally {
    long long keys = 0;
    long long inputLines = 0;
    int games = 0;
    int halted = 0;
    int finales = 0;
    int highestScore = 0;
};

bool ScreenShows(const Screen& screen, const std::string& text) {
    for (int row = 1; row <= Screen::kRows; ++row)
        if (RowText(screen, row).find(text) != std::string::npos) return true;
    return false;
}

TEST(Soak, RandomKeysThroughWholeGamesKeepThePlayStateSound) {
    const long long total = FromEnvironment("TARVEN_SOAK_KEYS", 1000000);
    const auto seed = static_cast<std::uint64_t>(FromEnvironment("TARVEN_SOAK_SEED", 1992));
    ASSERT_GT(total, 0);
    Sandbox sandbox;
    sandbox.Enter();
    KeyMaker maker(seed);
    SoakTally tally;

    while (tally.keys < total) {
        CheckedHost host;
        host.seed = static_cast<std::uint32_t>(maker.Next());
        const long long keysBefore = tally.keys;
        const int prefix = maker.Below(2) == 0 ? 0 : 1 + maker.Below(static_cast<int>(kWinningCommands.size()));
        const bool finale = prefix == static_cast<int>(kWinningCommands.size());

        // The script of this game: the title key, a prefix of the won game,
        // then random keys; a game that reached the finale gets the keys
        // that finish it after a shorter run of random ones.
        host.Key(' ');
        for (int i = 0; i < prefix; ++i) host.Command(kWinningCommands[i]);
        maker.Feed(host, finale ? 1 + maker.Below(2000) : 200 + maker.Below(30000));
        if (finale) host.Enter().Command("tarven").Command("pera");
        const long long fed = static_cast<long long>(host.KeysLeft());

        GameResult result;
        try {
            result = RunGame(host);
        } catch (const InvariantBroken&) {
            // The games do not depend on TARVEN_SOAK_KEYS, so the seed alone
            // replays this one.
            FAIL() << "game " << tally.games + 1 << " (TARVEN_SOAK_SEED=" << seed << ", after " << keysBefore
                   << " keys of earlier games): " << host.failure();
        }
        ++tally.games;
        tally.keys += fed - static_cast<long long>(host.KeysLeft());  // the keys the game took
        tally.inputLines += host.InputLinesChecked();
        if (host.HighestScore() > tally.highestScore) tally.highestScore = host.HighestScore();
        if (result.halted) {
            ++tally.halted;
            ASSERT_EQ(result.exitCode, 0) << "game " << tally.games;
            if (ScreenShows(CurrentScreen(), "HAPPY END")) ++tally.finales;
        }
        if (sandbox.Touched()) sandbox.Clear();
    }

    std::printf(
        "soak: %lld keys, %d games (%d halted, %d through the finale), %lld input lines checked, "
        "highest score %d\n",
        tally.keys, tally.games, tally.halted, tally.finales, tally.inputLines, tally.highestScore);
    // The run must have played, not stalled: most commands are a handful of
    // keys, and games are ended by the quit key often enough.
    EXPECT_GT(tally.inputLines, total / 50);
    if (total >= 100000) {
        EXPECT_GT(tally.halted, 0);
        EXPECT_GT(tally.finales, 0);
        EXPECT_GE(tally.highestScore, 72);
    }
}

}  // namespace
