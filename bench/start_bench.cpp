// Start-up: the median time from starting the program under a pseudo-
// terminal of 80 x 25 until the title's last word has arrived, beside a
// static program that writes the same bytes in one write, in the same run.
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

// The game against a static program writing what the game wrote up to the
// title's last word, in the same run, and against the same program with the
// game's shared libraries loaded, with the terminal's terminfo entry read,
// and with ncurses set up: the part of the start-up no program using
// ncursesw can leave out. The programs start in
// turn, so that a shared machine's changing speed falls on all alike.
void StartToTitle(benchmark::State& state) {
    const std::string word = TitleLastWord();
    const std::string file = WorkDirectory() + "/title.bytes";
    struct Program {
        const char* path;
        const char* what;
        std::vector<double> times;
    };
    std::vector<Program> programs = {
        {GameBinary(), "the game", {}},
        {TARVEN_STATIC_WRITER_PATH, "a static program writing the same bytes", {}},
        {TARVEN_LINKED_WRITER_PATH, "the same, with ncursesw and tinfo loaded", {}},
        {TARVEN_TERMINFO_WRITER_PATH, "the same, reading terminfo (setupterm) first", {}},
        {TARVEN_CURSES_WRITER_PATH, "the same, setting up ncurses first", {}},
    };
    for (auto _ : state) {
        std::string bytes;
        if (StartTime(GameBinary(), nullptr, word, &bytes) < 0) {
            state.SkipWithError("the title screen did not appear");
            return;
        }
        std::ofstream(file, std::ios::binary) << bytes;
        for (int i = 0; i < 15; ++i) {
            for (Program& program : programs) {
                bool game = &program == &programs[0];
                double ms = StartTime(program.path, game ? nullptr : file.c_str(), word);
                if (ms <= 0) {
                    state.SkipWithError(game ? "the title screen did not appear"
                                             : "a writing program did not write the title");
                    return;
                }
                program.times.push_back(ms);
            }
        }
    }
    const double game = Median(programs[0].times), written = Median(programs[1].times);
    state.counters["game_ms"] = game;
    state.counters["static_ms"] = written;
    state.SetLabel("start to title against a static program writing the same bytes, goal <= 1.3 x");
    std::printf("\nStart to the title's last word, TERM=xterm-256color, 80 x 25, the median of 15 starts each:\n");
    for (const Program& program : programs) {
        double ms = Median(program.times);
        std::printf("  %-44s %6.2f ms  %5.2f x the static program\n", program.what, ms, ms / written);
    }
    ReportFigure("start to title screen (median)", game, "ms", 8);
    ReportFigure("start to title / a static program writing it", game / written, "", 1.3);
}
}  // namespace

BENCHMARK(StartToTitle)->Unit(benchmark::kMillisecond)->Iterations(1);
