// The bytes of a position file: what a save writes, what a load takes from
// it, and what happens with files that are too short, too long or unreadable.
#include <cerrno>
#include <sys/stat.h>

#include "saves_fixture.h"

namespace {

mode_t ModeOf(const std::string& name) {
    // The braces zero the struct, so when stat fails the expectation is reported and the returned
    // mode is 0, not leftover stack bytes.
    struct stat info {};
    EXPECT_EQ(stat(name.c_str(), &info), 0);
    // The mask drops the file type bits and keeps the permission, set-id and sticky bits, so a
    // regular file compares as plain 0644.
    return info.st_mode & 07777;
}

using PositionFileTest = SavesTest;

TEST_F(PositionFileTest, FreshGameSavesZerosButRoomAndRunningNodes) {
    ScriptedHost host;
    host.Key(' ').Command("snimi POS1");
    GameResult result = RunGame(host);
    ASSERT_TRUE(result.exhausted);

    Bytes file = ReadWholeFile("POS1");
    ASSERT_EQ(file.size(), 420u);
    for (std::size_t i = 0; i < file.size(); ++i) {
        // Byte 6 is the low byte of the room counter, which starts at 1. Offset 26 * 10 + 2 = 262
        // is the third byte, active, of record 27, because records are ten bytes long and numbered
        // from 1.
        std::uint8_t expected = (i == 6 || i == 26 * 10 + 2) ? 1 : 0;
        EXPECT_EQ(file[i], expected) << "byte " << i;
    }
    EXPECT_EQ(Files(), std::vector<std::string>{"POS1"});  // no temporary file left
    EXPECT_EQ(ModeOf("POS1"), 0644u);                      // 0666 under the umask 022
    EXPECT_EQ(LastMessage(), kSaved);
    EXPECT_EQ(ConfirmationTones(host), 1);
    EXPECT_FALSE(unsaved);
}

// Flags of 0 and 1 in a different pattern in each of the four places, so
// that a flag read into the wrong record or place shows; the counters at
// values whose two bytes differ.
TEST_F(PositionFileTest, EveryFlagAndCounterSurvivesSaveAndLoad) {
    ScriptedHost host;
    StartDirect(host);
    for (int i = 1; i <= 42; ++i) {
        objectTable[i].opened = static_cast<std::uint8_t>(i % 2);
        objectTable[i].carried = static_cast<std::uint8_t>(i / 2 % 2);
        objectTable[i].active = static_cast<std::uint8_t>(i / 4 % 2);
        objectTable[i].revealed = static_cast<std::uint8_t>(i % 3 == 0);
    }
    const Bytes flags = AllFlags();
    const Text description = objectTable[1].text;
    const std::int16_t savedScore = 77, savedMoves = 0x1234, savedRoom = 21;

    score = savedScore;
    moves = savedMoves;
    room = savedRoom;
    SavePosition("ROUND");
    EXPECT_EQ(ReadWholeFile("ROUND"), ExpectedFile(savedScore, savedMoves, savedRoom));

    for (int i = 1; i <= 42; ++i) {
        ObjectRecord& o = objectTable[i];
        o.opened = o.carried = o.active = o.revealed = 0x5A;
    }
    score = moves = room = 9;
    unsaved = true;
    LoadPosition("ROUND");

    EXPECT_EQ(AllFlags(), flags);
    EXPECT_EQ(score, savedScore);
    EXPECT_EQ(moves, savedMoves);
    EXPECT_EQ(room, savedRoom);
    EXPECT_FALSE(unsaved);
    EXPECT_TRUE(objectTable[1].text == description);  // descriptions are not part of a position
    EXPECT_EQ(LastMessage(), kLoaded);
}

// A file made by hand, with a flag pattern of its own in each record,
// loaded from the command line; bytes 4..9 of records 2..42 are not used.
// (The same file with bytes after its 420th is refused: kFailedLoads.)
TEST_F(PositionFileTest, HandMadeFileLoadsEveryField) {
    Bytes file(420, 0xEE);
    for (int i = 1; i <= 42; ++i) {
        std::uint8_t* rec = file.data() + (i - 1) * 10;
        rec[0] = static_cast<std::uint8_t>(i % 2);
        rec[1] = static_cast<std::uint8_t>(i / 2 % 2);
        rec[2] = static_cast<std::uint8_t>(i / 4 % 2);
        rec[3] = static_cast<std::uint8_t>(i / 8 % 2);
    }
    const std::uint8_t counters[6] = {0x34, 0x00, 0x03, 0x00, 0xFF, 0xFF};
    std::copy(std::begin(counters), std::end(counters), file.begin() + 4);
    WriteWholeFile("HAND", file);

    ScriptedHost host;
    GameResult result = RunGame(host, {"HAND"});  // stops at the title screen
    ASSERT_TRUE(result.exhausted);

    for (int i = 1; i <= 42; ++i) {
        EXPECT_EQ(objectTable[i].opened, i % 2) << "record " << i;
        EXPECT_EQ(objectTable[i].carried, i / 2 % 2) << "record " << i;
        EXPECT_EQ(objectTable[i].active, i / 4 % 2) << "record " << i;
        EXPECT_EQ(objectTable[i].revealed, i / 8 % 2) << "record " << i;
    }
    EXPECT_EQ(score, 0x34);
    EXPECT_EQ(room, 3);
    EXPECT_EQ(moves, -1);
    EXPECT_EQ(ConfirmationTones(host), 1);
    EXPECT_EQ(ReadWholeFile("HAND"), file);  // loading leaves the file alone
}

// A fresh game's position with one byte changed.
Bytes FreshPositionWith(std::size_t at, std::uint8_t value) {
    Bytes bytes(420, 0);
    bytes[6] = 1;            // room 1
    bytes[26 * 10 + 2] = 1;  // the running nodes
    bytes[at] = value;
    return bytes;
}

// Loads that fail change nothing: no flag, no counter, not unsaved, no tone.
struct FailedLoad {
    const char* label;
    void (*prepare)();  // makes the file "BAD" (or not)
    const char* message;
};
void PrintTo(const FailedLoad& c, std::ostream* os) { *os << c.label; }

const FailedLoad kFailedLoads[] = {
    {"missing", [] {}, kNotFound},
    {"folder", [] { std::filesystem::create_directory("BAD"); }, kNotFound},
    {"empty", [] { WriteWholeFile("BAD", {}); }, kDamaged},
    {"one_byte", [] { WriteWholeFile("BAD", Bytes(1, 1)); }, kDamaged},
    {"one_record", [] { WriteWholeFile("BAD", Bytes(10, 1)); }, kDamaged},
    {"one_byte_short", [] { WriteWholeFile("BAD", Bytes(419, 1)); }, kDamaged},
    // Files of 420 bytes or more that the game could not have written.
    {"one_byte_long",
     [] {
         Bytes b = FreshPositionWith(0, 0);
         b.push_back(0);
         WriteWholeFile("BAD", b);
     },
     kDamaged},
    {"text_file",
     [] {
         std::string text;
         while (text.size() < 900) text += "# Notes\nA text file is no position, however long it is.\n";
         WriteWholeFile("BAD", Bytes(text.begin(), text.end()));
     },
     kDamaged},
    {"all_ff", [] { WriteWholeFile("BAD", Bytes(420, 0xFF)); }, kDamaged},
    {"flag_two", [] { WriteWholeFile("BAD", FreshPositionWith(13, 2)); }, kDamaged},
    {"no_such_room", [] { WriteWholeFile("BAD", FreshPositionWith(6, 8)); }, kDamaged},
    {"points_81", [] { WriteWholeFile("BAD", FreshPositionWith(4, 81)); }, kDamaged},
    {"points_negative",
     [] {
         Bytes b = FreshPositionWith(4, 0xFF);
         b[5] = 0xFF;
         WriteWholeFile("BAD", b);
     },
     kDamaged},
    {"unreadable",
     [] {
         WriteWholeFile("BAD", Bytes(420, 1));
         fileCalls.read = [](int, void*, size_t) -> ssize_t {
             errno = EIO;
             return -1;
         };
     },
     kDamaged},
};

class FailedLoadTest : public SavesTest, public ::testing::WithParamInterface<FailedLoad> {};

TEST_P(FailedLoadTest, ChangesNothing) {
    ScriptedHost host;
    StartDirect(host);
    // These settings differ from a fresh game, so a failed load that reset the game would be
    // noticed as well as one that applied part of the file.
    objectTable[Noun::Prozor].opened = 1;
    objectTable[Noun::BaterijskuLampu].carried = 1;
    score = 5;
    moves = 7;
    room = 2;
    const Bytes flags = AllFlags();
    GetParam().prepare();

    LoadPosition("BAD");

    EXPECT_EQ(LastMessage(), GetParam().message);
    EXPECT_EQ(AllFlags(), flags);
    EXPECT_EQ(score, 5);
    EXPECT_EQ(moves, 7);
    EXPECT_EQ(room, 2);
    EXPECT_TRUE(unsaved);
    EXPECT_TRUE(host.ToneLog().empty());
}

TEST_P(FailedLoadTest, FromTheCommandLineStartsAFreshGame) {
    GetParam().prepare();
    ScriptedHost host;
    // This key answers the wait at the failure report.
    host.Key(' ');
    GameResult result = RunGame(host, {"BAD"});
    ASSERT_TRUE(result.exhausted);  // the game went on to its first command
    EXPECT_EQ(host.KeysLeft(), 0u);

    // The flags must be copied first, because InitObjects overwrites the same table to provide the
    // fresh state they are compared with.
    Bytes flags = AllFlags();
    InitObjects();
    EXPECT_EQ(flags, AllFlags());
    EXPECT_EQ(score, 0);
    EXPECT_EQ(moves, 0);
    EXPECT_EQ(room, 1);
    EXPECT_EQ(ConfirmationTones(host), 0);
}

// Each case runs through both tests above; the labels become part of the test names, so they must
// be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Files, FailedLoadTest, ::testing::ValuesIn(kFailedLoads),
                         [](const auto& test) { return std::string(test.param.label); });

}  // namespace
