// Outside positions and names held to what the game itself saves and types:
// the bytes of a position the game could have written, and a file's name
// turned into the name a player would type for it.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "saves/position_bytes.h"
#include "saves/position_check.h"
#include "world/game_state.h"
#include "world/objects.h"

namespace {

// A position the game saves: a fresh game moved to `where` with `points`.
std::vector<std::uint8_t> SavedPosition(std::int16_t where, std::int16_t points) {
    InitObjects();
    room = where;
    score = points;
    moves = 17;
    PositionBytes bytes = EncodePosition();
    return std::vector<std::uint8_t>(bytes.begin(), bytes.end());
}

PositionFault Check(const std::vector<std::uint8_t>& bytes) { return CheckSavablePosition(bytes.data(), bytes.size()); }

TEST(PositionCheckTest, PositionsTheGameSavesPass) {
    for (std::int16_t where : {1, 2, 3, 4, 12, 14, 16, 21, 23})
        for (std::int16_t points : {0, 37, 80})
            EXPECT_EQ(Check(SavedPosition(where, points)), PositionFault::None) << where << " " << points;
}

TEST(PositionCheckTest, WrongSizesAreRefused) {
    for (std::size_t size : {0u, 1u, 419u, 421u, 840u}) {
        std::vector<std::uint8_t> bytes(size, 0);
        EXPECT_EQ(Check(bytes), PositionFault::WrongSize) << size;
    }
}

TEST(PositionCheckTest, FlagsOtherThanZeroOrOneAreRefused) {
    EXPECT_EQ(Check(std::vector<std::uint8_t>(420, 0xFF)), PositionFault::FlagNotZeroOrOne);
    for (std::size_t at : {0u, 3u, 13u, 419u - 6u}) {  // the first and last flags of records 1, 2 and 42
        std::vector<std::uint8_t> bytes = SavedPosition(1, 0);
        bytes[at] = 2;
        EXPECT_EQ(Check(bytes), PositionFault::FlagNotZeroOrOne) << at;
    }
}

TEST(PositionCheckTest, RoomsOffTheMapAreRefused) {
    // 8 and 13 are tunnels no passage leads to.
    for (std::int16_t where : {-1, 0, 8, 13, 17, 24, 256})
        EXPECT_EQ(Check(SavedPosition(where, 0)), PositionFault::NoSuchRoom) << where;
}

TEST(PositionCheckTest, PointsOutsideZeroToEightyAreRefused) {
    for (std::int16_t points : {-1, -5, 81, 32767})
        EXPECT_EQ(Check(SavedPosition(1, points)), PositionFault::PointsOutOfRange) << points;
}

// The bytes the loader never reads (4 to 9 of records 2 to 42) and the move
// counter are not held against a file.
TEST(PositionCheckTest, BytesTheLoaderIgnoresDoNotCount) {
    std::vector<std::uint8_t> bytes = SavedPosition(4, 20);
    bytes[14] = 0xFF;
    bytes[419] = 0x7F;
    bytes[8] = 0xFF;
    bytes[9] = 0xFF;
    EXPECT_EQ(Check(bytes), PositionFault::None);
}

TEST(TypedPositionNameTest, NamesAreSpelledAsTheKeysTypeThem) {
    struct Case {
        std::string given, typed;
    };
    const Case cases[] = {
        {"soba", "SOBA"},
        {"\xC5\xBE", "Z"},  // ž
        {"\xC4\x91"
         "ak",
         "DJAK"},  // đak
        {"\xC4\x8C"
         "A\xC5\xA0"
         "A",
         "CASA"},  // ČAŠA
        {"moja poz 2", "MOJA POZ 2"},
        {"abcdefghijkl", "ABCDEFGHIJKL"},    // 12 characters
        {"\xC3\xA9t\xC3\xA9", "\x82T\x82"},  // été: é is a key of the code page
        {"POS1", "POS1"},
    };
    for (const Case& c : cases) {
        Text name("unchanged");
        ASSERT_EQ(TypedPositionName(c.given, name), NameFault::None) << c.given;
        EXPECT_EQ(name.Str(), c.typed) << c.given;
    }
}

TEST(TypedPositionNameTest, NamesNoSaveWouldTakeAreRefused) {
    struct Case {
        std::string given;
        NameFault fault;
    };
    const Case cases[] = {
        {"", NameFault::Empty},
        {"abcdefghijklm", NameFault::TooLong},
        {"\xC4\x91\xC4\x91\xC4\x91\xC4\x91\xC4\x91\xC4\x91z", NameFault::TooLong},  // đ is two letters
        {"o", NameFault::CancelWord},
        {"O", NameFault::CancelWord},
        {"\xD0\xB6", NameFault::Untypable},      // ж: no key types it
        {"a\tb", NameFault::Untypable},          // TAB completes, it is no letter
        {"\xE2\x99\xAA", NameFault::Untypable},  // ♪ stands for Enter's byte
        {"ab\xFF", NameFault::Untypable},        // not UTF-8
        {"\xC3", NameFault::Untypable},          // a cut sequence
        {"\xC0\xAF", NameFault::Untypable},      // an overlong /
    };
    for (const Case& c : cases) {
        Text name("unchanged");
        EXPECT_EQ(TypedPositionName(c.given, name), c.fault) << c.given;
        EXPECT_EQ(name.Str(), "unchanged") << c.given;
    }
}

}  // namespace
