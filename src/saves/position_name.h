// The rules for position names shared by saving and loading.
#pragma once

#include <cstddef>

#include "console/bounded_string.h"
#include "console/letter_case.h"
#include "lang/catalogue.h"

constexpr std::size_t kMaxPositionName = 12;

// A name of 1 to 12 characters is used as given; any other makes the game ask.
inline bool IsUsablePositionName(const Text& name) { return !name.Empty() && name.Length() <= kMaxPositionName; }

// A name given with the command that is over 12 characters only because
// the letter Dj (typed as one key, spelt with two) counts twice: the player
// typed 12 or fewer. Such a name is refused with the reason, rather than
// starting the question for a name.
inline bool GrewPastLimitWhenSpelt(const Text& name) {
    if (name.Length() <= kMaxPositionName) return false;
    std::size_t typed = name.Length();
    for (std::size_t i = 0; i + 1 < name.Length(); ++i) {
        if (UpperCase(name[i]) == 'D' && UpperCase(name[i + 1]) == 'J') {
            --typed;
            ++i;
        }
    }
    return typed <= kMaxPositionName;
}

// The answer that gives up a save or a load.
inline bool IsCancelName(const Text& name) {
    return name.Length() == 1 && UpperCase(name[0]) == TrIn("cancel", "O")[0];
}
