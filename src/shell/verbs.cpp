// The verb table. A word listed twice (ISECI) is found at its later entry.
#include "shell/verbs.h"

#include "actions/actions.h"
#include "console/editor.h"
#include "saves/load.h"
#include "saves/save.h"
#include "shell/turn.h"
#include "world/rooms.h"

namespace {

// Rows by what a turn with the verb does to the books.
constexpr Verb Action(const char* word, VerbHandler handler) { return {word, handler, true, true}; }
// Reading and cutting words take no move, yet the position changes.
constexpr Verb Free(const char* word, VerbHandler handler) { return {word, handler, false, true}; }
// Help, save and load: no move, and the position stays as saved.
constexpr Verb Book(const char* word, VerbHandler handler) { return {word, handler, false, false}; }

constexpr VerbHandler North = [](const Text&) { MoveNorth(); };
constexpr VerbHandler East = [](const Text&) { MoveEast(); };
constexpr VerbHandler South = [](const Text&) { MoveSouth(); };
constexpr VerbHandler West = [](const Text&) { MoveWest(); };
constexpr VerbHandler Up = [](const Text&) { MoveUp(); };
constexpr VerbHandler Down = [](const Text&) { MoveDown(); };
constexpr VerbHandler Inventory = [](const Text&) { ShowInventory(); };
constexpr VerbHandler Help = [](const Text&) { ShowHelp(); };
constexpr VerbHandler Save = [](const Text& name) { SavePosition(name); };

std::array<Word, kVerbCount + 1> Words() {
    std::array<Word, kVerbCount + 1> words;
    for (int i = 1; i <= kVerbCount; ++i) words[i] = Word(verbEntries[i].word);
    return words;
}

}  // namespace

constinit const Verb verbEntries[kVerbCount + 1] = {
    Action("", nullptr),
    Action("ISPITAJ", DoExamine),     Action("PROUCI", DoExamine),     Action("RAZGLEDAJ", DoExamine),
    Action("GLEDAJ", DoExamine),      Action("UZMI", DoTake),          Action("PODIGNI", DoTake),
    Action("ISCUPAJ", DoTake),        Action("OSTAVI", DoDrop),        Action("BACI", DoDrop),
    Action("OTVORI", DoOpen),         Action("IZVUCI", DoOpen),        Action("ZATVORI", DoClose),
    Action("VRATI", DoClose),         Action("UBACI", DoInsert),       Action("STAVI", DoInsert),
    Action("UKLJUCI", DoSwitchOn),    Action("UPALI", DoSwitchOn),     Action("TESTERISI", DoSaw),
    Action("POLOMI", DoSaw),          Action("PRETESTERISI", DoSaw),   Action("ISECI", DoSaw),
    Action("PRESECI", DoSaw),         Action("ISKLJUCI", DoSwitchOff), Action("SEVER", North),
    Action("S", North),               Action("ISTOK", East),           Action("I", East),
    Action("JUG", South),             Action("J", South),              Action("ZAPAD", West),
    Action("Z", West),                Action("GORE", Up),              Action("G", Up),
    Action("DOLE", Down),             Action("D", Down),               Action("POMERI", DoOpen),
    Action("POGLEDAJ", DoExamine),    Action("KRAJ", QuitAfterAsking),            Action("INVENTAR", Inventory),
    Action("INV", Inventory),         Book("POMOC", Help),             Book("SNIMI", Save),
    Book("UCITAJ", LoadAfterAsking),  Free("PROCITAJ", DoExamine),     Free("CITAJ", DoExamine),
    Free("REZI", DoSaw),              Free("IZREZI", DoSaw),           Free("SECI", DoSaw),
    Free("ISECI", DoSaw),
};

const std::array<Word, kVerbCount + 1> verbTable = Words();

int FindVerb(const Text& verb) {
    int result = 0;
    for (int i = 1; i <= kVerbCount; ++i)
        if (verbTable[i] == verb.View()) result = i;
    return result;
}
