// The verb table and its whole-word lookup, last equal entry winning.
#include <gtest/gtest.h>

#include "shell/verbs.h"

namespace {

// Numbers start at 1, and the empty string at index 0 only keeps the list in step with the table.
// The names are compared in table order, so moving an entry fails here even if its lookup still
// works.
TEST(Verbs, EveryVerbFindsItsNumber) {
    const char* const verbs[50] = {
        "",        "ISPITAJ", "PROUCI",    "RAZGLEDAJ", "GLEDAJ",       "UZMI",     "PODIGNI", "ISCUPAJ",
        "OSTAVI",  "BACI",    "OTVORI",    "IZVUCI",    "ZATVORI",      "VRATI",    "UBACI",   "STAVI",
        "UKLJUCI", "UPALI",   "TESTERISI", "POLOMI",    "PRETESTERISI", "ISECI",    "PRESECI", "ISKLJUCI",
        "SEVER",   "S",       "ISTOK",     "I",         "JUG",          "J",        "ZAPAD",   "Z",
        "GORE",    "G",       "DOLE",      "D",         "POMERI",       "POGLEDAJ", "KRAJ",    "INVENTAR",
        "INV",     "POMOC",   "SNIMI",     "UCITAJ",    "PROCITAJ",     "CITAJ",    "REZI",    "IZREZI",
        "SECI",    "ISECI",
    };
    for (int i = 1; i <= kVerbCount; ++i) {
        EXPECT_EQ(verbTable[i].Str(), verbs[i]) << i;
        int expected = i == 21 ? 49 : i;  // the later ISECI wins
        EXPECT_EQ(FindVerb(Text(verbs[i])), expected) << verbs[i];
    }
}

// Zero means no match. The lookup is exact about case and spaces, so words must arrive trimmed and
// in capitals. "INVE" lies between the entries INV and INVENTAR and matches neither.
TEST(Verbs, WholeWordOnly) {
    for (const char* word : {"", "iseci", "Sever", "ISPITAJ ", " S", "INVE", "PRICAJ", "SS"})
        EXPECT_EQ(FindVerb(Text(word)), 0) << '"' << word << '"';
}

}  // namespace
