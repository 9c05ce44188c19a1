// The rules for position names shared by saving and loading.
#pragma once

#include <cstddef>

#include "console/bounded_string.h"
#include "console/letter_case.h"
#include "lang/catalogue.h"

constexpr std::size_t kMaxPositionName = 12;

// A name of 1 to 12 characters is used as given; any other makes the game ask.
inline bool IsUsablePositionName(const Text& name) {
    return !name.Empty() && name.Length() <= kMaxPositionName;
}

// The answer that gives up a save or a load.
inline bool IsCancelName(const Text& name) {
    return name.Length() == 1 && UpperCase(name[0]) == TrIn("cancel", "O")[0];
}
