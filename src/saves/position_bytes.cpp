// Encoding and decoding of the 420 bytes of a position file. Within a record
// the flags stand as opened, carried, active, revealed; record 1 then holds
// score, room and moves as 16-bit words, low byte first.
#include "saves/position_bytes.h"

#include "world/game_state.h"
#include "world/objects.h"

// Copies the global object table and counters into a fixed byte array and back. EncodePosition and
// DecodePosition use the same offsets, so one reverses the other, while SavedScore and SavedRoom
// read a position without touching the game state. Table entries are used from 1, file records
// start at byte 0.
static_assert(kPositionRecordCount == kNounCount, "one position record per object record");

namespace {

constexpr std::size_t kOpened = 0, kCarried = 1, kActive = 2, kRevealed = 3;
// Two bytes each, these fill bytes 4 to 9, the rest of record 1 after its flags.
constexpr std::size_t kScore = 4, kRoom = 6, kMoves = 8;

// Going through unsigned keeps negative values intact: -2 becomes 0xFFFE, stored as FE FF, and
// GetWord turns it back into -2.
void PutWord(PositionBytes& bytes, std::size_t at, std::int16_t value) {
    auto word = static_cast<std::uint16_t>(value);
    bytes[at] = static_cast<std::uint8_t>(word & 0xFF);
    bytes[at + 1] = static_cast<std::uint8_t>(word >> 8);
}

std::int16_t GetWord(const PositionBytes& bytes, std::size_t at) {
    auto word = static_cast<std::uint16_t>(bytes[at] | (bytes[at + 1] << 8));
    return static_cast<std::int16_t>(word);
}

}  // namespace

PositionBytes EncodePosition() {
    // Zeroing first gives the unused bytes of records 2 to 42 a fixed value.
    PositionBytes bytes{};
    for (std::size_t i = 1; i <= kPositionRecordCount; ++i) {
        const ObjectRecord& object = objectTable[i];
        // Record 1 starts at byte 0 and record 42 at byte 410.
        std::size_t at = (i - 1) * kPositionRecordSize;
        bytes[at + kOpened] = object.opened;
        bytes[at + kCarried] = object.carried;
        bytes[at + kActive] = object.active;
        bytes[at + kRevealed] = object.revealed;
    }
    PutWord(bytes, kScore, score);
    PutWord(bytes, kRoom, room);
    PutWord(bytes, kMoves, moves);
    return bytes;
}

void DecodePosition(const PositionBytes& bytes) {
    for (std::size_t i = 1; i <= kPositionRecordCount; ++i) {
        ObjectRecord& object = objectTable[i];
        std::size_t at = (i - 1) * kPositionRecordSize;
        object.opened = bytes[at + kOpened];
        object.carried = bytes[at + kCarried];
        object.active = bytes[at + kActive];
        object.revealed = bytes[at + kRevealed];
    }
    score = GetWord(bytes, kScore);
    moves = GetWord(bytes, kMoves);
    room = GetWord(bytes, kRoom);
}

std::int16_t SavedScore(const PositionBytes& bytes) { return GetWord(bytes, kScore); }

std::int16_t SavedRoom(const PositionBytes& bytes) { return GetWord(bytes, kRoom); }

// Byte 23 leaves remainder 3 and is a flag; byte 14 leaves 4 and is not.
bool IsFlagByte(std::size_t at) { return at % kPositionRecordSize <= kRevealed; }
