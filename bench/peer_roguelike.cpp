// The game and a roguelike peer measured side by side: the peer's own
// playground, its two prompts that echo, the echo's bytes, the CPU per echoed
// key and the start-up, the same code measuring both programs.
#include "peer_roguelike.h"
#include "the_game.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "support/scripted_host.h"
#include "support/temp_dir.h"
#include "terminal_session.h"

namespace {
using SteadyClock = std::chrono::steady_clock;
using Environment = std::vector<std::pair<std::string, std::string>>;

// Debian's roguelike (the nethack-console package): the command players
// type, and the folder its data files are read from.
const char* const kPeerCommand = "/usr/games/nethack";
const char* const kPeerData = "/usr/lib/games/nethack";

bool PeerInstalled() {
    std::error_code error;
    return access(kPeerCommand, X_OK) == 0 && std::filesystem::exists(std::string(kPeerData) + "/nhdat", error);
}

std::string Text(const Step& step) {
    std::string all;
    for (const std::string& burst : step.bursts) all += burst;
    return all;
}

// A folder of the peer's own, removed with everything in it: its home
// (empty, so that the peer reads the options file Debian installs, as a new
// player's does) and a fresh playground (the data files linked from the
// package, the score files empty, its locks and saves written there), so
// that no file of the player or of the system's playground is touched.
class PeerPlace {
public:
    PeerPlace() {
        if (folder.Path().empty()) return;
        namespace fs = std::filesystem;
        std::error_code error;
        const fs::path root(folder.Path());
        fs::create_directories(root / "home", error);
        fs::create_directories(root / "playground" / "save", error);
        for (const char* data : {"nhdat", "symbols", "license"})
            fs::create_symlink(fs::path(kPeerData) / data, root / "playground" / data, error);
        for (const char* empty : {"record", "perm", "logfile", "xlogfile"})
            std::ofstream(root / "playground" / empty).flush();
        ok = fs::exists(root / "playground" / "nhdat", error) && fs::is_directory(root / "home", error);
    }

