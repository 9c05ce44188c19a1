// The noun table and the object table whose flag bytes hold every puzzle
// state of the game.
#pragma once

#include <cstdint>

#include "console/bounded_string.h"
#include "world/edition_words.h"

constexpr int kNounCount = 42;

// Noun numbers, which are also record numbers of the object table.
namespace Noun {
enum : int {
    Kompjuter = 1,
    At,
    Pc,
    Modem,
    Sto,
    RadniSto,
    Stolicu,
    GornjuFioku,
    DonjuFioku,
    MotornuTesteru,
    Testeru,
    CmosBateriju,
    Bateriju,
    Tastaturu,
    BaterijskuLampu,
    Lampu,
    UputstvoZaTesteru,
    Uputstvo,
    Plan,
    Mapu,
    TelefonskeZice,
    Zice,
    Fioku,
    Servere,
    Server,
    Orman,
    Node,
    Terminal,
    Nod,
    Monitor,
    Zwertyrw,
    LampicuNaTesteri,
    Lampicu,
    Prozor,
    Vrata,
    Resetke,
    Cip,
    Procesor,
    OsnovnaPloca,
    Memorija,
    Ploca,
    Resetku
};
}

extern const Word nounTable[kNounCount + 1];  // entries 1..42

// The noun words of the current edition, with the numbers of nounTable.
const EditionWords& NounWords();
// How the current edition names a record (in the inventory).
std::string_view NounName(int noun);

struct ObjectRecord {
    Text text;                  // the description shown by examining
    std::uint8_t active = 0;    // running, lit, or put in place
    std::uint8_t opened = 0;    // open, moved, or sawn through
    std::uint8_t carried = 0;   // the player has it
    std::uint8_t revealed = 0;  // it has been found
};

extern ObjectRecord objectTable[kNounCount + 1];  // records 1..42

// Sets every description and clears every flag; the nodes start running.
void InitObjects();

// The number of the noun equal to the whole phrase (the last equal entry), or 0.
int FindNoun(const Text& phrase);

// The record that holds the state of what the noun names: the PC's other
// names and the short names share the record of their long name; every other
// noun is its own record.
int StateRecord(int noun);
