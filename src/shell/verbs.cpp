// The verb table: the number of a verb selects its handler and decides
// whether it counts a move (1..40) and marks the position unsaved (not 41..43).
#include "shell/verbs.h"

const Word verbTable[kVerbCount + 1] = {
    "",
    "ISPITAJ", "PROUCI", "RAZGLEDAJ", "GLEDAJ", "UZMI", "PODIGNI", "ISCUPAJ", "OSTAVI",
    "BACI", "OTVORI", "IZVUCI", "ZATVORI", "VRATI", "UBACI", "STAVI", "UKLJUCI", "UPALI",
    "TESTERISI", "POLOMI", "PRETESTERISI", "ISECI", "PRESECI", "ISKLJUCI", "SEVER", "S",
    "ISTOK", "I", "JUG", "J", "ZAPAD", "Z", "GORE", "G", "DOLE", "D", "POMERI", "POGLEDAJ",
    "KRAJ", "INVENTAR", "INV", "POMOC", "SNIMI", "UCITAJ", "PROCITAJ", "CITAJ", "REZI",
    "IZREZI", "SECI", "ISECI",
};

int FindVerb(const Text& verb) {
    int result = 0;
    for (int i = 1; i <= kVerbCount; ++i)
        if (verbTable[i] == verb.View()) result = i;
    return result;
}
