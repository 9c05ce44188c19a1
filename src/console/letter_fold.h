// Serbian letters in the game's own spelling. The game knows only plain
// ASCII words ("iseci zicu"), so a typed č, ć, š, ž or đ (and their
// capitals) becomes the letters the game spells it with. The console's key
// path calls this for every character a host hands over, so commands,
// position names, the DOS prompt and the user name get the same spelling
// in every host.
#pragma once

#include <string_view>

// The ASCII letters a typed character stands for: "c" for č, "dj" for đ,
// "Dj" for Đ; empty when the character is not one of these letters.
std::string_view FoldSerbianLetter(char32_t ch);
