// The start-up benchmark's launcher: a small program of the C library
// alone, so that starting a program costs what it costs from a shell (a
// fork of a large benchmark process costs more, and the same for every
// program, which flatters the ratios). It starts each program in turn
// under a pseudo-terminal of 80 x 25 with TERM=xterm-256color, times the
// start until `word` has arrived, stops it, and prints one line a start:
// the program's index and the milliseconds, or the index and "failed".
//
//   start_launcher WORD COUNT PROGRAM ARGUMENT [PROGRAM ARGUMENT ...]
//
// An ARGUMENT of "-" starts the program with none.
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

namespace {
double Now() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// Reads until `word` has arrived, within five seconds.
bool ReadUntil(int fd, const char* word) {
    static char seen[1 << 20];
    size_t have = 0, length = strlen(word);
    double limit = Now() + 5000;
    while (have < sizeof seen) {
        int left = static_cast<int>(limit - Now());
        if (left <= 0) return false;
        pollfd p{fd, POLLIN, 0};
        if (poll(&p, 1, left) <= 0) return false;
        ssize_t n = read(fd, seen + have, sizeof seen - have);
        if (n <= 0) return false;
        size_t from = have >= length ? have - length + 1 : 0;
        have += static_cast<size_t>(n);
        if (memmem(seen + from, have - from, word, length) != nullptr) return true;
    }
    return false;
}

void Stop(pid_t pid, int fd) {
    kill(pid, SIGTERM);
    char buffer[4096];
    for (int i = 0; i < 100; ++i) {
        pollfd p{fd, POLLIN, 0};
        if (poll(&p, 1, 10) <= 0 || read(fd, buffer, sizeof buffer) <= 0) break;
    }
    waitpid(pid, nullptr, 0);
    close(fd);
}

double Start(const char* program, const char* argument, const char* word) {
    winsize size{25, 80, 0, 0};
    int fd = -1;
    double start = Now();
    pid_t pid = forkpty(&fd, nullptr, nullptr, &size);
    if (pid < 0) return -1;
    if (pid == 0) {
        setenv("TERM", "xterm-256color", 1);
        setenv("LC_ALL", "C.UTF-8", 1);
        if (strcmp(argument, "-") == 0) execl(program, "tarven", static_cast<char*>(nullptr));
        else execl(program, "tarven", argument, static_cast<char*>(nullptr));
        _exit(127);
    }
    bool seen = ReadUntil(fd, word);
    double elapsed = Now() - start;
    Stop(pid, fd);
    return seen ? elapsed : -1;
}
}  // namespace

int main(int argc, char** argv) {
    if (argc < 5 || (argc - 3) % 2 != 0) {
        fprintf(stderr, "usage: %s WORD COUNT PROGRAM ARGUMENT [PROGRAM ARGUMENT ...]\n", argv[0]);
        return 2;
    }
    int count = atoi(argv[2]), programs = (argc - 3) / 2;
    for (int i = 0; i < count; ++i)
        for (int p = 0; p < programs; ++p) {
            double ms = Start(argv[3 + 2 * p], argv[4 + 2 * p], argv[1]);
            if (ms < 0) printf("%d failed\n", p);
            else printf("%d %.4f\n", p, ms);
        }
    return 0;
}
