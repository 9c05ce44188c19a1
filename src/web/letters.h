// Serbian letters typed on a modern keyboard, in the game's own spelling:
// the game's texts have no diacritics, so c, s, z and dj stand in for them.
#pragma once

#include <string_view>

// Called by the browser host for a typed character that code page 437 does
// not have. Gives the ASCII letters that stand for it (č ć -> c, š -> s,
// ž -> z, đ -> dj, capitals likewise), or an empty view when there are none.
std::string_view FoldSerbianLetter(char32_t ch);
