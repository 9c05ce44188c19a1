// What a save or a load does with names that are not plain writable files:
// pipes, devices, folders, files without permission, symbolic links, folders
// that take no new file, a current folder that is gone, and the temporary
// files an interrupted save left behind.
//
// Where the test runs as the superuser, whom the permission bits do not
// stop, the refusal the system would give is injected instead.
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <utime.h>

#include "saves_fixture.h"

namespace {

const Bytes kOld(420, 0xAB);

bool AsRoot() { return geteuid() == 0; }

struct stat StatOf(const std::string& path) {
    struct stat info {};
    EXPECT_EQ(lstat(path.c_str(), &info), 0) << path;
    return info;
}

mode_t ModeOf(const std::string& path) { return StatOf(path).st_mode & 07777; }

void RefuseOpen() {
    fileCalls.open = [](const char*, int, mode_t) {
        errno = EACCES;
        return -1;
    };
}

void RefuseNewFiles() {
    fileCalls.mkstemp = [](char*) {
        errno = EACCES;
        return -1;
    };
}

// A folder "RO" that takes no new file, holding a writable position "RO/P".
void ReadOnlyFolderWithFile() {
    ASSERT_TRUE(std::filesystem::create_directory("RO"));
    WriteWholeFile("RO/P", kOld);
    chmod("RO", 0555);
    if (AsRoot()) RefuseNewFiles();
}

struct StoreCase {
    const char* label;
    void (*prepare)();
    bool save;         // SavePosition, else LoadPosition
    const char* name;  // the position name given
    const char* message;
    void (*check)();               // what must stand on disk afterwards
    const char* reason = nullptr;  // the line after the message, if one must follow
};
void PrintTo(const StoreCase& c, std::ostream* os) { *os << c.label; }

const StoreCase kStoreCases[] = {
    {"load_fifo", [] { ASSERT_EQ(mkfifo("P", 0644), 0); }, false, "P", kNotFound,
     [] { EXPECT_TRUE(S_ISFIFO(StatOf("P").st_mode)); }},
    {"save_fifo", [] { ASSERT_EQ(mkfifo("P", 0644), 0); }, true, "P", kBadName,
     [] { EXPECT_TRUE(S_ISFIFO(StatOf("P").st_mode)); }},
    // /dev/zero would give 420 zero bytes: a device is still no position.
    {"load_device", [] {}, false, "/dev/zero", kNotFound, [] {}},
    {"load_folder", [] { std::filesystem::create_directory("P"); }, false, "P", kNotFound,
     [] { EXPECT_TRUE(std::filesystem::is_empty("P")); }},
    {"save_folder", [] { std::filesystem::create_directory("P"); }, true, "P", kBadName,
     [] { EXPECT_TRUE(std::filesystem::is_empty("P")); }},
    {"load_unreadable_file",
     [] {
         WriteWholeFile("P", kOld);
         chmod("P", 0200);
         if (AsRoot()) RefuseOpen();
     },
     false, "P", kNotLoaded, [] { EXPECT_EQ(ModeOf("P"), 0200u); }},
    {"save_read_only_file",
     [] {
         WriteWholeFile("P", kOld);
         chmod("P", 0444);
     },
     true, "P", kNotSaved,
     [] {
         EXPECT_EQ(ModeOf("P"), 0444u);
         chmod("P", 0644);
         EXPECT_EQ(ReadWholeFile("P"), kOld);
     },
     kReadOnlyFile},
    {"save_through_symlink",
     [] {
         std::filesystem::create_directory("SUB");
         WriteWholeFile("SUB/REAL", kOld);
         chmod("SUB/REAL", 0640);
         ASSERT_EQ(symlink("SUB/REAL", "P"), 0);
     },
     true, "P", kSaved,
     [] {
         EXPECT_TRUE(S_ISLNK(StatOf("P").st_mode)) << "the link stays a link";
         EXPECT_EQ(ReadWholeFile("SUB/REAL"), ExpectedFile(3, 4, 1));
         EXPECT_EQ(ModeOf("SUB/REAL"), 0640u);
         EXPECT_EQ(std::distance(std::filesystem::directory_iterator("SUB"), {}), 1);
     }},
    {"save_through_dangling_symlink", [] { ASSERT_EQ(symlink("NEW", "P"), 0); }, true, "P", kSaved,
     [] {
         EXPECT_TRUE(S_ISLNK(StatOf("P").st_mode));
         EXPECT_EQ(ReadWholeFile("NEW"), ExpectedFile(3, 4, 1));
     }},
    {"save_through_symlink_loop",
     [] {
         ASSERT_EQ(symlink("Q", "P"), 0);
         ASSERT_EQ(symlink("P", "Q"), 0);
     },
     true, "P", kBadName, [] { EXPECT_TRUE(S_ISLNK(StatOf("P").st_mode)); }},
    {"save_file_in_read_only_folder", ReadOnlyFolderWithFile, true, "RO/P", kSaved,
     [] {
         EXPECT_EQ(ReadWholeFile("RO/P"), ExpectedFile(3, 4, 1));
         EXPECT_EQ(std::distance(std::filesystem::directory_iterator("RO"), {}), 1);
         chmod("RO", 0755);
     }},
    {"save_new_file_in_read_only_folder", ReadOnlyFolderWithFile, true, "RO/N", kNotSaved,
     [] {
         EXPECT_EQ(ReadWholeFile("RO/P"), kOld);
         EXPECT_EQ(std::distance(std::filesystem::directory_iterator("RO"), {}), 1);
         chmod("RO", 0755);
     },
     kNoPermission},
    // Names on disk are UTF-8 of what the game shows; control characters
    // name nothing.
    {"save_name_outside_ascii", [] {}, true, "CAF\x82", kSaved,
     [] { EXPECT_EQ(ReadWholeFile("CAF\xC3\xA9"), ExpectedFile(3, 4, 1)); }},
    {"load_name_saved_in_the_code_page", [] { WriteWholeFile("CAF\x82", ExpectedFile(5, 6, 1)); }, false, "CAF\x82",
     kLoaded, [] { EXPECT_EQ(score, 5); }},
    {"save_name_with_bel", [] {}, true,
     "A\x07"
     "B",
     kBadName,
     [] {
         EXPECT_FALSE(
             std::filesystem::exists("A\x07"
                                     "B"));
     }},
    {"load_name_with_escape",
     [] {
         WriteWholeFile(
             "A\x1b"
             "B",
             ExpectedFile(5, 6, 1));
     },
     false,
     "A\x1b"
     "B",
     kBadName, [] { EXPECT_EQ(score, 3); }},
};

class FileStoreTest : public SavesTest, public ::testing::WithParamInterface<StoreCase> {};

TEST_P(FileStoreTest, RefusesOrSavesAndSaysWhy) {
    const StoreCase& c = GetParam();
    ScriptedHost host;
    StartDirect(host);
    score = 3;
    moves = 4;
    c.prepare();
    const Bytes flags = AllFlags();

    if (c.save) {
        SavePosition(c.name);
    } else {
        LoadPosition(c.name);
        EXPECT_EQ(AllFlags(), flags);
        EXPECT_EQ(room, 1);
    }
    if (c.reason != nullptr) {
        EXPECT_EQ(LineAfter(c.message), c.reason);
    } else {
        EXPECT_EQ(LastMessage(), c.message);
    }
    EXPECT_EQ(unsaved, std::string(c.message) != kSaved && std::string(c.message) != kLoaded);
    c.check();
}

INSTANTIATE_TEST_SUITE_P(Names, FileStoreTest, ::testing::ValuesIn(kStoreCases),
                         [](const auto& test) { return std::string(test.param.label); });

using FileStore = SavesTest;

// A file the player may write keeps its permissions when it is replaced.
TEST_F(FileStore, ReplacedFileKeepsItsMode) {
    for (mode_t mode : {0600, 0640, 0664, 0606}) {
        SCOPED_TRACE(mode);
        ScriptedHost host;
        StartDirect(host);
        score = 3;
        moves = 4;
        WriteWholeFile("P", kOld);
        chmod("P", mode);
        SavePosition("P");
        EXPECT_EQ(LastMessage(), kSaved);
        EXPECT_EQ(ReadWholeFile("P"), ExpectedFile(3, 4, 1));
        EXPECT_EQ(ModeOf("P"), mode);
    }
}

// The folder taking no new file: the save goes into the file itself, which
// stays the same file (and so keeps its mode, owner and links).
TEST_F(FileStore, InPlaceSaveKeepsTheFile) {
    ScriptedHost host;
    StartDirect(host);
    score = 3;
    moves = 4;
    ReadOnlyFolderWithFile();
    WriteWholeFile("RO/P", Bytes(500, 0xCD));  // longer than a position: cut to 420
    const ino_t before = StatOf("RO/P").st_ino;
    SavePosition("RO/P");
    EXPECT_EQ(LastMessage(), kSaved);
    EXPECT_EQ(StatOf("RO/P").st_ino, before);
    EXPECT_EQ(ReadWholeFile("RO/P"), ExpectedFile(3, 4, 1));
    chmod("RO", 0755);
}

// The current folder was removed while playing: the name is fine, the
// position just cannot be written.
TEST_F(FileStore, VanishedCurrentFolder) {
    ASSERT_TRUE(std::filesystem::create_directory("GONE"));
    ASSERT_EQ(chdir("GONE"), 0);
    ASSERT_EQ(rmdir((dir + "/GONE").c_str()), 0);
    ScriptedHost host;
    StartDirect(host);
    score = 3;
    moves = 4;
    SavePosition("P");
    EXPECT_EQ(LineAfter(kNotSaved), kFolderGone);
    EXPECT_TRUE(unsaved);
}

// A save removes the temporaries its own name left behind a minute or more
// ago, and nothing else.
TEST_F(FileStore, RemovesItsOwnStaleTemporaries) {
    const std::vector<std::string> old = {
        ".P.tmp.AB12cd",   // removed: the pattern of a save of P, old
        ".P.tmp.AB12c",    // too short for the pattern
        ".P.tmp.AB12cde",  // too long
        ".P.tmp.AB-2cd",   // not what mkstemp makes
        ".Q.tmp.AB12cd",   // another position's
        "P.tmp.AB12cd",    // no dot
    };
    for (const std::string& name : old) {
        WriteWholeFile(name, Bytes(3, 1));
        struct timeval times[2] = {{time(nullptr) - 120, 0}, {time(nullptr) - 120, 0}};
        ASSERT_EQ(utimes(name.c_str(), times), 0);
    }
    WriteWholeFile(".P.tmp.young1", Bytes(3, 1));  // a save running now, maybe in another game
    ASSERT_EQ(mkdir(".P.tmp.dir123", 0755), 0);    // not a file
    struct timeval times[2] = {{time(nullptr) - 120, 0}, {time(nullptr) - 120, 0}};
    ASSERT_EQ(utimes(".P.tmp.dir123", times), 0);

    ScriptedHost host;
    StartDirect(host);
    score = 3;
    moves = 4;
    SavePosition("P");
    EXPECT_EQ(LastMessage(), kSaved);
    EXPECT_EQ(Files(), (std::vector<std::string>{".P.tmp.AB-2cd", ".P.tmp.AB12c", ".P.tmp.AB12cde", ".P.tmp.dir123",
                                                 ".P.tmp.young1", ".Q.tmp.AB12cd", "P", "P.tmp.AB12cd"}));
}

// A signal that ends the program arriving while the temporary file is
// synced, with the default action (as in the plain-text mode): the program
// ends only after the save, with no temporary file left and the new
// position whole; or, for a save into a file in place, the same.
int signalAtSync = 0;

TEST_F(FileStore, EndingSignalAtSyncLeavesNoTemporary) {
    for (bool inPlace : {false, true}) {
        for (int sig : {SIGTERM, SIGINT, SIGHUP, SIGQUIT}) {
            SCOPED_TRACE(std::string(strsignal(sig)) + (inPlace ? ", in place" : ""));
            std::filesystem::remove_all("F");
            ASSERT_TRUE(std::filesystem::create_directory("F"));
            WriteWholeFile("F/P", kOld);
            if (inPlace) {
                chmod("F", 0555);
                if (AsRoot()) RefuseNewFiles();
            }
            signalAtSync = sig;
            pid_t child = fork();
            ASSERT_GE(child, 0);
            if (child == 0) {
                rlimit noCore{0, 0};
                setrlimit(RLIMIT_CORE, &noCore);
                for (int s : {SIGTERM, SIGINT, SIGHUP, SIGQUIT}) signal(s, SIG_DFL);
                fileCalls.fsync = [](int fd) {
                    kill(getpid(), signalAtSync);
                    return ::fsync(fd);
                };
                ScriptedHost host;
                StartDirect(host);
                score = 3;
                moves = 4;
                SavePosition("F/P");
                _exit(LastMessage() == kSaved ? 0 : 1);  // the signal was lost
            }
            int status = 0;
            ASSERT_EQ(waitpid(child, &status, 0), child);
            EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == sig) << "status " << status;
            chmod("F", 0755);
            fileCalls = savedCalls;
            std::vector<std::string> left;
            for (const auto& entry : std::filesystem::directory_iterator("F"))
                left.push_back(entry.path().filename().string());
            EXPECT_EQ(left, std::vector<std::string>{"P"});
            Bytes now = ReadWholeFile("F/P");
            EXPECT_EQ(now.size(), 420u);
            EXPECT_NE(now, kOld);
        }
    }
}

