// Landlock rules and resource limits for a caller's game.
#include "door/confinement.h"

#include <fcntl.h>
#include <linux/landlock.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstdint>

namespace {
// The access rights by the ABI that brought them, so that a kernel newer
// or older than the headers gets all it knows.
constexpr std::uint64_t kExecute = 1ULL << 0, kWriteFile = 1ULL << 1, kReadFile = 1ULL << 2, kReadDir = 1ULL << 3,
                        kRemoveDir = 1ULL << 4, kRemoveFile = 1ULL << 5, kMakeChar = 1ULL << 6, kMakeDir = 1ULL << 7,
                        kMakeReg = 1ULL << 8, kMakeSock = 1ULL << 9, kMakeFifo = 1ULL << 10, kMakeBlock = 1ULL << 11,
                        kMakeSym = 1ULL << 12, kRefer = 1ULL << 13, kTruncate = 1ULL << 14, kIoctlDev = 1ULL << 15;
constexpr std::uint64_t kNetBind = 1ULL << 0, kNetConnect = 1ULL << 1;
constexpr std::uint64_t kScopeAbstractSocket = 1ULL << 0, kScopeSignal = 1ULL << 1;
constexpr std::uint64_t kFileRights = kExecute | kWriteFile | kReadFile | kTruncate | kIoctlDev;

// The ruleset attribute as the newest ABI here has it; older kernels are
// given its first fields only.
struct RulesetAttr {
    std::uint64_t handledFs;
    std::uint64_t handledNet;
    std::uint64_t scoped;
};

struct PathBeneath {
    std::uint64_t allowed;
    std::int32_t parent;
} __attribute__((packed));

constexpr int kRulePathBeneath = 1;

std::uint64_t HandledFs(int version) {
    std::uint64_t rights = kExecute | kWriteFile | kReadFile | kReadDir | kRemoveDir | kRemoveFile | kMakeChar |
                           kMakeDir | kMakeReg | kMakeSock | kMakeFifo | kMakeBlock | kMakeSym;
    if (version >= 2) rights |= kRefer;
    if (version >= 3) rights |= kTruncate;
    if (version >= 5) rights |= kIoctlDev;
    return rights;
}

bool AddRule(int ruleset, int fd, std::uint64_t allowed, std::uint64_t handled) {
    struct stat info {};
    if (::fstat(fd, &info) != 0) return false;
    if (!S_ISDIR(info.st_mode)) allowed &= kFileRights;
    PathBeneath rule{allowed & handled, fd};
    return ::syscall(SYS_landlock_add_rule, ruleset, kRulePathBeneath, &rule, 0) == 0;
}

// A path that does not exist on this system needs no rule.
bool AddPathRule(int ruleset, const char* path, std::uint64_t allowed, std::uint64_t handled) {
    int fd = ::open(path, O_PATH | O_CLOEXEC);
    if (fd < 0) return true;
    bool added = AddRule(ruleset, fd, allowed, handled);
    ::close(fd);
    return added;
}

bool SetLimit(int resource, rlim_t soft, rlim_t hard) {
    struct rlimit limit {
        soft, hard
    };
    return ::setrlimit(resource, &limit) == 0;
}
}  // namespace

int ConfinementVersion() {
    long version = ::syscall(SYS_landlock_create_ruleset, nullptr, 0, LANDLOCK_CREATE_RULESET_VERSION);
    return version > 0 ? static_cast<int>(version) : 0;
}

bool LimitResources(const DoorSettings& settings) {
    // The soft CPU limit sends SIGXCPU, which ends the game; the hard one
    // a few seconds later kills a game that held it back.
    auto cpu = static_cast<rlim_t>(settings.cpuSeconds);
    auto memory = settings.memoryMiB > 0 ? static_cast<rlim_t>(settings.memoryMiB) << 20 : RLIM_INFINITY;
    auto files = static_cast<rlim_t>(settings.openFiles);
    auto size = static_cast<rlim_t>(settings.fileSizeKiB) << 10;
    return SetLimit(RLIMIT_CPU, cpu, cpu + 5) && SetLimit(RLIMIT_AS, memory, memory) &&
           SetLimit(RLIMIT_NOFILE, files, files) && SetLimit(RLIMIT_FSIZE, size, size) && SetLimit(RLIMIT_CORE, 0, 0);
}

bool ConfineTo(int callerFolder, const std::string& game) {
    int version = ConfinementVersion();
    if (version < 1) return false;
    RulesetAttr attr{HandledFs(version), version >= 4 ? kNetBind | kNetConnect : 0,
                     version >= 6 ? kScopeAbstractSocket | kScopeSignal : 0};
    std::size_t size = version >= 6 ? sizeof attr : version >= 4 ? 2 * sizeof(std::uint64_t) : sizeof(std::uint64_t);
    int ruleset = static_cast<int>(::syscall(SYS_landlock_create_ruleset, &attr, size, 0));
    if (ruleset < 0) return false;

    const std::uint64_t handled = attr.handledFs;
    const std::uint64_t read = kReadFile | kReadDir | kExecute;
    const std::uint64_t terminal = kReadFile | kWriteFile | kIoctlDev;
    // The caller's own folder: positions are files there, written through
    // a temporary file renamed over the old one. No folders, links or
    // special files.
    const std::uint64_t own = kReadFile | kReadDir | kWriteFile | kRemoveFile | kMakeReg | kTruncate | kRefer;
    bool ok = AddRule(ruleset, callerFolder, own, handled);
    // Programs, libraries, terminal descriptions, the locale. Not /etc as a
    // whole, nor /home, /tmp, /var, /dev/snd (no caller plays on this
    // machine's speaker).
    for (const char* path : {"/usr", "/lib", "/lib64", "/lib32", "/bin", "/etc/ld.so.cache", "/etc/terminfo",
                             "/etc/localtime", "/etc/locale.alias"})
        ok = ok && AddPathRule(ruleset, path, read, handled);
    ok = ok && AddPathRule(ruleset, game.c_str(), kReadFile | kExecute, handled);
    for (const char* path : {"/dev/null", "/dev/tty", "/dev/pts"})
        ok = ok && AddPathRule(ruleset, path, terminal, handled);
    ok = ok && AddPathRule(ruleset, "/dev/urandom", kReadFile, handled);
#ifdef TARVEN_DOOR_SANITIZED
    // A game built with the sanitizers reads its own maps in /proc; only
    // the test builds of the door, which run such a game, allow it.
    ok = ok && AddPathRule(ruleset, "/proc", kReadFile | kReadDir, handled);
#endif

    ok = ok && ::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 && ::syscall(SYS_landlock_restrict_self, ruleset, 0) == 0;
    ::close(ruleset);
    return ok;
}
