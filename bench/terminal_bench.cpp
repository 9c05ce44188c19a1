// The terminal's figures, measured on the real program under a pseudo-
// terminal of 80 x 25: the bytes sent for each typed key's echo and for an
// ordinary turn (a key past the title, then `xyz` and Enter: the reply
// scrolling the message window, the move counter, the cleared command line),
// and the time from start until the title screen's last row has been sent.
#include <benchmark/benchmark.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <algorithm>
#include <string>
#include <vector>

#include "figures.h"
#include "support/scripted_host.h"
#include "support/temp_dir.h"

namespace {
using SteadyClock = std::chrono::steady_clock;

const char* Binary() {
    const char* path = std::getenv("TARVEN_BINARY");
    return path != nullptr ? path : TARVEN_BINARY_PATH;
}

// A directory of its own, removed at exit, so that no position file of a
// player is touched.
const char* WorkDirectory() {
    static const TempDir folder("tarven-bench");
    return folder.Path().empty() ? "/tmp" : folder.Path().c_str();
}

// The last word of the title screen's row 24, as the game itself draws it.
std::string TitleLastWord() {
    ScriptedHost host;
    RunGame(host);  // runs out of keys at the title's key wait
    std::string row = RowTextTrimmed(host.LastPresented(), 24);
    std::size_t blank = row.rfind(' ');
    return blank == std::string::npos ? row : row.substr(blank + 1);
}

struct Child {
    pid_t pid = -1;
    int fd = -1;
};

Child Spawn(const char* term) {
    Child child;
    winsize size{25, 80, 0, 0};
    const char* directory = WorkDirectory();  // made once, by the parent
    child.pid = forkpty(&child.fd, nullptr, nullptr, &size);
    if (child.pid == 0) {
        setenv("TERM", term, 1);
        setenv("LC_ALL", "C.UTF-8", 1);
        if (chdir(directory) != 0) _exit(126);
        execl(Binary(), "tarven", static_cast<char*>(nullptr));
        _exit(127);
    }
    return child;
}

// Reads what arrives until nothing has come for `quietMs`, or `limitMs` in all.
std::string ReadUntilQuiet(int fd, int quietMs, int limitMs = 5000) {
    std::string out;
    auto limit = SteadyClock::now() + std::chrono::milliseconds(limitMs);
    while (SteadyClock::now() < limit) {
        pollfd p{fd, POLLIN, 0};
        if (poll(&p, 1, quietMs) <= 0) break;
        char buffer[4096];
        ssize_t n = read(fd, buffer, sizeof buffer);
        if (n <= 0) break;
        out.append(buffer, static_cast<std::size_t>(n));
    }
    return out;
}

// Reads until `needle` has arrived; false if it does not come within limitMs.
bool ReadUntilContains(int fd, const std::string& needle, int limitMs = 5000) {
    std::string out;
    auto limit = SteadyClock::now() + std::chrono::milliseconds(limitMs);
    while (out.find(needle) == std::string::npos) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(limit - SteadyClock::now()).count();
        if (left <= 0) return false;
        pollfd p{fd, POLLIN, 0};
        if (poll(&p, 1, static_cast<int>(left)) <= 0) return false;
        char buffer[4096];
        ssize_t n = read(fd, buffer, sizeof buffer);
        if (n <= 0) return false;
        out.append(buffer, static_cast<std::size_t>(n));
    }
    return true;
}

void Stop(Child& child) {
    kill(child.pid, SIGTERM);
    ReadUntilQuiet(child.fd, 100, 1000);
    waitpid(child.pid, nullptr, 0);
    close(child.fd);
}

void StartToTitle(benchmark::State& state) {
    const std::string word = TitleLastWord();
    std::vector<double> times;
    for (auto _ : state) {
        auto start = SteadyClock::now();
        Child child = Spawn("xterm-256color");
        bool seen = ReadUntilContains(child.fd, word);
        auto elapsed = SteadyClock::now() - start;
        Stop(child);
        if (!seen) {
            state.SkipWithError("the title screen did not appear");
            return;
        }
        state.SetIterationTime(std::chrono::duration<double>(elapsed).count());
        times.push_back(std::chrono::duration<double, std::milli>(elapsed).count());
    }
    std::sort(times.begin(), times.end());
    state.counters["median_ms"] = times[times.size() / 2];
    state.SetLabel("start to title, goal < 8 ms");
    ReportFigure("start to title screen (median)", times[times.size() / 2], "ms", 8);
}

// The largest echo of the keys x, y, z and the turn that Enter starts.
void TurnBytes(benchmark::State& state, const char* term, bool reported) {
    const std::string word = TitleLastWord();
    std::size_t echo = 0, turn = 0;
    for (auto _ : state) {
        Child child = Spawn(term);
        if (!ReadUntilContains(child.fd, word)) {
            Stop(child);
            state.SkipWithError("the title screen did not appear");
            return;
        }
        ReadUntilQuiet(child.fd, 300);
        if (write(child.fd, " ", 1) != 1) state.SkipWithError("cannot type");
        ReadUntilQuiet(child.fd, 300);
        echo = 0;
        for (const char* key : {"x", "y", "z"}) {
            if (write(child.fd, key, 1) != 1) state.SkipWithError("cannot type");
            echo = std::max(echo, ReadUntilQuiet(child.fd, 150).size());
        }
        if (write(child.fd, "\r", 1) != 1) state.SkipWithError("cannot type");
        turn = ReadUntilQuiet(child.fd, 150).size();
        Stop(child);
    }
    state.counters["echo_bytes"] = static_cast<double>(echo);
    state.counters["turn_bytes"] = static_cast<double>(turn);
    state.SetLabel(reported ? "echo goal <= 4, turn goal <= 150" : "8 colours, for comparison");
    if (reported) {
        ReportFigure("bytes per keystroke echo (largest of x, y, z)", static_cast<double>(echo), "B", 4);
        ReportFigure("bytes per ordinary turn (xyz, Enter)", static_cast<double>(turn), "B", 150);
    }
}
}  // namespace

BENCHMARK(StartToTitle)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK_CAPTURE(TurnBytes, xterm_256color, "xterm-256color", true)
    ->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(TurnBytes, xterm, "xterm", false)
    ->Unit(benchmark::kMillisecond)->Iterations(3);
