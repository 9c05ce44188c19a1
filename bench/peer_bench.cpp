// The game beside the roguelike peer: the table of both programs' figures,
// and the game's CPU per echoed key judged against the peer's on each
// terminal type.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <vector>
#include <string>

#include "figures.h"
#include "peer_roguelike.h"

namespace {
// The figure the goal was set from, on another machine, for when no peer
// can be measured here.
constexpr double kSetGoalUs = 102;

// The text is cut at 31 characters; 12.34 with one decimal and "us" gives "12.3 us".
std::string Cell(double value, int decimals, const char* unit) {
    char cell[32];
    std::snprintf(cell, sizeof cell, "%.*f %s", decimals, value, unit);
    return cell;
}

void PrintRow(const char* what, const std::string& game, const std::string& peer, const std::string& namePrompt,
              const std::string& bareEcho = "") {
    std::printf("  %-28s %14s %14s %14s %14s\n", what, game.c_str(), peer.c_str(), namePrompt.c_str(),
                bareEcho.c_str());
}

double MedianOf(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? -1 : values[values.size() / 2];
}

// The table is printed before `ok` is tested, so the figures of an unfinished measurement still
// appear, and the benchmark is then marked as failed.
void BesideThePeer(benchmark::State& state) {
    for (auto _ : state) PrintSideBySide(MeasuredSideBySide());
    const SideBySide& f = MeasuredSideBySide();
    if (!f.ok) state.SkipWithError("a step of the side-by-side did not finish");
}

// Each round's CPU per echoed key of the game, of the peer in a game and of
// the bare echo (the keys typed to them in turn), and the game's over the
// peer's in each round: its median and spread. Then what each costs above
// the floor, the bare echo of the same round.
void PrintRounds(const SideBySide& f) {
    std::printf("  the rounds, in the order taken (CPU per echoed key):\n");
    PrintRow("round", "the game", "the peer", "bare echo", "game / peer");
    std::vector<double> ratios, gameAbove, peerAbove;
    for (std::size_t i = 0; i < f.game.roundsUs.size() && i < f.peer.roundsUs.size(); ++i) {
        double ratio = f.game.roundsUs[i] / f.peer.roundsUs[i];
        ratios.push_back(ratio);
        std::string floor;
        if (i < f.bareEcho.roundsUs.size()) {
            floor = Cell(f.bareEcho.roundsUs[i], 1, "us");
            gameAbove.push_back(f.game.roundsUs[i] - f.bareEcho.roundsUs[i]);
            peerAbove.push_back(f.peer.roundsUs[i] - f.bareEcho.roundsUs[i]);
        }
        PrintRow(std::to_string(i + 1).c_str(), Cell(f.game.roundsUs[i], 1, "us"), Cell(f.peer.roundsUs[i], 1, "us"),
                 floor, Cell(ratio, 2, "x"));
    }
    if (ratios.empty()) return;
    std::sort(ratios.begin(), ratios.end());
    int above = static_cast<int>(std::count_if(ratios.begin(), ratios.end(), [](double r) { return r > 1; }));
    std::printf("  game / peer: median %.2f x [%.2f-%.2f], the game above the peer in %d of %zu rounds\n",
                ratios[ratios.size() / 2], ratios.front(), ratios.back(), above, ratios.size());
    if (gameAbove.empty()) return;
    std::printf("  above the bare echo of the same round (median): the game %.1f us, the peer %.1f us\n",
                MedianOf(gameAbove), MedianOf(peerAbove));
}

// The game's CPU per echoed key on each terminal type, from the same rounds.
void PrintByTerm(const SideBySide& f) {
    std::printf("  the game's CPU per echoed key, in the same rounds, by terminal type:\n");
    for (const auto& [term, us] : f.gameCpuPerKeyByTerm) PrintRow(term.c_str(), Cell(us, 1, "us"), "", "");
    if (f.bareEcho.cpuPerKeyUs >= 0)
        std::printf("  the bare echo (the floor) in the same rounds: %.1f us\n", f.bareEcho.cpuPerKeyUs);
}
}  // namespace

void PrintSideBySide(const SideBySide& f) {
    if (!f.peerInstalled) {
        std::printf(
            "\nThe peer is not installed (bench/install-peer.sh installs it): the CPU per echoed key\n"
            "is judged against the %.0f us the goal was set from. The game at its command line,\n"
            "80 x 25, rounds of %d keys, \"a\" and delete, each waited for until echoed, typed in\n"
            "turn to it and the bare echo, the median of %d rounds:\n",
            kSetGoalUs, kKeysPerRound, kRounds);
        PrintByTerm(f);
        return;
    }
    std::printf(
        "\nThe game beside a roguelike, %s%s: TERM=%s, 80 x 25; rounds of %d keys,\n"
        "\"a\" and delete, each waited for until echoed, typed to the programs in turn, the median\n"
        "of %d rounds;\n"
        "start-up the median of %d starts\n",
        f.peerName.c_str(), f.ok ? "" : " (a step did not finish)", kPeerTerm, kKeysPerRound, kRounds, kStarts);
    PrintRow("", "the game", "the peer", "the peer", "bare echo");
    PrintRow("", "command line", "in a game, #", "name prompt", "(the floor)");
    auto bytes = [](std::size_t value) { return Cell(static_cast<double>(value), 0, "B"); };
    PrintRow("echo of a key", bytes(f.game.keyEchoBytes), bytes(f.peer.keyEchoBytes),
             bytes(f.peerNamePrompt.keyEchoBytes), bytes(f.bareEcho.keyEchoBytes));
    PrintRow("echo of a delete", bytes(f.game.deleteEchoBytes), bytes(f.peer.deleteEchoBytes),
             bytes(f.peerNamePrompt.deleteEchoBytes), bytes(f.bareEcho.deleteEchoBytes));
    PrintRow("CPU per echoed key", Cell(f.game.cpuPerKeyUs, 1, "us"), Cell(f.peer.cpuPerKeyUs, 1, "us"),
             Cell(f.peerNamePrompt.cpuPerKeyUs, 1, "us"), Cell(f.bareEcho.cpuPerKeyUs, 1, "us"));
    PrintRow("start to its first screen", Cell(f.game.startMs, 1, "ms"), Cell(f.peer.startMs, 1, "ms"),
             Cell(f.peerNamePrompt.startMs, 1, "ms"), Cell(f.bareEcho.startMs, 1, "ms"));
    PrintRounds(f);
    PrintByTerm(f);
}

void ReportCpuPerEchoedKey(const std::string& term, double cpuPerKeyUs) {
    const SideBySide& f = MeasuredSideBySide();
    if (f.peerInstalled && f.ok) {
        ReportFigure(term + ": CPU per echoed key, goal the peer's", cpuPerKeyUs, "us", f.peer.cpuPerKeyUs);
    } else {
        ReportFigure(term + ": CPU per echoed key, goal the set 102 us", cpuPerKeyUs, "us", kSetGoalUs);
    }
}

// One iteration, because each pass of the loop prints the whole table.
BENCHMARK(BesideThePeer)->Unit(benchmark::kSecond)->Iterations(1);
