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
// title's last word, in the same run: the two start in turn, so that a
// shared machine's changing speed falls on both alike.
void StartToTitle(benchmark::State& state) {
    const std::string word = TitleLastWord();
    const std::string file = WorkDirectory() + "/title.bytes";
    double game = -1, written = -1;
    for (auto _ : state) {
        std::string bytes;
        if (StartTime(GameBinary(), nullptr, word, &bytes) < 0) {
            state.SkipWithError("the title screen did not appear");
            return;
        }
        std::ofstream(file, std::ios::binary) << bytes;
        std::vector<double> games, writes;
        for (int i = 0; i < 15; ++i) {
            games.push_back(StartTime(GameBinary(), nullptr, word));
            writes.push_back(StartTime(TARVEN_STATIC_WRITER_PATH, file.c_str(), word));
            if (games.back() < 0 || writes.back() <= 0) {
                state.SkipWithError(games.back() < 0 ? "the title screen did not appear"
                                                     : "the static program did not write the title");
                return;
            }
        }
        game = Median(games);
        written = Median(writes);
    }
    state.counters["game_ms"] = game;
    state.counters["static_ms"] = written;
    state.SetLabel("start to title against a static program writing the same bytes, goal <= 1.3 x");
    ReportFigure("start to title screen (median)", game, "ms", 8);
    ReportFigure("start to title / a static program writing it", game / written, "", 1.3);
}
}  // namespace

BENCHMARK(StartToTitle)->Unit(benchmark::kMillisecond)->Iterations(1);
