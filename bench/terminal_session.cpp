// The program in a pseudo-terminal, its output cut into bursts.
#include "terminal_session.h"

#include "pty_session.h"

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {
using SteadyClock = std::chrono::steady_clock;
// A pause this long ends a burst: the game's shortest delay (the board's
// pace) is 15 ms, one update is written at once.
constexpr int kBurstGapMs = 4;
// Typed one at a time, a key's echo is waited for this long after its last
// byte before the next key, as a quick player types.
constexpr int kBetweenKeysMs = 60;
}  // namespace

// The other methods work on the pid and fd from here, so play only after this returned true.
bool TerminalSession::Start(const std::string& binary, const std::string& term, const std::string& directory,
                            const std::vector<std::string>& args,
                            const std::vector<std::pair<std::string, std::string>>& environment, int rows) {
    pid = StartInPty(binary, term, rows, args, directory, environment, fd);
    return pid > 0;
}

TerminalSession::~TerminalSession() { Stop(); }

// The destructor calls this again after an explicit Stop; pid and fd are then -1 and nothing
// happens.
void TerminalSession::Stop() {
    if (pid > 0) {
        kill(pid, SIGTERM);
        char buffer[4096];
        // Reads away what the program still writes while it exits, so a full terminal buffer does
        // not hold it up before the blocking waitpid. At most 100 reads, ending at 10 ms of
        // silence.
        for (int i = 0; i < 100; ++i) {
            pollfd p{fd, POLLIN, 0};
            if (poll(&p, 1, 10) <= 0 || read(fd, buffer, sizeof buffer) <= 0) break;
        }
        waitpid(pid, nullptr, 0);
        pid = -1;
    }
    if (fd >= 0) close(fd);
    fd = -1;
}

bool TerminalSession::Play(const std::string& name, const std::string& keys, int quietMs, const std::string& until,
                           int limitMs) {
    Step step{name, {}};
    if (!keys.empty() && write(fd, keys.data(), keys.size()) != static_cast<ssize_t>(keys.size())) return false;
    std::string all;
    bool arrived = Collect(step, all, quietMs, until, limitMs);
    steps.push_back(std::move(step));
    return arrived;
}

bool TerminalSession::Type(const std::string& name, const std::string& keys, int quietMs, const std::string& until,
                           int limitMs) {
    Step step{name, {}};
    std::string all;
    for (std::size_t i = 0; i + 1 < keys.size(); ++i) {
        if (write(fd, &keys[i], 1) != 1) return false;
        Collect(step, all, kBetweenKeysMs, "", 2000);
    }
    if (!keys.empty() && write(fd, &keys.back(), 1) != 1) return false;
    bool arrived = Collect(step, all, quietMs, until, limitMs);
    steps.push_back(std::move(step));
    return arrived;
}

// Keeps what comes, cut into bursts, until quietMs have passed without
// output (after `until` has arrived in `all`, when given), at most limitMs.
bool TerminalSession::Collect(Step& step, std::string& all, int quietMs, const std::string& until, int limitMs) {
    auto start = SteadyClock::now(), lastByte = start;
    std::string burst;
    bool arrived = until.empty() || all.find(until) != std::string::npos, ended = false;
    for (;;) {
        auto now = SteadyClock::now();
        auto sinceByte = std::chrono::duration_cast<std::chrono::milliseconds>(now - lastByte).count();
        auto sinceStart = std::chrono::duration_cast<std::chrono::milliseconds>(now - start).count();
        if ((arrived && sinceByte >= quietMs) || sinceStart >= limitMs || ended) break;
        pollfd p{fd, POLLIN, 0};
        int ready = poll(&p, 1, burst.empty() ? 20 : kBurstGapMs);
        if (ready <= 0) {
            if (!burst.empty()) step.bursts.push_back(std::move(burst));
            burst.clear();
            continue;
        }
        char buffer[8192];
        ssize_t n = read(fd, buffer, sizeof buffer);
        if (n <= 0) {
            ended = true;
            continue;
        }
        burst.append(buffer, static_cast<std::size_t>(n));
        all.append(buffer, static_cast<std::size_t>(n));
        lastByte = SteadyClock::now();
        if (!arrived && all.find(until) != std::string::npos) arrived = true;
    }
    if (!burst.empty()) step.bursts.push_back(std::move(burst));
    return arrived;
}

// Waits for the first output only and records no step; anything after that one read stays for the
// next reader.
bool TerminalSession::Echo(const std::string& key, int limitMs) {
    if (write(fd, key.data(), key.size()) != static_cast<ssize_t>(key.size())) return false;
    pollfd p{fd, POLLIN, 0};
    if (poll(&p, 1, limitMs) <= 0) return false;
    char buffer[4096];
    return read(fd, buffer, sizeof buffer) > 0;
}

// The time on the CPU of all the program's threads (the first field of
// each thread's schedstat).
long long TerminalSession::CpuNanoseconds() const {
    std::error_code error;
    long long total = 0;
    bool any = false;
    // With the error code given, a process that is gone makes an empty listing instead of an
    // exception.
    for (const auto& task : std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/task", error)) {
        std::ifstream in(task.path() / "schedstat");
        long long running = 0;
        if (in >> running) total += running, any = true;
    }
    // -1 means no thread could be read, as distinct from a total of 0.
    return any ? total : -1;
}
