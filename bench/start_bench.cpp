// Start-up: the time from starting the program under a pseudo-terminal of
// 80 x 25 until the title's last word has arrived, beside a tiny ncurses
// program and programs that write the same bytes, all started in turn from
// a launcher of the C library alone, in the same run.
#include <benchmark/benchmark.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "figures.h"
#include "the_game.h"
#include "support/scripted_host.h"
#include "support/temp_dir.h"

namespace {
using SteadyClock = std::chrono::steady_clock;

const std::string& WorkDirectory() {
    static const TempDir folder("tarven-start");
    static const std::string path = folder.Path().empty() ? "/tmp" : folder.Path();
    return path;
}

struct Child {
    pid_t pid = -1;
    int fd = -1;
};

Child Spawn(const char* program, const char* argument) {
    Child child;
    winsize size{25, 80, 0, 0};
    const std::string& directory = WorkDirectory();  // made once, by the parent
    child.pid = forkpty(&child.fd, nullptr, nullptr, &size);
    if (child.pid == 0) {
        setenv("TERM", "xterm-256color", 1);
        setenv("LC_ALL", "C.UTF-8", 1);
        if (chdir(directory.c_str()) != 0) _exit(126);
        execl(program, "tarven", argument, static_cast<char*>(nullptr));
        _exit(127);
    }
    return child;
}

// Reads until `needle` has arrived; false if it does not come within limitMs.
bool ReadUntilContains(int fd, const std::string& needle, std::string& out, int limitMs = 5000) {
    auto limit = SteadyClock::now() + std::chrono::milliseconds(limitMs);
    while (out.find(needle) == std::string::npos) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(limit - SteadyClock::now()).count();
        if (left <= 0) return false;
        pollfd p{fd, POLLIN, 0};
        if (poll(&p, 1, static_cast<int>(left)) <= 0) return false;
        char buffer[8192];
        ssize_t n = read(fd, buffer, sizeof buffer);
        if (n <= 0) return false;
        out.append(buffer, static_cast<std::size_t>(n));
    }
    return true;
}

void Stop(Child& child) {
    kill(child.pid, SIGTERM);
    char buffer[4096];
    for (int i = 0; i < 100; ++i) {
        pollfd p{child.fd, POLLIN, 0};
        if (poll(&p, 1, 10) <= 0 || read(child.fd, buffer, sizeof buffer) <= 0) break;
    }
    waitpid(child.pid, nullptr, 0);
    close(child.fd);
}

// The time from start to `word` on the terminal, of `program`; negative
// if the word does not come. `bytes` gets what arrived until then.
double StartTime(const char* program, const char* argument, const std::string& word, std::string* bytes = nullptr) {
    auto start = SteadyClock::now();
    Child child = Spawn(program, argument);
    std::string out;
    bool seen = ReadUntilContains(child.fd, word, out);
    auto elapsed = SteadyClock::now() - start;
    Stop(child);
    if (!seen) return -1;
    if (bytes != nullptr) *bytes = out;
    return std::chrono::duration<double, std::milli>(elapsed).count();
}

