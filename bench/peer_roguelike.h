// A roguelike from Debian's packages measured beside the game in the same
// run, the same way: both under a pseudo-terminal of 80 x 25 with
// TERM=xterm-256color (and the game on each terminal type as well), the
// same keys typed one at a time at a prompt that echoes them, each waited
// for until echoed, and the CPU they cost read from /proc. The peer
// (bench/install-peer.sh installs it) runs with its own home and playground
// in a temporary folder; when it is not installed the CPU per echoed key is
// judged against the figure the goal was set from. A C program that only
// echoes (bench/bare_echo/) is measured in the same rounds: the floor, what
// the pseudo-terminal, the reads and the writes cost any program.
#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

// How the side-by-side figures are taken.
constexpr const char* kPeerTerm = "xterm-256color";
constexpr int kKeysPerRound = 1000;  // "a" and delete in turn
constexpr int kRounds = 11;          // each program taking the keys in turn; the median counts
constexpr int kStarts = 5;           // starts of each; the median counts

// One program's figures; -1 or 0 where not measured.
struct EchoFigures {
    std::size_t keyEchoBytes = 0;     // what typing "a" sends back
    std::size_t deleteEchoBytes = 0;  // what deleting it sends back
    double cpuPerKeyUs = -1;          // the median of the rounds of keys
    std::vector<double> roundsUs;     // each round's CPU per key, in the order taken
    double startMs = -1;              // start to its first screen that waits for a key (median)
};

struct SideBySide {
    bool peerInstalled = false;
    bool ok = false;       // every measurement finished
    std::string peerName;  // as the peer names itself on its first screen
    EchoFigures game;      // at its command line, on kPeerTerm
    // The game's CPU per echoed key on each terminal type, in the same rounds.
    std::vector<std::pair<std::string, double>> gameCpuPerKeyByTerm;
    EchoFigures peer;            // at its extended-command prompt, in a game
    EchoFigures peerNamePrompt;  // at its name prompt, before a game
    EchoFigures bareEcho;        // the floor: a program that only echoes
};

// Measured once, at the first call; later calls give the same figures.
const SideBySide& MeasuredSideBySide();

// Prints the figures as a table, the game's beside the peer's; or, without
// the peer, one line that says so.
void PrintSideBySide(const SideBySide& figures);

// The game's CPU per echoed key on `term`, from the rounds beside the peer
// (measured without the peer too); -1 when it was not measured.
double GameCpuPerKeyUs(const std::string& term);

// Reports `term`'s CPU per echoed key against the peer's measured figure as
// the goal (or, without the peer, the figure the goal was set from).
void ReportCpuPerEchoedKey(const std::string& term, double cpuPerKeyUs);
