// Writing a whole buffer to a file descriptor, with write(2) alone, so that
// a signal handler may call it.
#pragma once

#include <unistd.h>

#include <cstddef>

// Writes until everything is out or the descriptor fails; false then.
inline bool WriteAll(int fd, const char* bytes, std::size_t length) {
    std::size_t done = 0;
    while (done < length) {
        ssize_t n = write(fd, bytes + done, length - done);
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}
