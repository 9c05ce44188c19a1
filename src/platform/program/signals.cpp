// Signal handlers: a flag and a byte down the self-pipe, or, for fatal
// signals, the terminal restored and the last screen printed by
// async-signal-safe calls.
#include "platform/program/signals.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <utility>
#include <pthread.h>
#include <unistd.h>

namespace {
volatile sig_atomic_t quitSignal = 0;
volatile sig_atomic_t suspendWanted = 0;
volatile sig_atomic_t resizeWanted = 0;
volatile sig_atomic_t resumedFlag = 0;

int wakeWriteFd = -1;
int ttyFd = -1;
termios savedModes;
bool haveModes = false;
char restore[256];
std::size_t restoreLength = 0;
int stderrCopy = -1;

// The last screen as it would be printed after the terminal is given back,
// rendered ahead by the host because a fatal handler can render nothing.
// Two buffers: the host writes the one the handler does not read, then
// switches the index.
std::string lastScreens[2];
volatile sig_atomic_t lastScreenIndex = -1;

// Every signal whose default action would end the game with the terminal
// still raw ends it as SIGTERM does: at the next safe point, with the
// terminal given back and the last screen left in view.
constexpr int kWakeSignals[] = {
    SIGINT, SIGTERM, SIGHUP, SIGTSTP, SIGWINCH, SIGCONT,
    SIGUSR1, SIGUSR2, SIGALRM, SIGPIPE, SIGXCPU, SIGVTALRM, SIGPROF, SIGSYS, SIGTRAP,
#ifdef SIGPWR
    SIGPWR,
#endif
#ifdef SIGSTKFLT
    SIGSTKFLT,
#endif
};
constexpr int kFatalSignals[] = {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL, SIGQUIT};

void Wake() {
    int saved = errno;
    if (wakeWriteFd >= 0) {
        char byte = 1;
        ssize_t ignored = write(wakeWriteFd, &byte, 1);
        (void)ignored;
    }
    errno = saved;
}

void OnWakeSignal(int sig) {
    switch (sig) {
        case SIGTSTP: suspendWanted = 1; break;
        case SIGWINCH: resizeWanted = 1; break;
        case SIGCONT: resumedFlag = 1; break;
        default: if (quitSignal == 0) quitSignal = sig; break;
    }
    Wake();
}

void OnFatalSignal(int sig) {
    if (stderrCopy >= 0) dup2(stderrCopy, STDERR_FILENO);
    if (ttyFd >= 0) {
        if (haveModes) tcsetattr(ttyFd, TCSANOW, &savedModes);
        if (restoreLength > 0) {
            ssize_t ignored = write(ttyFd, restore, restoreLength);
            (void)ignored;
        }
    }
    int shown = lastScreenIndex;
    if (shown >= 0) {
        const std::string& bytes = lastScreens[shown];
        std::size_t done = 0;
        while (done < bytes.size()) {
            ssize_t n = write(STDOUT_FILENO, bytes.data() + done, bytes.size() - done);
            if (n <= 0) break;
            done += static_cast<std::size_t>(n);
        }
    }
    signal(sig, SIG_DFL);
    raise(sig);  // delivered with the default action once the handler returns
}

void Install(int sig, void (*handler)(int)) {
    struct sigaction action;
    std::memset(&action, 0, sizeof action);
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    for (int other : kWakeSignals) sigaddset(&action.sa_mask, other);
    action.sa_flags = SA_RESTART;
    sigaction(sig, &action, nullptr);
}
}  // namespace

void InstallSignalHandlers(int wakeFd, int terminalFd, const termios& shellModes,
                           const std::string& restoreBytes, int savedStderr) {
    wakeWriteFd = wakeFd;
    ttyFd = terminalFd;
    savedModes = shellModes;
    haveModes = terminalFd >= 0;
    restoreLength = std::min(restoreBytes.size(), sizeof restore);
    std::memcpy(restore, restoreBytes.data(), restoreLength);
    stderrCopy = savedStderr;
    for (int sig : kWakeSignals) Install(sig, OnWakeSignal);
    for (int sig : kFatalSignals) Install(sig, OnFatalSignal);
}

void PublishLastScreen(std::string bytes) {
    int next = lastScreenIndex == 0 ? 1 : 0;
    lastScreens[next] = std::move(bytes);
    lastScreenIndex = next;
}

PendingSignals TakePendingSignals() {
    PendingSignals pending;
    pending.quit = quitSignal;
    if (suspendWanted) { suspendWanted = 0; pending.suspend = true; }
    if (resizeWanted) { resizeWanted = 0; pending.resize = true; }
    if (resumedFlag) { resumedFlag = 0; pending.resumed = true; }
    return pending;
}

namespace {
// The signals that end the game (all the wake signals but those of
// suspension and resizing).
bool EndsTheGame(int sig) { return sig != SIGTSTP && sig != SIGWINCH && sig != SIGCONT; }
}  // namespace

void StopProcess() {
    // While stopped, the signals that end the game take their default
    // action: a stopped process with a handler would keep them pending
    // until `fg`, but a default one ends it at once, and the terminal is
    // already the shell's.
    for (int sig : kWakeSignals)
        if (EndsTheGame(sig)) signal(sig, SIG_DFL);
    signal(SIGTSTP, SIG_DFL);
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGTSTP);
    pthread_sigmask(SIG_UNBLOCK, &set, nullptr);
    raise(SIGTSTP);
    // Continued: take Ctrl-Z and the ending signals ourselves again, and
    // forget the SIGCONT that woke us, the caller redraws anyway.
    for (int sig : kWakeSignals)
        if (EndsTheGame(sig)) Install(sig, OnWakeSignal);
    Install(SIGTSTP, OnWakeSignal);
    resumedFlag = 0;
}

int QuitSignalArrived() { return quitSignal; }

void BlockHostSignals() {
    sigset_t set;
    sigemptyset(&set);
    for (int sig : kWakeSignals) sigaddset(&set, sig);
    pthread_sigmask(SIG_BLOCK, &set, nullptr);
}