    // Started by a generic user name it asks for a name; with `name` it
    // starts a game at once.
    bool Start(TerminalSession& session, const std::string& name = "") const {
        if (!ok) return false;
        const std::string root = folder.Path();
        std::vector<std::string> args{"-d", root + "/playground"};
        if (!name.empty()) args.insert(args.end(), {"-u", name});
        Environment environment{{"HOME", root + "/home"}, {"USER", "player"}, {"LOGNAME", "player"}};
        return session.Start(kPeerCommand, kPeerTerm, root, args, environment);
    }

private:
    TempDir folder{"tarven-peer"};
    bool ok = false;
};

// One program's way to a prompt that echoes: how it starts in a session, the
// text whose arrival shows its first screen waiting for a key, and the keys
// from there to the prompt.
struct Program {
    std::function<bool(TerminalSession&)> start;
    std::string firstScreen;                         // start-up ends when this has arrived
    std::function<bool(TerminalSession&)> toPrompt;  // from there to where keys echo
};

// The median time from the start to the first screen's text, in ms.
double StartMs(const Program& program) {
    std::vector<double> times;
    for (int i = 0; i < kStarts; ++i) {
        TerminalSession session;
        auto start = SteadyClock::now();
        if (!program.start(session) || !session.Play("start", "", 0, program.firstScreen, 5000)) return -1;
        times.push_back(std::chrono::duration<double, std::milli>(SteadyClock::now() - start).count());
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

// One round: "a" and delete typed to each program in turn, each key waited
// for until echoed, so that every program's keys of the round meet the
// machine at the same moments; each program's CPU per key in us, or an
// empty list when a key was not echoed.
std::vector<double> CpuRoundUs(const std::vector<std::unique_ptr<TerminalSession>>& sessions) {
    std::vector<long long> before;
    for (const auto& session : sessions) before.push_back(session->CpuNanoseconds());
    for (int i = 0; i < kKeysPerRound / 2; ++i)
        for (const auto& session : sessions)
            if (!session->Echo("a") || !session->Echo("\x7f")) return {};
    std::vector<double> us;
    for (std::size_t i = 0; i < sessions.size(); ++i) {
        long long after = sessions[i]->CpuNanoseconds();
        if (before[i] < 0 || after < 0) return {};
        us.push_back(static_cast<double>(after - before[i]) / kKeysPerRound / 1000.0);
    }
    return us;
}

double Median(std::vector<double> values) {
    if (values.empty()) return -1;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// The programs at their prompts at the same time, each round's keys typed
// to them in turn, so that each program's rounds see the machine as the
// others' do.
bool MeasureEchoes(const std::vector<const Program*>& programs, std::vector<EchoFigures*> figures) {
    std::vector<std::unique_ptr<TerminalSession>> sessions;
    bool ok = true;
    for (std::size_t i = 0; i < programs.size(); ++i) {
        sessions.push_back(std::make_unique<TerminalSession>());
        TerminalSession& session = *sessions.back();
        if (!programs[i]->start(session) || !session.Play("start", "", 300, programs[i]->firstScreen) ||
            !programs[i]->toPrompt(session) || !session.Play("key", "a", 300) || !session.Play("delete", "\x7f", 300)) {
            ok = false;
            continue;
        }
        const std::vector<Step>& steps = session.Steps();
        figures[i]->keyEchoBytes = Text(steps[steps.size() - 2]).size();
        figures[i]->deleteEchoBytes = Text(steps.back()).size();
    }
    if (!ok) return false;
    std::vector<std::vector<double>> rounds(programs.size());
    for (int round = 0; round < kRounds; ++round) {
        std::vector<double> us = CpuRoundUs(sessions);
        if (us.size() != programs.size()) return false;
        for (std::size_t i = 0; i < programs.size(); ++i) rounds[i].push_back(us[i]);
    }
    for (std::size_t i = 0; i < programs.size(); ++i) {
        figures[i]->roundsUs = rounds[i];
        figures[i]->cpuPerKeyUs = Median(rounds[i]);
    }
    return true;
}

bool PeerToMap(TerminalSession& s) {
    bool map = false;
    for (int i = 0; i < 12; ++i) {
        const std::string text = Text(s.Steps().back());
        map = map || text.find("Dlvl:") != std::string::npos;
        bool more = text.find("--More--") != std::string::npos;
        bool question = text.find("[yn") != std::string::npos;
        if (map && !more && !question) return true;
        if (!s.Play(more ? "more" : question ? "yes" : "wait", more ? " " : question ? "y" : "", 300)) return false;
    }
    return false;
}

// "NetHack 3.6.6" from the copyright lines of its first screen.
std::string PeerName(const PeerPlace& place) {
    TerminalSession session;
    if (!place.Start(session) || !session.Play("start", "", 200, "Who are you?")) return "the peer";
    std::string text = Text(session.Steps().back());
    std::size_t at = text.find("Version ");
    if (at == std::string::npos) return "NetHack";
    std::size_t end = text.find_first_of(" \r\n\x1b", at + 8);
    return "NetHack " + text.substr(at + 8, end == std::string::npos ? std::string::npos : end - at - 8);
}

SideBySide Measure() {
    SideBySide figures;
    figures.peerInstalled = PeerInstalled();
    TempDir gameFolder("tarven-peer-game");
    const std::string title = TitleLastWord();
    // The game on every terminal type, each its own program in the rounds.
    const std::vector<std::string> terms = KnownTerms();
    std::vector<Program> games;
    for (const std::string& term : terms)
        games.push_back(Program{[&gameFolder, term](TerminalSession& s) {
                                    return s.Start(GameBinary(), term, gameFolder.Path(), {"/bz"}, {});
                                },
                                title, [](TerminalSession& s) { return s.Play("room", " ", 800, "=>"); }});
    std::vector<EchoFigures> gameFigures(games.size());
    std::size_t peerTerm = games.size();
    for (std::size_t i = 0; i < games.size(); ++i)
        if (terms[i] == kPeerTerm) peerTerm = i;
    bool started = peerTerm < games.size();
    if (started) {
        gameFigures[peerTerm].startMs = StartMs(games[peerTerm]);
        started = gameFigures[peerTerm].startMs >= 0;
    }
    // Each start of the peer in a place of its own, so that no lock of an
    // earlier run stays in its way.
    std::vector<std::unique_ptr<PeerPlace>> places;
    auto place = [&places]() -> const PeerPlace& {
        places.push_back(std::make_unique<PeerPlace>());
        return *places.back();
    };
    // With its own options the peer asks whether to pick a character for
    // the player, then whether that one is right; then its story and its
    // welcome may each wait for a key (--More--) before the map. Its first
    // screen is read as it comes: each question answered yes, each --More--
    // passed, until the map's status line shows with nothing waiting; then
    // "#" opens the prompt for a command's name.
    Program inGame{[&](TerminalSession& s) { return place().Start(s, "bench"); }, "[ynaq]",
                   [](TerminalSession& s) { return PeerToMap(s) && s.Play("prompt", "#", 300, "# "); }};
    Program namePrompt{[&](TerminalSession& s) { return place().Start(s); }, "Who are you?",
                       [](TerminalSession&) { return true; }};
    // The floor.
    Program bareEcho{[&gameFolder](TerminalSession& s) {
                         return s.Start(TARVEN_BARE_ECHO_PATH, kPeerTerm, gameFolder.Path(), {}, {});
                     },
                     "ready", [](TerminalSession&) { return true; }};
    figures.bareEcho.startMs = StartMs(bareEcho);
    started = started && figures.bareEcho.startMs >= 0;
    // The programs in the order they take each key: the game on the peer's
    // terminal type, the peer and the floor one after the other, then the
    // rest.
    std::vector<const Program*> programs;
    std::vector<EchoFigures*> measured;
    auto add = [&](const Program& program, EchoFigures& its) {
        programs.push_back(&program);
        measured.push_back(&its);
    };
    if (started) add(games[peerTerm], gameFigures[peerTerm]);
    if (figures.peerInstalled) {
        figures.peerName = PeerName(place());
        figures.peer.startMs = StartMs(inGame);
        figures.peerNamePrompt.startMs = StartMs(namePrompt);
        started = started && figures.peer.startMs >= 0 && figures.peerNamePrompt.startMs >= 0;
        add(inGame, figures.peer);
    }
    add(bareEcho, figures.bareEcho);
    if (figures.peerInstalled) add(namePrompt, figures.peerNamePrompt);
    for (std::size_t i = 0; i < games.size(); ++i)
        if (i != peerTerm) add(games[i], gameFigures[i]);
    figures.ok = started && MeasureEchoes(programs, measured);
    if (peerTerm < games.size()) figures.game = gameFigures[peerTerm];
    for (std::size_t i = 0; i < games.size(); ++i)
        figures.gameCpuPerKeyByTerm.emplace_back(terms[i], gameFigures[i].cpuPerKeyUs);
    return figures;
}

}  // namespace

const SideBySide& MeasuredSideBySide() {
    static const SideBySide figures = Measure();
    return figures;
}

double GameCpuPerKeyUs(const std::string& term) {
    for (const auto& [measuredTerm, us] : MeasuredSideBySide().gameCpuPerKeyByTerm)
        if (measuredTerm == term) return us;
    return -1;
}
