// A wait for keys blocks in read: a wake signal must end that read whether
// it comes just before the read begins, while it waits, or to a thread
// other than the one reading; afterwards the reads block again. Each case
// runs in a child process of its own (the handlers are the process's), and
// a read that a signal failed to end shows as a child that never finishes.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <string>
#include <thread>

#include "platform/system/signals.h"

namespace {
enum class Sender {
    BeforeTheRead,        // the reading thread itself, just before it reads
    ToTheProcess,         // another thread, all signals blocked, to the process
    ToAnotherThreadOnly,  // another thread, signals open, to itself alone
};

// Sends SIGWINCH from a thread of its own once the main thread reads.
void* SendLater(void* how) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    if (*static_cast<Sender*>(how) == Sender::ToTheProcess) {
        kill(getpid(), SIGWINCH);
    } else {
        pthread_kill(pthread_self(), SIGWINCH);
    }
    return nullptr;
}

// The child's checks; its exit code says which one failed (0: none).
int Child(Sender how) {
    int fds[2];
    if (pipe(fds) != 0) return 10;
    InstallSignalHandlers(-1, -1, termios{}, "", -1);
    InterruptReadsOn(fds[0]);
    pthread_t sender{};
    if (how == Sender::BeforeTheRead) {
        raise(SIGWINCH);
    } else {
        sigset_t all, before;
        sigfillset(&all);
        if (how == Sender::ToTheProcess) pthread_sigmask(SIG_SETMASK, &all, &before);
        static Sender kept;
        kept = how;
        if (pthread_create(&sender, nullptr, SendLater, &kept) != 0) return 11;
        if (how == Sender::ToTheProcess) pthread_sigmask(SIG_SETMASK, &before, nullptr);
    }
    char byte;
    ssize_t n = read(fds[0], &byte, 1);  // nothing is ever written: only a signal ends it
    if (n != -1 || (errno != EAGAIN && errno != EINTR)) return 1;
    if (how != Sender::BeforeTheRead) pthread_join(sender, nullptr);
    if (!RestoreBlockingReads()) return 2;
    if ((fcntl(fds[0], F_GETFL) & O_NONBLOCK) != 0) return 3;
    if (RestoreBlockingReads()) return 4;  // once only
    if (!TakePendingSignals().resize) return 5;
    return 0;
}

// The child's exit code, or -1 if it still runs after two seconds.
int RunChild(Sender how) {
    pid_t pid = fork();
    if (pid == 0) _exit(Child(how));
    for (int i = 0; i < 200; ++i) {
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : 100;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    return -1;
}
}  // namespace

TEST(InterruptedReads, AWakeSignalEndsTheReadWhenEverItComes) {
    const struct {
        Sender how;
        const char* name;
    } cases[] = {
        {Sender::BeforeTheRead, "just before the read"},
        {Sender::ToTheProcess, "during the read, to the process"},
        {Sender::ToAnotherThreadOnly, "during the read, to another thread"},
    };
    for (const auto& c : cases) EXPECT_EQ(RunChild(c.how), 0) << c.name << " (-1: the read went on waiting)";
}
