// The relay between the caller's session and the game: one poll loop over
// the caller's input, the game's output (with a terminal), and signals.
#include "door/call_relay.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/prctl.h>
#include <sys/signalfd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <chrono>
#include <cstring>

#include "door/confinement.h"

namespace {
using Clock = std::chrono::steady_clock;

constexpr int kHangUpGraceMs = 500;         // a game given a hang-up has this long to end
constexpr std::size_t kMaxPending = 65536;  // bytes held for a side that does not read

struct Game {
    pid_t pid = -1;
    int input = -1;  // the pty's master, or the write end of the input pipe
    bool terminal = false;
};

void SetNonBlocking(int fd) { ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK); }

// In the game's process, between fork and exec: a session of its own on
// its terminal (or the pipe), the caller's folder, the limits, the rules.
[[noreturn]] void BecomeGame(const DoorSettings& settings, const GameStart& start, int terminal, int pipeRead,
                             int report) {
    sigset_t none;
    sigemptyset(&none);
    ::sigprocmask(SIG_SETMASK, &none, nullptr);
    for (int sig : {SIGPIPE, SIGHUP, SIGTERM, SIGINT, SIGQUIT, SIGWINCH, SIGCHLD}) ::signal(sig, SIG_DFL);
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);  // the game never outlives its launcher
    bool ok = ::setsid() >= 0;
    if (terminal >= 0) {
        ok = ok && ::ioctl(terminal, TIOCSCTTY, 0) == 0 && ::dup2(terminal, 0) >= 0 && ::dup2(terminal, 1) >= 0 &&
             ::dup2(terminal, 2) >= 0;
    } else {
        ok = ok && ::dup2(pipeRead, 0) >= 0;
    }
    ok = ok && ::fchdir(start.callerFolder) == 0;
    ::umask(077);
    ok = ok && LimitResources(settings) && ConfineTo(start.callerFolder, settings.game);
    if (ok) {
        std::vector<char*> argv, envp;
        std::string name = "tarven";
        argv.push_back(name.data());
        for (const std::string& argument : start.arguments) argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        for (const std::string& variable : start.environment) envp.push_back(const_cast<char*>(variable.c_str()));
        envp.push_back(nullptr);
        ::execve(settings.game.c_str(), argv.data(), envp.data());
    }
    char failed = 1;
    ssize_t ignored = ::write(report, &failed, 1);
    (void)ignored;
    ::_exit(127);
}

// Bytes read from one side and not yet taken by the other.
struct Pending {
    std::string bytes;
    bool Flush(int fd) {  // false when the side is gone
        while (!bytes.empty()) {
            ssize_t n = ::write(fd, bytes.data(), bytes.size());
            if (n < 0 && errno == EINTR) continue;
            if (n < 0 && errno == EAGAIN) return true;
            if (n <= 0) return false;
            bytes.erase(0, static_cast<std::size_t>(n));
        }
        return true;
    }
};

int MillisecondsUntil(Clock::time_point deadline) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    // No wake-up before the deadline: a waiting call costs nothing.
    return left <= 0 ? 0 : left > INT32_MAX - 1 ? INT32_MAX : static_cast<int>(left) + 1;
}

CallResult FromStatus(int status) {
    if (WIFEXITED(status)) return {WEXITSTATUS(status) == 0 ? CallEnd::Quit : CallEnd::GameError, WEXITSTATUS(status)};
    return {CallEnd::Signal, WTERMSIG(status)};
}

// Waits for the game up to `ms`; then ends it and its process group
// outright.
void EndGame(Game& game, int ms) {
    for (int waited = 0; waited < ms; waited += 10) {
        if (::waitpid(game.pid, nullptr, WNOHANG) == game.pid) return;
        ::usleep(10000);
    }
    ::kill(-game.pid, SIGKILL);
    ::kill(game.pid, SIGKILL);
    ::waitpid(game.pid, nullptr, 0);
}
}  // namespace

