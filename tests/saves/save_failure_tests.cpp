// A save that fails for a reason the player can do something about says
// which, on the line after "Pozicija nije snimljena.", each brought about for
// real: a read-only folder, a full disk (a small tmpfs filled up), the
// file-size limit and the open-files limit. (A removed folder:
// FileStore.VanishedCurrentFolder.)
#include <fcntl.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/resource.h>

#include "saves_fixture.h"

namespace {

bool AsRoot() { return geteuid() == 0; }

// A small tmpfs mounted on `folder` (the superuser's only); false where
// this system allows no mount.
bool MountSmallDisk(const char* folder, unsigned long flags) {
    std::filesystem::create_directory(folder);
    return mount("tmpfs", folder, "tmpfs", flags, "size=64k,nr_inodes=64") == 0;
}

// Fills the disk mounted on `folder` to its last byte.
void FillDisk(const char* folder) {
    int fd = open((std::string(folder) + "/FILLER").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ASSERT_GE(fd, 0);
    const std::vector<char> block(4096, 'f');
    while (write(fd, block.data(), block.size()) > 0) {}
    while (write(fd, block.data(), 1) > 0) {}
    close(fd);
}

// A limit lowered for the length of one save, and put back.
class LimitFor {
public:
    LimitFor(int which, rlim_t value) : resource(which) {
        getrlimit(resource, &before);
        rlimit lowered = before;
        lowered.rlim_cur = value;
        ok = setrlimit(resource, &lowered) == 0;
    }
    ~LimitFor() { setrlimit(resource, &before); }
    bool ok = false;

private:
    int resource;
    rlimit before{};
};

// The lowest file descriptor not in use: an open-files limit at it lets no
// file more be opened.
rlim_t LowestFreeDescriptor() {
    int fd = dup(0);
    close(fd);
    return static_cast<rlim_t>(fd);
}

using SaveFailureTest = SavesTest;

TEST_F(SaveFailureTest, ReadOnlyFolderSaysSoAndWhereTheGameCouldSave) {
    TempDir home("tarven-home");
    const char* oldHome = std::getenv("HOME");
    const std::string savedHome = oldHome != nullptr ? oldHome : "";
    setenv("HOME", home.Path().c_str(), 1);
    bool mounted = false;
    if (AsRoot()) {
        // Permission bits do not hold the superuser back: a read-only disk does.
        mounted = MountSmallDisk("RO", MS_RDONLY);
        if (!mounted) GTEST_SKIP() << "the superuser cannot mount a read-only tmpfs here";
    } else {
        std::filesystem::create_directory("RO");
        chmod("RO", 0555);
    }
    ScriptedHost host;
    StartDirect(host);
    SavePosition("RO/P");
    EXPECT_EQ(LineAfter(kNotSaved), kNoPermission);
    EXPECT_EQ(LineAfter(kNoPermission), std::string("Snimati mozete ako igru pokrenete u ") + home.Path() + ".");
    EXPECT_TRUE(unsaved);
    EXPECT_TRUE(std::filesystem::is_empty("RO"));
    if (mounted) umount2("RO", MNT_DETACH);
    chmod("RO", 0755);
    setenv("HOME", savedHome.c_str(), 1);
}

TEST_F(SaveFailureTest, FullDiskSaysSo) {
    if (!AsRoot() || !MountSmallDisk("DISK", 0)) GTEST_SKIP() << "needs the superuser to mount a small tmpfs";
    FillDisk("DISK");
    WriteWholeFile("DISK/OLD", {});  // an old position to replace, if a file still fits
    ScriptedHost host;
    StartDirect(host);
    SavePosition("DISK/P");
    EXPECT_EQ(LineAfter(kNotSaved), kDiskFull);
    EXPECT_FALSE(std::filesystem::exists("DISK/P"));
    EXPECT_TRUE(unsaved);
    umount2("DISK", MNT_DETACH);
}

TEST_F(SaveFailureTest, LimitsSaySo) {
    // The size limit sends SIGXFSZ, which the program ignores (the write
    // then fails with EFBIG); so does this test.
    struct sigaction ignore {
    }, before{};
    ignore.sa_handler = SIG_IGN;
    sigaction(SIGXFSZ, &ignore, &before);
    const struct {
        const char* label;
        int resource;
        rlim_t (*value)();
        const char* reason;
    } cases[] = {
        {"a file-size limit under a position's size", RLIMIT_FSIZE, [] { return rlim_t{100}; }, kFileTooBig},
        {"no file more may be opened", RLIMIT_NOFILE, LowestFreeDescriptor, kTooManyFiles},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        ScriptedHost host;
        StartDirect(host);
        {
            LimitFor limit(c.resource, c.value());
            ASSERT_TRUE(limit.ok);
            SavePosition("P");
        }
        EXPECT_EQ(LineAfter(kNotSaved), c.reason);
        EXPECT_TRUE(unsaved);
        EXPECT_TRUE(Files().empty()) << "no file and no temporary file left";
    }
    sigaction(SIGXFSZ, &before, nullptr);
}

}  // namespace
