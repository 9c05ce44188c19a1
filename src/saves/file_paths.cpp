// Link following, path pieces and the clean-up of stale temporary files.
#include "saves/file_paths.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <climits>
#include <cstdint>
#include <ctime>

#include "console/cp437.h"
#include "console/utf8.h"

namespace {
// Turns a position's name into the path to open or replace, and clears away temporary files of
// interrupted saves. DiskName encodes the shown name, then FollowLinks resolves it one link at a
// time, checking ownership at each step. TemporaryPattern and IsTemporaryOf share the tail and the
// random length, so the clean-up recognises what a save creates; change them together.
constexpr int kMaxLinks = 40;  // as many as the system itself follows
constexpr const char* kTemporaryTail = ".tmp.";
constexpr std::size_t kRandomLength = 6;  // mkstemp's XXXXXX

bool IsTemporaryOf(const std::string& entry, const std::string& base) {
    std::string head = "." + base + kTemporaryTail;
    // For base "igra" the head ".igra.tmp." has 10 characters, so only names of 16 go on to the
    // check of the last six.
    if (entry.size() != head.size() + kRandomLength || entry.compare(0, head.size(), head) != 0) return false;
    for (std::size_t i = head.size(); i < entry.size(); ++i)
        if (!std::isalnum(static_cast<unsigned char>(entry[i]))) return false;
    return true;
}
}  // namespace

std::string FolderOf(const std::string& path) {
    std::string::size_type slash = path.rfind('/');
    // The slash stays with the folder, so FolderOf plus BaseOf gives back the path unchanged.
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string BaseOf(const std::string& path) {
    std::string::size_type slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string TemporaryPattern(const std::string& path) {
    return FolderOf(path) + "." + BaseOf(path) + kTemporaryTail + std::string(kRandomLength, 'X');
}

namespace {
// The system's rule for links in shared folders: in a sticky folder
// that others may write to, a link is followed only when it belongs to
// this user or to the folder's owner.
bool MayFollow(const std::string& link, const struct stat& linkInfo) {
    if (linkInfo.st_uid == geteuid()) return true;
    std::string folder = FolderOf(link);
    struct stat info {};
    // A folder that cannot be examined counts as a refusal.
    if (::stat(folder.empty() ? "." : folder.c_str(), &info) != 0) return false;
    bool shared = (info.st_mode & S_ISVTX) != 0 && (info.st_mode & S_IWOTH) != 0;
    return !shared || info.st_uid == linkInfo.st_uid;
}

// The same rule for links among the folders a name passes through.
bool MayFollowFolders(const std::string& path) {
    // The search starts at 1 to pass over a leading slash: "/a/b/c" checks "/a" and "/a/b". The
    // last piece is left to FollowLinks.
    for (std::string::size_type slash = path.find('/', 1); slash != std::string::npos;
         slash = path.find('/', slash + 1)) {
        std::string folder = path.substr(0, slash);
        struct stat info {};
        if (::lstat(folder.c_str(), &info) == 0 && S_ISLNK(info.st_mode) && !MayFollow(folder, info)) return false;
    }
    return true;
}
}  // namespace

bool DiskName(const std::string& shown, std::string& disk) {
    disk.clear();
    for (char c : shown) {
        auto code = static_cast<std::uint8_t>(c);
        // A refusal can leave the earlier characters in disk, so use it only after true.
        if (code < 0x20 || code == 0x7F) return false;
        if (code < 0x80) {
            disk.push_back(c);
        } else {
            AppendUtf8(disk, Cp437ToUnicode(code));
        }
    }
    return true;
}

bool FollowLinks(const std::string& name, std::string& target) {
    std::string path = name;
    // The extra pass lets a chain of exactly 40 links reach its file; a 41st link ends in false.
    for (int step = 0; step <= kMaxLinks; ++step) {
        if (!MayFollowFolders(path)) return false;
        struct stat info {};
        // A name that does not exist also succeeds here, which lets a save create a new file.
        if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) {
            target = path;
            return true;
        }
        if (!MayFollow(path, info)) return false;
        char link[PATH_MAX];
        ssize_t n = ::readlink(path.c_str(), link, sizeof link);
        // readlink adds no terminator and cuts silently, so a completely filled buffer may hold
        // only part of the target.
        if (n <= 0 || static_cast<std::size_t>(n) >= sizeof link) {
            target = path;  // the system's own calls will say what is wrong
            return true;
        }
        std::string to(link, static_cast<std::size_t>(n));
        // A relative target counts from the link's own folder: "a/b" pointing to "../c" becomes
        // "a/../c". The next pass checks the folders of this new path.
        path = to[0] == '/' ? to : FolderOf(path) + to;
    }
    return false;
}

void RemoveStaleTemporaries(const std::string& folder, const std::string& base, int olderThanSeconds) {
    DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
    if (dir == nullptr) return;
    const std::time_t limit = std::time(nullptr) - olderThanSeconds;
    while (const dirent* entry = ::readdir(dir)) {
        if (!IsTemporaryOf(entry->d_name, base)) continue;
        struct stat info {};
        // Examines the entry itself, so a symbolic link fails the regular-file test below instead
        // of being judged by its target.
        if (::fstatat(::dirfd(dir), entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0) continue;
        if (!S_ISREG(info.st_mode) || info.st_uid != geteuid() || info.st_mtime >= limit) continue;
        ::unlinkat(::dirfd(dir), entry->d_name, 0);
    }
    ::closedir(dir);
}
