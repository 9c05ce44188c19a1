// Signal handlers: a flag and a byte down the self-pipe, or, for fatal
// signals, the terminal restored and the last screen printed by
// async-signal-safe calls.
#include "platform/system/signals.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <utility>
#include <fcntl.h>
#include <pthread.h>
#include <sys/syscall.h>
#include <unistd.h>

#include "platform/system/write_all.h"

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

// The terminal file the host waits on in a blocking read, its flags (without
// O_NONBLOCK), and whether a signal has made it non-blocking.
int interruptFd = -1;
int blockingFlags = 0;
volatile sig_atomic_t readsInterrupted = 0;
pid_t mainThread = 0;

// Prints the last screen as it would be printed after the terminal is
// given back.
void (*lastScreenPrinter)(int fd) = nullptr;

// Every signal whose default action would end the game with the terminal
// still raw ends it as SIGTERM does: at the next safe point, with the
// terminal given back and the last screen left in view.
constexpr int kWakeSignals[] = {
    SIGINT,    SIGTERM, SIGHUP,  SIGTSTP,   SIGWINCH, SIGCONT, SIGUSR1, SIGUSR2,
    SIGALRM,   SIGPIPE, SIGXCPU, SIGVTALRM, SIGPROF,  SIGSYS,  SIGTRAP,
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

// A read of the terminal under way returns once the handler is done (it
// is restarted and finds the file non-blocking); one about to begin returns
// at once.
void InterruptReads(int sig) {
    if (interruptFd < 0) return;
    int saved = errno;
    readsInterrupted = 1;
    fcntl(interruptFd, F_SETFL, blockingFlags | O_NONBLOCK);
    // On another thread the main one's read would go on waiting.
    if (syscall(SYS_gettid) != mainThread) syscall(SYS_tgkill, getpid(), mainThread, sig);
    errno = saved;
}

void OnWakeSignal(int sig) {
    switch (sig) {
    case SIGTSTP:
        suspendWanted = 1;
        break;
    case SIGWINCH:
        resizeWanted = 1;
        break;
    case SIGCONT:
        resumedFlag = 1;
        break;
    default:
        if (quitSignal == 0) quitSignal = sig;
        break;
    }
    InterruptReads(sig);
    Wake();
}

void OnFatalSignal(int sig) {
    if (stderrCopy >= 0) dup2(stderrCopy, STDERR_FILENO);
    if (ttyFd >= 0) {
        if (haveModes) tcsetattr(ttyFd, TCSANOW, &savedModes);
        WriteAll(ttyFd, restore, restoreLength);
    }
    if (lastScreenPrinter != nullptr) lastScreenPrinter(STDOUT_FILENO);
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

void InstallSignalHandlers(int wakeFd, int terminalFd, const termios& shellModes, const std::string& restoreBytes,
                           int savedStderr) {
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

void SetLastScreenPrinter(void (*print)(int fd)) { lastScreenPrinter = print; }

void InterruptReadsOn(int fd) {
    int flags = fcntl(fd, F_GETFL);
    if (flags < 0) return;
    blockingFlags = flags & ~O_NONBLOCK;
    mainThread = static_cast<pid_t>(syscall(SYS_gettid));
    interruptFd = fd;
}

bool RestoreBlockingReads() {
    if (!readsInterrupted) return false;
    readsInterrupted = 0;
    fcntl(interruptFd, F_SETFL, blockingFlags);
    return true;
}

bool SignalsArrived() {
    return readsInterrupted != 0 || quitSignal != 0 || suspendWanted != 0 || resizeWanted != 0 || resumedFlag != 0;
}

PendingSignals TakePendingSignals() {
    PendingSignals pending;
    pending.quit = quitSignal;
    if (suspendWanted) {
        suspendWanted = 0;
        pending.suspend = true;
    }
    if (resizeWanted) {
        resizeWanted = 0;
        pending.resize = true;
    }
    if (resumedFlag) {
        resumedFlag = 0;
        pending.resumed = true;
    }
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
