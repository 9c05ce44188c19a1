// SavePosition and LoadPosition called directly: the confirmation tone, the
// cancel answer, saves that cannot create or cannot finish their file, and
// the permissions of a new file.
#include <cerrno>
#include <sys/stat.h>

#include "saves_fixture.h"

namespace {

using SaveLoadTest = SavesTest;

TEST_F(SaveLoadTest, ConfirmationToneOnlyWithMelodiesOn) {
    for (bool on : {true, false}) {
        SCOPED_TRACE(on ? "melodies on" : "melodies off");
        ScriptedHost host;
        StartDirect(host);
        soundOn = on;

        SavePosition("P");
        EXPECT_EQ(LastMessage(), kSaved);
        EXPECT_FALSE(unsaved);
        EXPECT_EQ(ConfirmationTones(host), on ? 1 : 0);
        EXPECT_EQ(host.Tones().size(), on ? 1u : 0u);

        unsaved = true;
        LoadPosition("P");
        EXPECT_EQ(LastMessage(), kLoaded);
        EXPECT_FALSE(unsaved);
        EXPECT_EQ(ConfirmationTones(host), on ? 2 : 0);
        EXPECT_EQ(host.Tones().size(), on ? 2u : 0u);
    }
}

TEST_F(SaveLoadTest, CancelAnswerOnBothPaths) {
    for (const char* cancel : {"o", "O"}) {
        SCOPED_TRACE(cancel);
        ScriptedHost host;
        StartDirect(host);
        objectTable[Noun::Prozor].opened = 1;
        const Bytes flags = AllFlags();
        const auto window = MessageWindow(CurrentScreen());

        SavePosition(cancel);
        EXPECT_EQ(MessageWindow(CurrentScreen()), window);  // silent
        EXPECT_TRUE(Files().empty());
        EXPECT_TRUE(unsaved);

        LoadPosition(cancel);
        EXPECT_EQ(LastMessage(), kNotLoaded);
        EXPECT_EQ(AllFlags(), flags);
        EXPECT_EQ(score, 0);
        EXPECT_EQ(room, 1);
        EXPECT_TRUE(unsaved);
        EXPECT_TRUE(host.ToneLog().empty());
    }
}

// Names under which no file can be made: the save is given up with
// "Nemoguce ime." and nothing changes.
TEST_F(SaveLoadTest, NameThatCannotBeCreated) {
    WriteWholeFile("FILE", Bytes(3, 9));
    std::filesystem::create_directory("FOLDER");
    for (const char* name : {"NODIR/X", "FILE/X", "FOLDER"}) {
        SCOPED_TRACE(name);
        ScriptedHost host;
        StartDirect(host);
        SavePosition(name);
        EXPECT_EQ(LastMessage(), kBadName);
        EXPECT_TRUE(unsaved);
        EXPECT_TRUE(host.ToneLog().empty());
        EXPECT_EQ(Files(), (std::vector<std::string>{"FILE", "FOLDER"}));
        EXPECT_EQ(ReadWholeFile("FILE"), Bytes(3, 9));
        EXPECT_TRUE(std::filesystem::is_directory("FOLDER"));
        EXPECT_TRUE(std::filesystem::is_empty("FOLDER"));
    }
}

// A save that fails after its file was created leaves the old file as it was
// and no stray temporary file, says so, and keeps unsaved.
struct InjectedFault {
    const char* label;
    void (*install)();
    const char* reason = nullptr;  // the line after kNotSaved; none for an error that says nothing more
};
void PrintTo(const InjectedFault& c, std::ostream* os) { *os << c.label; }

const InjectedFault kFaults[] = {
    {"write",
     [] {
         fileCalls.write = [](int, const void*, size_t) -> ssize_t {
             errno = ENOSPC;
             return -1;
         };
     },
     kDiskFull},
    {"write_makes_no_progress", [] { fileCalls.write = [](int, const void*, size_t) -> ssize_t { return 0; }; }},
    {"fsync",
     [] {
         fileCalls.fsync = [](int) {
             errno = EIO;
             return -1;
         };
     }},
    {"close",
     [] {
         fileCalls.close = [](int fd) {
             ::close(fd);
             errno = EIO;
             return -1;
         };
     }},
    {"rename",
     [] {
         fileCalls.rename = [](const char*, const char*) {
             errno = EXDEV;
             return -1;
         };
     }},
};

class FailedSaveTest : public SavesTest, public ::testing::WithParamInterface<InjectedFault> {};

TEST_P(FailedSaveTest, LeavesOldFileAndGameAlone) {
    const Bytes old(420, 0xAB);
    WriteWholeFile("OLD", old);
    GetParam().install();

    for (const char* name : {"OLD", "NEW"}) {
        SCOPED_TRACE(name);
        ScriptedHost host;
        StartDirect(host);
        SavePosition(name);
        if (GetParam().reason != nullptr) {
            EXPECT_EQ(LineAfter(kNotSaved), GetParam().reason);
        } else {
            EXPECT_EQ(LastMessage(), kNotSaved);
        }
        EXPECT_TRUE(unsaved);
        EXPECT_TRUE(host.ToneLog().empty());
        EXPECT_EQ(Files(), std::vector<std::string>{"OLD"});
        EXPECT_EQ(ReadWholeFile("OLD"), old);
    }
}

INSTANTIATE_TEST_SUITE_P(Faults, FailedSaveTest, ::testing::ValuesIn(kFaults),
                         [](const auto& test) { return std::string(test.param.label); });

TEST_F(SaveLoadTest, InterruptedAndShortWritesStillGiveTheWholeFile) {
    static int calls;
    calls = 0;
    fileCalls.write = [](int fd, const void* data, size_t size) -> ssize_t {
        if (calls++ == 0 || calls > 1000) {  // interrupted once; gives up if the save never ends
            errno = calls > 1000 ? EIO : EINTR;
            return -1;
        }
        return ::write(fd, data, size < 7 ? size : 7);
    };
    ScriptedHost host;
    StartDirect(host);
    objectTable[Noun::Resetke].opened = 1;
    score = -5;
    moves = 300;
    room = 4;
    SavePosition("PIECES");
    EXPECT_EQ(LastMessage(), kSaved);
    EXPECT_EQ(ReadWholeFile("PIECES"), ExpectedFile(-5, 300, 4));
    EXPECT_GT(calls, 60);  // 420 bytes in pieces of 7
}

// The file is complete and in place before the save is confirmed: when the
// rename happens, no message, no tone and unsaved still set.
TEST_F(SaveLoadTest, ConfirmsOnlyOnceTheFileIsInPlace) {
    static ScriptedHost* host;
    static bool confirmedEarly;
    static int renames;
    ScriptedHost script;
    host = &script;
    confirmedEarly = false;
    renames = 0;
    fileCalls.rename = [](const char* from, const char* to) {
        ++renames;
        confirmedEarly = LastMessage() == kSaved || !unsaved || !host->ToneLog().empty();
        return ::rename(from, to);
    };
    StartDirect(script);
    SavePosition("P");
    EXPECT_EQ(renames, 1);
    EXPECT_FALSE(confirmedEarly);
    EXPECT_EQ(LastMessage(), kSaved);
    EXPECT_EQ(ConfirmationTones(script), 1);
}

TEST_F(SaveLoadTest, NewFileGetsOrdinaryPermissions) {
    umask(027);
    ScriptedHost host;
    StartDirect(host);
    SavePosition("P");
    struct stat info {};
    ASSERT_EQ(stat("P", &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0640u);  // 0666 under the umask, not a private 0600
}

}  // namespace