std::string DescribeEnd(const CallResult& result) {
    switch (result.how) {
    case CallEnd::Quit:
        return "quit";
    case CallEnd::GameError:
        return "error " + std::to_string(result.code);
    case CallEnd::Signal: {
        const char* name = sigabbrev_np(result.code);
        return std::string("signal SIG") + (name != nullptr ? name : std::to_string(result.code).c_str());
    }
    case CallEnd::HangUp:
        return "hang-up";
    case CallEnd::Idle:
        return "idle";
    case CallEnd::StartFailed:
        return "start failed";
    }
    return "?";
}

CallResult RunCall(const DoorSettings& settings, const GameStart& start) {
    Game game;
    game.terminal = ::isatty(0) == 1;
    struct termios outer {};
    struct winsize size {};
    int terminal = -1, pipeRead = -1;
    if (game.terminal) {
        ::tcgetattr(0, &outer);
        ::ioctl(0, TIOCGWINSZ, &size);
        game.input = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
        if (game.input < 0 || ::grantpt(game.input) != 0 || ::unlockpt(game.input) != 0) return {};
        const char* name = ::ptsname(game.input);
        terminal = name != nullptr ? ::open(name, O_RDWR | O_NOCTTY | O_CLOEXEC) : -1;
        if (terminal < 0) return {};
        // The caller's terminal modes and size, as sshd set them from the
        // caller's own terminal.
        ::tcsetattr(terminal, TCSANOW, &outer);
        ::ioctl(terminal, TIOCSWINSZ, &size);
    } else {
        int fds[2];
        if (::pipe2(fds, O_CLOEXEC) != 0) return {};
        pipeRead = fds[0];
        game.input = fds[1];
    }
    int report[2];
    if (::pipe2(report, O_CLOEXEC) != 0) return {};

    sigset_t handled, before;
    sigemptyset(&handled);
    for (int sig : {SIGCHLD, SIGHUP, SIGTERM, SIGINT, SIGQUIT, SIGPIPE, SIGWINCH}) sigaddset(&handled, sig);
    ::sigprocmask(SIG_BLOCK, &handled, &before);
    int signals = ::signalfd(-1, &handled, SFD_CLOEXEC | SFD_NONBLOCK);

    game.pid = ::fork();
    if (game.pid == 0) BecomeGame(settings, start, terminal, pipeRead, report[1]);
    if (terminal >= 0) ::close(terminal);
    if (pipeRead >= 0) ::close(pipeRead);
    ::close(report[1]);
    char failed = 0;
    bool startFailed = game.pid < 0 || ::read(report[0], &failed, 1) == 1;
    ::close(report[0]);
    if (startFailed) {
        if (game.pid > 0) ::waitpid(game.pid, nullptr, 0);
        ::close(game.input);
        ::close(signals);
        ::sigprocmask(SIG_SETMASK, &before, nullptr);
        return {};
    }

    if (game.terminal) {
        struct termios raw = outer;
        ::cfmakeraw(&raw);
        ::tcsetattr(0, TCSANOW, &raw);
        SetNonBlocking(1);
    }
    SetNonBlocking(0);
    SetNonBlocking(game.input);

    const auto idle = std::chrono::seconds(settings.idleSeconds);
    Clock::time_point deadline = Clock::now() + idle;
    Pending toGame, toCaller;
    bool callerOpen = true, gameOutputOpen = game.terminal;
    CallResult result;
    bool ended = false;
    while (!ended) {
        // The caller's input, the game's side (its terminal's master: its
        // output, and room for the caller's keys; or the pipe of its input),
        // the caller's output, and the signals.
        struct pollfd fds[4] = {};
        bool readCaller = callerOpen && toGame.bytes.size() < kMaxPending;
        bool readGame = gameOutputOpen && toCaller.bytes.size() < kMaxPending;
        bool writeGame = !toGame.bytes.empty() && game.input >= 0;
        fds[0] = {readCaller ? 0 : -1, POLLIN, 0};
        fds[1] = {readGame || writeGame ? game.input : -1,
                  static_cast<short>((readGame ? POLLIN : 0) | (writeGame ? POLLOUT : 0)), 0};
        fds[2] = {toCaller.bytes.empty() ? -1 : 1, POLLOUT, 0};
        fds[3] = {signals, POLLIN, 0};
        const int count = 3;
        const int callerAt = 0, gameOutAt = readGame ? 1 : -1;
        int ready = ::poll(fds, 4, MillisecondsUntil(deadline));
        if (ready < 0 && errno != EINTR) {
            result = {CallEnd::HangUp, 0};  // nothing more can be relayed
            break;
        }

        if (Clock::now() >= deadline) {
            result = {CallEnd::Idle, 0};
            break;
        }
        if (fds[count].revents & POLLIN) {
            struct signalfd_siginfo info {};
            while (::read(signals, &info, sizeof info) == sizeof info) {
                if (info.ssi_signo == SIGCHLD) {
                    int status = 0;
                    if (::waitpid(game.pid, &status, WNOHANG) == game.pid) {
                        result = FromStatus(status);
                        game.pid = -1;
                        ended = true;
                    }
                } else if (info.ssi_signo == SIGWINCH) {
                    if (game.terminal && ::ioctl(0, TIOCGWINSZ, &size) == 0) ::ioctl(game.input, TIOCSWINSZ, &size);
                } else {
                    result = {CallEnd::HangUp, 0};
                    callerOpen = false;
                }
            }
            if (!callerOpen && result.how == CallEnd::HangUp) break;
        }
        if (readCaller && (fds[callerAt].revents & (POLLIN | POLLHUP | POLLERR))) {
            char buffer[4096];
            ssize_t n = ::read(0, buffer, sizeof buffer);
            if (n > 0) {
                toGame.bytes.append(buffer, static_cast<std::size_t>(n));
                deadline = Clock::now() + idle;
            } else if (n == 0 || (errno != EAGAIN && errno != EINTR)) {
                callerOpen = false;
                if (game.terminal) {
                    result = {CallEnd::HangUp, 0};  // the caller's terminal is gone
                    break;
                }
                // Without a terminal the end of the caller's input is the
                // end of the game's: it reads the end and stops by itself.
                if (toGame.bytes.empty()) {
                    ::close(game.input);
                    game.input = -1;
                }
            }
        }
        if (gameOutAt >= 0 && (fds[gameOutAt].revents & (POLLIN | POLLHUP | POLLERR))) {
            char buffer[16384];
            ssize_t n = ::read(game.input, buffer, sizeof buffer);
            if (n > 0) {
                toCaller.bytes.append(buffer, static_cast<std::size_t>(n));
            } else if (n == 0 || (errno != EAGAIN && errno != EINTR)) {
                gameOutputOpen = false;  // the game's terminal is closed: it has ended
            }
        }
        if (!toGame.bytes.empty() && game.input >= 0) {
            if (!toGame.Flush(game.input)) toGame.bytes.clear();
            if (!callerOpen && toGame.bytes.empty() && !game.terminal) {
                ::close(game.input);
                game.input = -1;
            }
        }
        if (!toCaller.bytes.empty() && !toCaller.Flush(1)) {
            result = {CallEnd::HangUp, 0};
            break;
        }
    }

    if (game.pid > 0) {
        // A hang-up: the game's terminal closes (the kernel hangs it up)
        // or, without one, it is sent SIGHUP; a game that is still there a
        // moment later is killed.
        if (game.terminal) {
            ::close(game.input);
            game.input = -1;
        } else {
            ::kill(-game.pid, SIGHUP);
        }
        EndGame(game, kHangUpGraceMs);
    } else if (game.terminal) {
        // The game has ended: what it wrote last reaches the caller.
        char buffer[16384];
        ssize_t n;
        while ((n = ::read(game.input, buffer, sizeof buffer)) > 0)
            toCaller.bytes.append(buffer, static_cast<std::size_t>(n));
        int flags = ::fcntl(1, F_GETFL);
        ::fcntl(1, F_SETFL, flags & ~O_NONBLOCK);
        toCaller.Flush(1);
    }
    if (game.input >= 0) ::close(game.input);
    if (game.terminal) {
        ::fcntl(1, F_SETFL, ::fcntl(1, F_GETFL) & ~O_NONBLOCK);
        ::tcsetattr(0, TCSANOW, &outer);
    }
    ::fcntl(0, F_SETFL, ::fcntl(0, F_GETFL) & ~O_NONBLOCK);
    ::close(signals);
    ::sigprocmask(SIG_SETMASK, &before, nullptr);
    return result;
}
