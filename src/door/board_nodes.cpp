// Nodes as lock files node-0 .. node-(N-1), each held with flock.
#include "door/board_nodes.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

int TakeNode(const std::string& folder, int count) {
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) return -2;
    int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (dir < 0) return -2;
    for (int node = 0; node < count; ++node) {
        std::string name = "node-" + std::to_string(node);
        int fd = ::openat(dir, name.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0) {
            ::close(dir);
            return -2;
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            ::close(dir);
            // The descriptor is returned still open because the lock lasts only while it stays
            // open. With node-0 locked elsewhere and node-1 free, the first pass closes its
            // descriptor and moves on, and the second returns here.
            return fd;
        }
        ::close(fd);
    }
    ::close(dir);
    // A `count` of 0 also ends here, once the folder has opened.
    return -1;
}