// Links in a sticky folder that anyone may write to (as /tmp), made by
// another user (nobody): a save or load follows one only when it is the
// player's or the folder owner's, as the system itself does; a refused link
// leaves its target untouched. Run as the superuser, the test gives the
// links and the folder their owners itself.
TEST_F(FileStore, LinksInSharedStickyFolders) {
    if (!AsRoot()) GTEST_SKIP() << "needs the superuser to make files of another user";
    const uid_t nobody = 65534;
    const struct {
        const char* label;
        mode_t folderMode;
        uid_t folderOwner;
        uid_t linkOwner;
        bool followed;
    } cases[] = {
        {"another user's link in a shared sticky folder", 01777, 0, nobody, false},
        {"the player's own link there", 01777, 0, 0, true},
        {"the folder owner's link", 01777, nobody, nobody, true},
        {"another user's link in a folder without the sticky bit", 0777, 0, nobody, true},
        {"another user's link in a sticky folder others may not write", 01775, 0, nobody, true},
    };
    for (const auto& c : cases) {
        for (bool save : {true, false}) {
            SCOPED_TRACE(std::string(c.label) + (save ? ", save" : ", load"));
            std::filesystem::remove_all("SHARED");
            std::filesystem::remove_all("NOTES");
            ASSERT_EQ(mkdir("SHARED", 0700), 0);
            ASSERT_EQ(chmod("SHARED", c.folderMode), 0);
            ASSERT_EQ(chown("SHARED", c.folderOwner, 0), 0);
            // The target is a position to load, or 500 bytes a save must replace.
            const Bytes target = save ? Bytes(500, 'n') : ExpectedFile(3, 4, 1);
            WriteWholeFile("NOTES", target);
            ASSERT_EQ(symlink((dir + "/NOTES").c_str(), "SHARED/SOBA"), 0);
            ASSERT_EQ(lchown("SHARED/SOBA", c.linkOwner, 0), 0);

            ScriptedHost host;
            StartDirect(host);
            score = 3;
            moves = 4;
            if (save) {
                SavePosition("SHARED/SOBA");
                EXPECT_EQ(LastMessage(), c.followed ? kSaved : kBadName);
                EXPECT_EQ(ReadWholeFile("NOTES"), c.followed ? ExpectedFile(3, 4, 1) : Bytes(500, 'n'));
            } else {
                LoadPosition("SHARED/SOBA");
                EXPECT_EQ(LastMessage(), c.followed ? kLoaded : kBadName);
                EXPECT_EQ(ReadWholeFile("NOTES"), target);
            }
            EXPECT_TRUE(S_ISLNK(StatOf("SHARED/SOBA").st_mode));
        }
    }

    // Another user's link to a folder, there: nothing is saved through it.
    std::filesystem::remove_all("SHARED");
    std::filesystem::remove_all("MINE");
    ASSERT_EQ(mkdir("SHARED", 01777), 0);
    ASSERT_EQ(chmod("SHARED", 01777), 0);
    ASSERT_EQ(mkdir("MINE", 0755), 0);
    ASSERT_EQ(symlink((dir + "/MINE").c_str(), "SHARED/DIR"), 0);
    ASSERT_EQ(lchown("SHARED/DIR", nobody, 0), 0);
    ScriptedHost host;
    StartDirect(host);
    SavePosition("SHARED/DIR/P");
    EXPECT_EQ(LastMessage(), kBadName);
    EXPECT_TRUE(std::filesystem::is_empty("MINE"));
}

}  // namespace
