// Writing and reading position files with POSIX calls: a temporary file made
// with mkstemp beside the target, written, flushed and renamed over it.
#include "saves/file_store.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

FileCalls fileCalls = {::write, ::read, ::fsync, ::close, ::rename};

namespace {

// The permissions a plain create would give: 0666 less the umask.
mode_t OrdinaryMode() {
    mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

bool WriteAll(int fd, const std::uint8_t* data, std::size_t size) {
    std::size_t done = 0;
    while (done < size) {
        ssize_t n = fileCalls.write(fd, data + done, size - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// Makes the rename itself last; a failure here no longer matters to the save,
// which is already complete under its name.
void SyncFolder(const std::string& folder) {
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

WriteOutcome WritePositionFile(const std::string& name, const PositionBytes& bytes) {
    // The temporary name starts with a dot and is longer than any position
    // name, so it never stands for a position of its own.
    std::string::size_type slash = name.rfind('/');
    std::string folder = slash == std::string::npos ? std::string() : name.substr(0, slash + 1);
    std::string base = slash == std::string::npos ? name : name.substr(slash + 1);
    std::string pattern = folder + "." + base + ".tmp.XXXXXX";
    std::vector<char> temp(pattern.begin(), pattern.end());
    temp.push_back('\0');

    int fd = mkstemp(temp.data());
    if (fd < 0) return WriteOutcome::CannotCreate;
    fchmod(fd, OrdinaryMode());  // mkstemp gives 0600; without it the file merely stays private

    bool complete = WriteAll(fd, bytes.data(), bytes.size()) && fileCalls.fsync(fd) == 0;
    bool closed = fileCalls.close(fd) == 0;
    if (!complete || !closed) {
        ::unlink(temp.data());
        return WriteOutcome::Failed;
    }
    if (fileCalls.rename(temp.data(), name.c_str()) != 0) {
        int error = errno;
        ::unlink(temp.data());
        // A folder of that name: no file can be created under it.
        return error == EISDIR ? WriteOutcome::CannotCreate : WriteOutcome::Failed;
    }
    SyncFolder(folder);
    return WriteOutcome::Written;
}

ReadOutcome ReadPositionFile(const std::string& name, PositionBytes& bytes) {
    int fd = ::open(name.c_str(), O_RDONLY);
    if (fd < 0) return ReadOutcome::NotFound;
    struct stat info {};
    if (fstat(fd, &info) == 0 && S_ISDIR(info.st_mode)) {
        fileCalls.close(fd);
        return ReadOutcome::NotFound;
    }

    PositionBytes read{};
    std::size_t done = 0;
    bool failed = false;
    while (done < read.size()) {
        ssize_t n = fileCalls.read(fd, read.data() + done, read.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            failed = true;  // an error, or the end of a file shorter than a position
            break;
        }
        done += static_cast<std::size_t>(n);
    }
    fileCalls.close(fd);  // everything needed is read; closing cannot lose it
    if (failed) return ReadOutcome::Damaged;
    bytes = read;
    return ReadOutcome::Read;
}
