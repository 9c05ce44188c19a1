// The verb table: each verb's word, its handler, and what a turn with it
// does to the books (whether it counts a move, whether the position then
// differs from the saved one).
#pragma once

#include <array>

#include "console/bounded_string.h"
#include "world/edition_words.h"

// Every handler takes the phrase after the verb, empty when there is none.
using VerbHandler = void (*)(const Text& phrase);

struct Verb {
    const char* word;
    VerbHandler handler;  // nullptr for the entry of words that are no verb
    bool countsMove;
    bool marksUnsaved;
};

constexpr int kVerbCount = 49;

// Entries 1..49; entry 0 stands for a word that is no verb: it has no
// handler, yet counts a move and marks the position unsaved.
extern const Verb verbEntries[kVerbCount + 1];

// The words of the verb table, for TAB completion (entries 1..49).
extern const std::array<Word, kVerbCount + 1> verbTable;

// The verb words of the current edition, with the numbers of verbTable.
const EditionWords& VerbWords();

// The number of the verb equal to the whole word (the last equal entry), or 0.
int FindVerb(const Text& verb);

// Whether the verb of that number walks in a direction (SEVER, S, GORE...).
bool IsDirection(int number);

// Whether a turn with the verb of that number saves or loads a position.
bool SavesOrLoads(int number);

// When the command begins with a verb of several words of the edition
// ("TURN ON", followed by a blank or nothing), makes it the verb and the
// rest the phrase (the longest such verb); else leaves both as they are.
void TakeVerbOfSeveralWords(const Text& command, Text& verb, Text& phrase);
