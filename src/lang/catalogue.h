// The editions of the game's texts. The game's own language is written in
// the code as it is shown; every text the player reads or types goes
// through Tr, which gives it back unchanged in the Serbian edition and the
// catalogue's translation in another.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

// The translation of `source` in the current edition (source itself when the
// edition is Serbian or the catalogue lacks it). The text lives as long as
// the program.
const char* Tr(const char* source);
// The same for a text whose translation depends on where it stands: the
// context tells the translator (and the catalogue) which one is meant.
const char* TrIn(const char* context, const char* source);

// Marks a text in a table for the catalogue's template; the code looks it
// up with Tr (or TrIn with the same context) where it is used.
constexpr const char* TrMark(const char* source) { return source; }
constexpr const char* TrMarkIn(const char*, const char* source) { return source; }

// Puts the values in place of the pattern's %1$s, %2$s... (the first, the
// second value, in any order a translation needs) and of its bare %s, in
// order.
std::string Fill(std::string_view pattern, std::initializer_list<std::string_view> values);

// The editions there are, by code ("sr" first, the game's own), and their
// names in their own language.
struct Edition {
    const char* code;
    const char* name;
};
std::vector<Edition> Editions();
// "sr, en": the codes, for messages.
std::string EditionList();

// True when there is an edition of that code.
bool IsEdition(std::string_view code);
// Chooses the edition by its code; false (and nothing changed) when there
// is no such edition.
bool SetLanguage(std::string_view code);
// The code of the current edition.
const char* Language();
// True while the game speaks its own language.
bool SerbianEdition();
