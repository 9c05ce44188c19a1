// Building an edition's word list from the game's own table and the
// catalogue.
#include "world/edition_words.h"

#include "lang/catalogue.h"

// Splits each translation at its bars into two parallel vectors, where entry i of one belongs to
// entry i of the other. The lookups scan both from 1, past the placeholder.
EditionWords::EditionWords(const Word* table, int count, const char* context) : words{Word()}, numbers{0} {
    for (int number = 1; number <= count; ++number) {
        const std::string source = table[number].Str();
        std::string_view translated = TrIn(context, source.c_str());
        for (;;) {
            std::size_t bar = translated.find('|');
            std::string_view word = translated.substr(0, bar);
            if (word != "-") {  // "-": no word of its own in this edition
                words.emplace_back(word);
                numbers.push_back(number);
            }
            // With "TAKE|GET" the first pass finds the bar at 4 and leaves "GET"; the second finds
            // none and ends.
            if (bar == std::string_view::npos) break;
            translated.remove_prefix(bar + 1);
        }
    }
}

int EditionWords::Find(std::string_view text) const {
    // The scan runs to the end, so a later duplicate overrides an earlier one.
    int found = 0;
    for (std::size_t i = 1; i < words.size(); ++i)
        if (words[i] == text) found = numbers[i];
    return found;
}

std::string_view EditionWords::FirstWord(int number) const {
    for (std::size_t i = 1; i < words.size(); ++i)
        if (numbers[i] == number) return words[i].View();
    return {};
}