double Median(std::vector<double> times) {
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

// Runs the launcher for one round: `count` starts of each program in turn;
// gives each program's times, empty when a start failed.
std::vector<std::vector<double>> LaunchRound(const std::string& word, int count,
                                             const std::vector<std::pair<const char*, std::string>>& programs) {
    auto quoted = [](const std::string& text) {
        std::string out = "'";
        for (char c : text) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
        return out + "'";
    };
    // Appended piece by piece: GCC 12 warns falsely (-Wrestrict) on "x" + std::string.
    std::string command = "cd ";
    command += quoted(WorkDirectory());
    command += " && ";
    command += quoted(TARVEN_START_LAUNCHER_PATH);
    command += ' ';
    command += quoted(word);
    command += ' ';
    command += std::to_string(count);
    for (const auto& [path, argument] : programs) {
        command += ' ';
        command += quoted(path);
        command += ' ';
        command += quoted(argument);
    }
    std::vector<std::vector<double>> times(programs.size());
    FILE* launcher = popen(command.c_str(), "r");
    if (launcher == nullptr) return {};
    char line[128];
    bool failed = false;
    while (std::fgets(line, sizeof line, launcher) != nullptr) {
        int index = -1;
        double ms = 0;
        if (std::sscanf(line, "%d %lf", &index, &ms) != 2 || index < 0 || index >= static_cast<int>(programs.size()))
            failed = true;
        else times[index].push_back(ms);
    }
    if (pclose(launcher) != 0 || failed) return {};
    for (const std::vector<double>& t : times)
        if (static_cast<int>(t.size()) != count) return {};
    return times;
}

// The game of this build (the shared C++ run-time, as packages build it)
// and as ./play builds it (the run-time linked in), beside programs that
// write the same title bytes (static; with the game's shared libraries
// loaded; reading the terminal's terminfo entry first; setting up ncurses
// first) and beside the least an ncurses program does (initscr, one
// refresh): the part of the start-up no program using ncursesw can leave
// out; that one also with the shared C++ run-time loaded, the part no C++
// program with the shared run-time can leave out.
// Each is started from a launcher of the C library
// alone, all in turn, in rounds of 15 starts each, so that a shared
// machine's changing speed falls on all alike; a figure is the median of a
// round, and the rounds' medians give its median and spread.
void StartToTitle(benchmark::State& state) {
    const std::string word = TitleLastWord();
    const std::string file = WorkDirectory() + "/title.bytes";
    constexpr int kRoundCount = 3, kStartsPerRound = 15;
    enum class Given { kNothing, kTheWord, kTheTitle };  // the argument: the title's last word, or its bytes
    struct Program {
        const char* path;
        const char* what;
        Given given;
    };
    const std::vector<Program> programs = {
        {GameBinary(),
         std::getenv("TARVEN_BINARY") != nullptr ? "the game TARVEN_BINARY names"
                                                 : "the game (shared C++ run-time, as packaged)",
         Given::kNothing},
        {TARVEN_PLAYED_PATH, "the game as ./play builds it (run-time inside)", Given::kNothing},
        {TARVEN_TINY_CURSES_PATH, "a tiny ncurses program: initscr, one refresh", Given::kTheWord},
        {TARVEN_TINY_CURSES_CXX_PATH, "the same, with the shared C++ run-time loaded", Given::kTheWord},
        {TARVEN_STATIC_WRITER_PATH, "a static program writing the title's bytes", Given::kTheTitle},
        {TARVEN_LINKED_WRITER_PATH, "the same, with ncursesw and tinfo loaded", Given::kTheTitle},
        {TARVEN_TERMINFO_WRITER_PATH, "the same, reading terminfo (setupterm) first", Given::kTheTitle},
        {TARVEN_CURSES_WRITER_PATH, "the same, setting up ncurses first", Given::kTheTitle},
    };
    std::vector<std::vector<double>> roundMedians(programs.size());
    for (auto _ : state) {
        std::string bytes;
        if (StartTime(GameBinary(), nullptr, word, &bytes) < 0) {
            state.SkipWithError("the title screen did not appear");
            return;
        }
        std::ofstream(file, std::ios::binary) << bytes;
        std::vector<std::pair<const char*, std::string>> launched;
        for (std::size_t i = 0; i < programs.size(); ++i)
            launched.emplace_back(programs[i].path, programs[i].given == Given::kNothing   ? "-"
                                                    : programs[i].given == Given::kTheWord ? word
                                                                                           : file);
        for (int round = 0; round < kRoundCount; ++round) {
            std::vector<std::vector<double>> times = LaunchRound(word, kStartsPerRound, launched);
            if (times.empty()) {
                state.SkipWithError("a program did not show the title's last word");
                return;
            }
            for (std::size_t i = 0; i < programs.size(); ++i) roundMedians[i].push_back(Median(times[i]));
        }
    }
    auto spread = [](std::vector<double> values) {
        std::sort(values.begin(), values.end());
        char text[64];
        std::snprintf(text, sizeof text, "[%.2f-%.2f]", values.front(), values.back());
        return std::string(text);
    };
    // Each round's ratio of the game to the tiny ncurses program, to the
    // same with the C++ run-time the game loads, and to the static program.
    constexpr std::size_t kGame = 0, kPlayed = 1, kTiny = 2, kTinyWithRuntime = 3, kStatic = 4;
    std::vector<double> overTiny, playedOverTiny, overTinyWithRuntime, overStatic;
    for (int round = 0; round < kRoundCount; ++round) {
        overTiny.push_back(roundMedians[kGame][round] / roundMedians[kTiny][round]);
        playedOverTiny.push_back(roundMedians[kPlayed][round] / roundMedians[kTiny][round]);
        overTinyWithRuntime.push_back(roundMedians[kGame][round] / roundMedians[kTinyWithRuntime][round]);
        overStatic.push_back(roundMedians[kGame][round] / roundMedians[kStatic][round]);
    }
    std::printf(
        "\nStart to the title's last word, TERM=xterm-256color, 80 x 25, from a launcher of the C library\n"
        "alone, every program started in turn; %d rounds of %d starts each: the median of the rounds'\n"
        "medians [their spread]:\n",
        kRoundCount, kStartsPerRound);
    for (std::size_t i = 0; i < programs.size(); ++i) {
        std::printf("  %-46s %6.2f ms %-14s", programs[i].what, Median(roundMedians[i]),
                    spread(roundMedians[i]).c_str());
        for (int round = 0; round < kRoundCount; ++round) std::printf(" %6.2f", roundMedians[i][round]);
        std::printf("\n");
    }
    std::printf("  the game / the tiny ncurses program, by round: median %.2f x %s\n", Median(overTiny),
                spread(overTiny).c_str());
    std::printf("  the game as ./play builds it / the tiny one:   median %.2f x %s\n", Median(playedOverTiny),
                spread(playedOverTiny).c_str());
    std::printf("  the game / the same with the C++ run-time:     median %.2f x %s\n", Median(overTinyWithRuntime),
                spread(overTinyWithRuntime).c_str());
    std::printf("  the game / the static program, by round:       median %.2f x %s\n", Median(overStatic),
                spread(overStatic).c_str());
    state.counters["game_ms"] = Median(roundMedians[kGame]);
    state.counters["played_ms"] = Median(roundMedians[kPlayed]);
    state.counters["tiny_curses_ms"] = Median(roundMedians[kTiny]);
    state.SetLabel("start to title against a tiny ncurses program, goal <= 1.2 x");
    ReportFigure("start to title screen (median of rounds)", Median(roundMedians[kGame]), "ms", 8);
    ReportFigure(std::getenv("TARVEN_BINARY") != nullptr ? "start to title / a tiny ncurses program, TARVEN_BINARY"
                                                         : "start to title / a tiny ncurses program, as packaged",
                 Median(overTiny), "", 1.2);
    ReportFigure("start to title / a tiny ncurses program, ./play's build", Median(playedOverTiny), "", 1.2);
}
}  // namespace

BENCHMARK(StartToTitle)->Unit(benchmark::kMillisecond)->Iterations(1);
