// Standard files opened onto /dev/null when closed; SIGXFSZ ignored; a
// failed write to standard output reported at the end of the program.
#include "platform/system/standard_files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {
bool outputClosedAtStart = false;
int outputError = 0;

// Run last at exit, as GNU programs' close_stdout: whatever the program
// wrote to standard output must have reached it. A write that failed (a
// full disk, a closed pipe, no standard output at all) is said on standard
// error and the exit code becomes 1.
void CheckStandardOutput() {
    const bool failedBefore = std::ferror(stdout) != 0;
    errno = 0;
    const bool closeFailed = std::fclose(stdout) != 0;
    if (!failedBefore && !closeFailed) return;
    const int error = outputClosedAtStart ? EBADF : outputError != 0 ? outputError : errno;
    if (error != 0) std::fprintf(stderr, "tarven: write error: %s\n", std::strerror(error));
    else std::fputs("tarven: write error\n", stderr);
    std::fflush(stderr);
    _exit(EXIT_FAILURE);
}
}  // namespace

void NoteStandardOutputError(int error) {
    if (outputError == 0) outputError = error;
}

void PrepareStandardFiles() {
    for (int fd = 0; fd <= 2; ++fd) {
        if (fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
        // The lowest free number: fd itself, as the ones below it are open.
        // A closed standard output becomes /dev/full, where every write
        // fails, so that output written to it is reported as lost.
        int null = -1;
        if (fd == STDOUT_FILENO) {
            outputClosedAtStart = true;
            null = open("/dev/full", O_WRONLY);
        }
        if (null < 0) null = open("/dev/null", fd == 0 ? O_RDONLY : O_WRONLY);
        if (null >= 0 && null != fd) {
            dup2(null, fd);
            close(null);
        }
    }
    std::signal(SIGXFSZ, SIG_IGN);
    std::atexit(CheckStandardOutput);
}
