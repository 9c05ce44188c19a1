// Drift of a run of delays on the real clock: 101 steps of Delay(20), as the
// node shutdown's sweep makes them, through the console's Delay on the
// terminal host (its steady clock and its sleep). The host needs a terminal,
// so it runs in a child under a pseudo-terminal of 80 x 25 and reports the
// time the run took through a pipe.
#include <benchmark/benchmark.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <clocale>
#include <cstdlib>

#include "console/console.h"
#include "platform/terminal/terminal_host.h"

namespace {
using SteadyClock = std::chrono::steady_clock;
constexpr int kSteps = 101;
constexpr unsigned kStepMs = 20;

[[noreturn]] void RunDelays(int report) {
    setenv("TERM", "xterm-256color", 1);
    setenv("LC_ALL", "C.UTF-8", 1);
    std::setlocale(LC_ALL, "");
    TerminalHost host;
    InstallHost(&host);
    auto start = SteadyClock::now();
    for (int i = 0; i < kSteps; ++i) Delay(kStepMs);
    long long ns = std::chrono::duration_cast<std::chrono::nanoseconds>(SteadyClock::now() - start).count();
    bool sent = write(report, &ns, sizeof ns) == static_cast<ssize_t>(sizeof ns);
    _exit(sent ? 0 : 1);  // the terminal is thrown away with the pseudo-terminal
}

// The run's length in ns, or -1 if the child did not report.
long long TimeOneRun() {
    int pipeFds[2];
    if (pipe(pipeFds) != 0) return -1;
    int terminal = -1;
    winsize size{25, 80, 0, 0};
    pid_t pid = forkpty(&terminal, nullptr, nullptr, &size);
    if (pid == 0) {
        close(pipeFds[0]);
        RunDelays(pipeFds[1]);
    }
    close(pipeFds[1]);
    long long ns = -1;
    if (pid > 0) {
        // Whatever the host draws is read and dropped, so that it never
        // waits on a full terminal.
        auto limit = SteadyClock::now() + std::chrono::seconds(10);
        bool reading = true;
        while (SteadyClock::now() < limit) {
            pollfd fds[2] = {{pipeFds[0], POLLIN, 0}, {terminal, POLLIN, 0}};
            if (poll(fds, reading ? 2 : 1, 100) <= 0) continue;
            if (fds[0].revents != 0) {
                if (read(pipeFds[0], &ns, sizeof ns) != static_cast<ssize_t>(sizeof ns)) ns = -1;
                break;
            }
            char buffer[4096];
            if (fds[1].revents != 0 && read(terminal, buffer, sizeof buffer) <= 0) reading = false;
        }
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        close(terminal);
    }
    close(pipeFds[0]);
    return ns;
}

void DelayDrift(benchmark::State& state) {
    const double idealMs = kSteps * kStepMs;
    double driftSum = 0, worst = 0;
    int runs = 0;
    for (auto _ : state) {
        long long ns = TimeOneRun();
        if (ns < 0) {
            state.SkipWithError("the terminal host's child did not report");
            return;
        }
        double drift = static_cast<double>(ns) / 1e6 - idealMs;
        driftSum += drift;
        if (drift > worst || runs == 0) worst = drift;
        ++runs;
        state.SetIterationTime(static_cast<double>(ns) / 1e9);
    }
    state.counters["drift_ms"] = driftSum / runs;
    state.counters["worst_drift_ms"] = worst;
    state.SetLabel("101 x Delay(20) on the terminal host = 2020 ms, drift goal < 2 ms");
}
}  // namespace

BENCHMARK(DelayDrift)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
