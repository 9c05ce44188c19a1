// The words the parser knows in the current edition: each word of the
// game's own table is looked up in the catalogue (in a context that says
// which table), and the translation may give several words for one number,
// written "TAKE|GET". The numbers, and so the handlers and the records,
// stay those of the game's own table.
#pragma once

#include <string_view>
#include <vector>

#include "console/bounded_string.h"

class EditionWords {
public:
    // The words of table[1..count] in the current edition.
    EditionWords(const Word* table, int count, const char* context);

    // Entry 0 is empty, as TAB completion expects; entries 1..Count().
    const Word* Words() const { return words.data(); }
    int Count() const { return static_cast<int>(words.size()) - 1; }
    // The number of the last entry equal to the whole text, or 0.
    int Find(std::string_view text) const;
    // The first word for a number (how the game names it), empty if none.
    std::string_view FirstWord(int number) const;
    int Number(int entry) const { return numbers[static_cast<std::size_t>(entry)]; }

private:
    std::vector<Word> words;
    std::vector<int> numbers;
};
