// Positions that come from outside the game (a file handed to the browser
// edition): held to what SavePosition itself writes, and named as a player
// would type the name, so that whatever is taken in loads by typing its name.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "console/bounded_string.h"

// Why some bytes are not a position the game could have saved.
enum class PositionFault {
    None,
    WrongSize,         // not exactly 420 bytes
    FlagNotZeroOrOne,  // the game only ever writes 0 or 1 in a flag
    NoSuchRoom,        // the room of record 1 is not on the map
    PointsOutOfRange,  // the score of record 1 is not 0 to 80
};

PositionFault CheckSavablePosition(const std::uint8_t* data, std::size_t size);

// Why an outside name cannot be a position name typed in the game.
enum class NameFault {
    None,
    Empty,
    TooLong,     // more than 12 characters once typed
    Untypable,   // a character no key types (or bytes that are not UTF-8)
    CancelWord,  // "o": typed at the save question it gives the save up
};

// The name as the command line would give it when `utf8` is typed: Serbian
// letters in their plain spelling, other characters as their code page 437
// bytes, a to z in upper case. `name` is set only when the result is None.
NameFault TypedPositionName(std::string_view utf8, Text& name);
