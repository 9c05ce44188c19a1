// The browser host's spelling of typed Serbian letters.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "web/letters.h"

TEST(FoldSerbianLetter, GivesTheGameSpelling) {
    const struct {
        char32_t typed;
        std::string_view spelled;
    } cases[] = {
        {U'č', "c"}, {U'ć', "c"}, {U'š', "s"}, {U'ž', "z"}, {U'đ', "dj"},
        {U'Č', "C"}, {U'Ć', "C"}, {U'Š', "S"}, {U'Ž', "Z"}, {U'Đ', "Dj"},
        {U'ß', ""}, {U'ж', ""}, {U'€', ""},  // no spelling: the key types nothing
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FoldSerbianLetter(c.typed), c.spelled) << "U+" << std::hex << static_cast<unsigned>(c.typed);
    }
}
