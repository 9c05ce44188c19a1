// The whole game, title to final tally, played on the scripted host: the
// real game code with the virtual clock, so the figure is the game's own
// work (screen, editor, world, the finale's chat and tones), not its pauses.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "support/scripted_host.h"
#include "support/winning_game.h"

namespace {
void Script(ScriptedHost& host) {
    host.Key(' ');  // past the title
    for (const std::string& command : kWinningCommands) host.Command(command);
    host.Key(' ');  // the key that shuts the node down
    host.Command("tarven").Command("Pera");
}

void WholeGame(benchmark::State& state) {
    long long virtualMs = 0;
    std::size_t tones = 0;
    for (auto _ : state) {
        ScriptedHost host;
        Script(host);
        GameResult result = RunGame(host);
        if (!result.halted || result.exitCode != 0 || host.KeysLeft() != 0) {
            state.SkipWithError("the won game did not end with code 0");
            return;
        }
        virtualMs = host.NowMs();
        tones = host.ToneLog().size();
        benchmark::DoNotOptimize(host.LastPresented());
    }
    state.counters["game_s"] = static_cast<double>(virtualMs) / 1000.0;  // on the virtual clock
    state.counters["tone_events"] = static_cast<double>(tones);
    state.SetLabel("whole game on scripted host, goal < 20 ms");
}
}  // namespace

BENCHMARK(WholeGame)->Unit(benchmark::kMillisecond)->MinTime(1.0);
