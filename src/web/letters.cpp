// The Serbian letters with diacritics and their plain spellings.
#include "web/letters.h"

std::string_view FoldSerbianLetter(char32_t ch) {
    switch (ch) {
        case U'č': case U'ć': return "c";
        case U'Č': case U'Ć': return "C";
        case U'š': return "s";
        case U'Š': return "S";
        case U'ž': return "z";
        case U'Ž': return "Z";
        case U'đ': return "dj";
        case U'Đ': return "Dj";
        default: return {};
    }
}
