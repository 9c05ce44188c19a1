// The byte layout of a position file: 42 records of 10 bytes, one per object
// record, holding its four flags and, in record 1 only, the three counters.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

constexpr std::size_t kPositionRecordSize = 10;
constexpr std::size_t kPositionRecordCount = 42;
constexpr std::size_t kPositionFileSize = kPositionRecordSize * kPositionRecordCount;  // 420

using PositionBytes = std::array<std::uint8_t, kPositionFileSize>;

// Called by SavePosition: the flags of every object record and the three
// counters of the game state as they stand, laid out as the file holds them.
PositionBytes EncodePosition();

// Called by LoadPosition once the whole file has been read: copies every flag
// byte into the object table, unchanged, and sets the three counters.
void DecodePosition(const PositionBytes& bytes);

// The score and the room that record 1 of a position holds.
std::int16_t SavedScore(const PositionBytes& bytes);
std::int16_t SavedRoom(const PositionBytes& bytes);

// Whether flag byte `at` of a position is one of the four flags of a record
// (the other bytes hold the counters of record 1, or nothing).
bool IsFlagByte(std::size_t at);
