// The table of Serbian letters and their plain spelling.
#include "console/letter_fold.h"

namespace {
struct Fold {
    char32_t letter;
    std::string_view spelling;
};

constexpr Fold kFolds[] = {
    {U'č', "c"}, {U'ć', "c"}, {U'š', "s"}, {U'ž', "z"}, {U'đ', "dj"},
    {U'Č', "C"}, {U'Ć', "C"}, {U'Š', "S"}, {U'Ž', "Z"}, {U'Đ', "Dj"},
};
}  // namespace

std::string_view FoldSerbianLetter(char32_t ch) {
    for (const Fold& fold : kFolds)
        if (fold.letter == ch) return fold.spelling;
    return {};
}
