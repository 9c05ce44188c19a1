// The program under a pseudo-terminal, driven by forkpty.
#include "pty_session.h"

#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>

namespace {
using SteadyClock = std::chrono::steady_clock;

// Clamped at zero because poll takes a negative timeout as a wait without end. Part milliseconds
// are cut off, so the last fraction already counts as expired.
int MsLeft(SteadyClock::time_point limit) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(limit - SteadyClock::now()).count();
    return left < 0 ? 0 : static_cast<int>(left);
}
}  // namespace

pid_t StartInPty(const std::string& binary, const std::string& term, int rows, const std::vector<std::string>& args,
                 const std::string& directory, const std::vector<std::pair<std::string, std::string>>& environment,
                 int& fd) {
    winsize size{static_cast<unsigned short>(rows), 80, 0, 0};
    pid_t pid = forkpty(&fd, nullptr, nullptr, &size);
    if (pid == 0) {
        setenv("TERM", term.c_str(), 1);
        setenv("LC_ALL", "C.UTF-8", 1);
        // Applied last and with overwriting on, so an entry named TERM or LC_ALL replaces the
        // value set above.
        for (const auto& [name, value] : environment) setenv(name.c_str(), value.c_str(), 1);
        // The parent already holds a valid pid here, so a failed chdir or execv shows only as exit
        // status 126 or 127.
        if (chdir(directory.c_str()) != 0) _exit(126);
        std::vector<char*> argv{const_cast<char*>("tarven")};
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(binary.c_str(), argv.data());
        _exit(127);
    }
    return pid;
}

bool PtySession::Start(const std::string& binary, const std::vector<std::string>& args, const std::string& directory,
                       const std::vector<std::pair<std::string, std::string>>& environment) {
    pid = StartInPty(binary, "xterm-256color", 25, args, directory, environment, fd);
    return pid > 0;
}

PtySession::~PtySession() {
    if (pid > 0) {
        // SIGKILL cannot be caught, so the blocking waitpid after it does not hang on a program
        // that ignores signals.
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
    }
    if (fd >= 0) close(fd);
}

void PtySession::Type(const std::string& keys) {
    // Set before writing, so that even the quickest reply to these keys lies behind the mark and
    // WaitFor finds it.
    mark = output.size();
    std::size_t done = 0;
    while (done < keys.size()) {
        ssize_t n = write(fd, keys.data() + done, keys.size() - done);
        if (n <= 0) return;
        done += static_cast<std::size_t>(n);
    }
}

bool PtySession::ReadFor(int ms) {
    pollfd p{fd, POLLIN, 0};
    if (poll(&p, 1, ms) <= 0) return true;
    char buffer[4096];
    ssize_t n = read(fd, buffer, sizeof buffer);
    if (n <= 0) return false;  // the program closed the terminal (EIO)
    output.append(buffer, static_cast<std::size_t>(n));
    return true;
}

bool PtySession::WaitFor(const std::string& text, int limitMs) {
    auto limit = SteadyClock::now() + std::chrono::milliseconds(limitMs);
    // The search restarts at the mark each time, so text split between two reads is still found.
    while (output.find(text, mark) == std::string::npos) {
        int left = MsLeft(limit);
        if (left == 0 || !ReadFor(left)) return output.find(text, mark) != std::string::npos;
    }
    return true;
}

void PtySession::Pump(int ms) {
    auto limit = SteadyClock::now() + std::chrono::milliseconds(ms);
    // The remaining time is worked out anew each round, so steady output cannot stretch the wait.
    for (int left = MsLeft(limit); left > 0; left = MsLeft(limit))
        if (!ReadFor(left)) return;
}

bool PtySession::WaitExit(int limitMs, int& status) {
    auto limit = SteadyClock::now() + std::chrono::milliseconds(limitMs);
    bool open = true;
    for (;;) {
        pid_t done = waitpid(pid, &status, WNOHANG);
        if (done == pid) {
            // The pid is reaped and may be reused by the system; -1 keeps the destructor from
            // signalling it.
            pid = -1;
            return true;
        }
        int left = MsLeft(limit);
        if (left == 0) return false;
        if (open) {
            // Short slices let waitpid notice the end soon, while reading on keeps the program
            // from blocking on a full terminal.
            open = ReadFor(left < 20 ? left : 20);
        } else {
            // A closed terminal would make poll return at once, so the wait for the process sleeps
            // instead of spinning.
            usleep(5000);
        }
    }
}
