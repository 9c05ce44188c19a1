// Writing and reading position files with POSIX calls: a temporary file made
// with mkstemp beside the target, written, flushed and renamed over it; in
// place only where the folder allows no new file.
#include "saves/file_store.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <vector>

#include "saves/file_paths.h"

namespace {
int OpenFile(const char* path, int flags, mode_t mode) { return ::open(path, flags, mode); }
}  // namespace

FileCalls fileCalls = {::write, ::read, ::fsync, ::close, ::rename, OpenFile, ::mkstemp};

namespace {

// Signals that end the program are held back while a save has a temporary
// file or is writing a file in place, and arrive when it is done: so no
// temporary file is left behind and the position is whole or untouched,
// whatever handlers the program has (none in the plain-text mode, where
// they kill it).
class EndingSignalsHeld {
public:
    EndingSignalsHeld() {
        sigset_t set;
        sigemptyset(&set);
        for (int sig :
             {SIGTERM, SIGINT, SIGHUP, SIGQUIT, SIGPIPE, SIGALRM, SIGUSR1, SIGUSR2, SIGXCPU, SIGVTALRM, SIGPROF})
            sigaddset(&set, sig);
        pthread_sigmask(SIG_BLOCK, &set, &before);
    }
    ~EndingSignalsHeld() { pthread_sigmask(SIG_SETMASK, &before, nullptr); }
    EndingSignalsHeld(const EndingSignalsHeld&) = delete;
    EndingSignalsHeld& operator=(const EndingSignalsHeld&) = delete;

private:
    sigset_t before;
};

// The permissions a plain create would give: 0666 less the umask.
mode_t OrdinaryMode() {
    mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

// Why the last save failed.
WriteFailure lastFailure;

// A folder other than `failed` the player may write in: the home folder,
// else the one for temporary files. Empty when there is none.
std::string WritableFolderInstead(const std::string& failed) {
    char* resolved = ::realpath(failed.empty() ? "." : failed.c_str(), nullptr);
    std::string here = resolved != nullptr ? resolved : "";
    std::free(resolved);
    const char* candidates[] = {std::getenv("HOME"), std::getenv("TMPDIR"), "/tmp"};
    for (const char* candidate : candidates) {
        if (candidate == nullptr || candidate[0] != '/') continue;
        char* real = ::realpath(candidate, nullptr);
        if (real == nullptr) continue;
        std::string folder = real;
        std::free(real);
        struct stat info {};
        if (folder != here && ::stat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode) &&
            ::access(folder.c_str(), W_OK | X_OK) == 0)
            return candidate;
    }
    return {};
}

// Notes why a save into `folder` failed with the system's error, and gives
// Failed.
WriteOutcome Failed(int error, const std::string& folder) {
    lastFailure = WriteFailure{};
    switch (error) {
    case ENOENT:
        lastFailure.why = SaveFailure::FolderGone;
        break;
    case EACCES:
    case EPERM:
    case EROFS:
        lastFailure.why = SaveFailure::NoPermission;
        lastFailure.instead = WritableFolderInstead(folder);
        break;
    case ENOSPC:
    case EDQUOT:
        lastFailure.why = SaveFailure::DiskFull;
        break;
    case EFBIG:
        lastFailure.why = SaveFailure::FileTooBig;
        break;
    case EMFILE:
    case ENFILE:
        lastFailure.why = SaveFailure::TooManyFiles;
        break;
    default:
        break;
    }
    return WriteOutcome::Failed;
}

// The steps of writing a file; each notes the first error in `error` (0 when
// a write made no progress without one).
bool WriteAll(int fd, const std::uint8_t* data, std::size_t size, int& error) {
    std::size_t done = 0;
    while (done < size) {
        errno = 0;
        ssize_t n = fileCalls.write(fd, data + done, size - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            error = n < 0 ? errno : 0;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

bool Synced(int fd, int& error) {
    if (fileCalls.fsync(fd) == 0) return true;
    error = errno;
    return false;
}

bool Closed(int fd, int& error, bool firstError) {
    if (fileCalls.close(fd) == 0) return true;
    if (firstError) error = errno;
    return false;
}

// Makes the rename itself last; a failure here no longer matters to the save,
// which is already complete under its name.
void SyncFolder(const std::string& folder) {
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// Whether the player lets this file be written. The permission bits count
// even for the superuser, whom access() always lets through: a position
// made read-only is kept as it is by everyone.
bool MayReplace(const std::string& path, const struct stat& info) {
    if (::access(path.c_str(), W_OK) != 0) return false;
    return geteuid() != 0 || (info.st_mode & 0222) != 0;
}

// Why no temporary file could be made in the folder.
WriteOutcome CreateFailure(int error, const std::string& folder) {
    switch (error) {
    case ENOENT:
        // No folder of the name's folder part: the name is wrong. In the
        // current folder it means the folder itself was removed.
        return folder.empty() ? Failed(error, folder) : WriteOutcome::CannotCreate;
    case ENOTDIR:
    case EISDIR:
    case ENAMETOOLONG:
    case ELOOP:
    case EINVAL:
        return WriteOutcome::CannotCreate;
    default:  // no permission, a read-only disk, no room left
        return Failed(error, folder);
    }
}

// The folder will take no new file but the file itself may be written: the
// save goes into the file as it stands. There is no old copy to fall back on
// while it is written, so the bytes are synced before the save is confirmed;
// the 420 bytes go over a file that already has its blocks, so running out of
// room halfway is unlikely.
WriteOutcome WriteInPlace(const std::string& path, const PositionBytes& bytes) {
    const std::string folder = FolderOf(path);
    int fd = fileCalls.open(path.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_NOFOLLOW | O_CLOEXEC, 0);
    if (fd < 0) return Failed(errno, folder);
    struct stat info {};
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        fileCalls.close(fd);
        return Failed(0, folder);
    }
    int error = 0;
    bool complete = WriteAll(fd, bytes.data(), bytes.size(), error) &&
                    (info.st_size <= static_cast<off_t>(bytes.size()) ||
                     ftruncate(fd, static_cast<off_t>(bytes.size())) == 0 || ((error = errno), false)) &&
                    Synced(fd, error);
    bool closed = Closed(fd, error, complete);
    return complete && closed ? WriteOutcome::Written : Failed(error, folder);
}

}  // namespace

// Hard links: the save replaces the name it was given, as any save does;
// another name linked to the same file keeps the position it held. Writing
// through all the links would need a write in place, which a failing disk
// could leave half done.
WriteOutcome WritePositionFile(const std::string& name, const PositionBytes& bytes) {
    std::string disk, target;
    if (!DiskName(name, disk) || !FollowLinks(disk, target)) return WriteOutcome::CannotCreate;

    struct stat existing {};
    bool exists = ::lstat(target.c_str(), &existing) == 0;
    std::string folder = FolderOf(target);
    if (!exists && errno != ENOENT) return CreateFailure(errno, folder.empty() ? std::string(".") : folder);
    if (exists && !S_ISREG(existing.st_mode)) return WriteOutcome::CannotCreate;  // a folder, pipe, device
    if (exists && !MayReplace(target, existing)) {
        lastFailure = WriteFailure{SaveFailure::ReadOnlyFile, {}};
        return WriteOutcome::Failed;
    }

    RemoveStaleTemporaries(folder, BaseOf(target), kStaleTemporarySeconds);
    std::string pattern = TemporaryPattern(target);
    std::vector<char> temp(pattern.begin(), pattern.end());
    temp.push_back('\0');

    EndingSignalsHeld held;
    int fd = fileCalls.mkstemp(temp.data());
    if (fd < 0) {
        int error = errno;
        if (exists && (error == EACCES || error == EPERM)) return WriteInPlace(target, bytes);
        return CreateFailure(error, folder);
    }
    // mkstemp gives 0600: a new file gets what a plain create would give, a
    // replaced one keeps its own permissions and, where allowed, its owner.
    fchmod(fd, exists ? (existing.st_mode & 0777) : OrdinaryMode());
    if (exists && (existing.st_uid != geteuid() || existing.st_gid != getegid())) {
        int ignored = fchown(fd, existing.st_uid, existing.st_gid);
        (void)ignored;
    }

    int error = 0;
    bool complete = WriteAll(fd, bytes.data(), bytes.size(), error) && Synced(fd, error);
    bool closed = Closed(fd, error, complete);
    if (!complete || !closed) {
        ::unlink(temp.data());
        return Failed(error, folder);
    }
    if (fileCalls.rename(temp.data(), target.c_str()) != 0) {
        error = errno;
        ::unlink(temp.data());
        // A folder made under that name meanwhile: no file can be created there.
        return error == EISDIR ? WriteOutcome::CannotCreate : Failed(error, folder);
    }
    SyncFolder(folder);
    return WriteOutcome::Written;
}

namespace {
// The open never blocks (a pipe without a writer, a terminal, a device) and
// never makes a terminal ours; what it opened is used only if it is a
// regular file.
ReadOutcome ReadPositionAt(const std::string& name, PositionBytes& bytes) {
    std::string target;
    if (!FollowLinks(name, target)) return ReadOutcome::BadName;
    int fd = fileCalls.open(target.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_NOFOLLOW | O_CLOEXEC, 0);
    if (fd < 0) return errno == EACCES || errno == EPERM ? ReadOutcome::Unreadable : ReadOutcome::NotFound;
    struct stat info {};
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        fileCalls.close(fd);
        return ReadOutcome::NotFound;
    }

    // One byte more than a position is asked for: a longer file is no
    // position the game wrote, whatever its first 420 bytes hold.
    std::uint8_t read[kPositionFileSize + 1];
    std::size_t done = 0;
    bool failed = false;
    while (done < sizeof read) {
        ssize_t n = fileCalls.read(fd, read + done, sizeof read - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) failed = true;
        if (n <= 0) break;
        done += static_cast<std::size_t>(n);
    }
    fileCalls.close(fd);  // everything needed is read; closing cannot lose it
    if (failed || done != kPositionFileSize) return ReadOutcome::Damaged;
    std::copy(read, read + kPositionFileSize, bytes.begin());
    return ReadOutcome::Read;
}
}  // namespace

// The name is looked for as it is kept on disk (UTF-8), then as the bytes
// the game shows, which older saves used for letters outside ASCII.
ReadOutcome ReadPositionFile(const std::string& name, PositionBytes& bytes) {
    std::string disk;
    if (!DiskName(name, disk)) return ReadOutcome::BadName;
    ReadOutcome outcome = ReadPositionAt(disk, bytes);
    if (outcome == ReadOutcome::NotFound && disk != name) outcome = ReadPositionAt(name, bytes);
    return outcome;
}

WriteOutcome DiskPositionStore::Write(const std::string& name, const PositionBytes& bytes) {
    return WritePositionFile(name, bytes);
}

ReadOutcome DiskPositionStore::Read(const std::string& name, PositionBytes& bytes) {
    return ReadPositionFile(name, bytes);
}

WriteFailure DiskPositionStore::LastWriteFailure() const { return lastFailure; }

WriteFailure LastPositionFileFailure() { return lastFailure; }
