// The verb table. A word listed twice (ISECI) is found at its later entry.
// Each word is marked for the catalogue, where an edition gives its own
// words for the same verb.
#include "shell/verbs.h"

#include "actions/actions.h"
#include "play/editor.h"
#include "saves/load.h"
#include "saves/save.h"
#include "shell/turn.h"
#include "world/rooms.h"
#include "lang/catalogue.h"

namespace {

// Rows by what a turn with the verb does to the books.
constexpr Verb Action(const char* word, VerbHandler handler) { return {word, handler, true, true}; }
// Reading and cutting words take no move, yet the position changes.
constexpr Verb Free(const char* word, VerbHandler handler) { return {word, handler, false, true}; }
// Help, save and load: no move, and the position stays as saved.
constexpr Verb Book(const char* word, VerbHandler handler) { return {word, handler, false, false}; }

// The direction rows share these named handlers because IsDirection recognises a direction by
// comparing function pointers. A lambda written straight into a table row would have an address of
// its own and would not be matched.
constexpr VerbHandler North = [](const Text&) { MoveNorth(); };
constexpr VerbHandler East = [](const Text&) { MoveEast(); };
constexpr VerbHandler South = [](const Text&) { MoveSouth(); };
constexpr VerbHandler West = [](const Text&) { MoveWest(); };
constexpr VerbHandler Up = [](const Text&) { MoveUp(); };
constexpr VerbHandler Down = [](const Text&) { MoveDown(); };
constexpr VerbHandler Inventory = [](const Text&) { ShowInventory(); };
constexpr VerbHandler Help = [](const Text&) { ShowHelp(); };
// Drops the SaveResult, since a handler returns nothing; SavesOrLoads also compares against this
// pointer.
constexpr VerbHandler Save = [](const Text& name) { SavePosition(name); };

// Keeps each word at its number in verbEntries, so an index found in one array is valid in the
// other. Entry 0 stays as default-constructed.
std::array<Word, kVerbCount + 1> Words() {
    std::array<Word, kVerbCount + 1> words;
    for (int i = 1; i <= kVerbCount; ++i) words[i] = Word(verbEntries[i].word);
    return words;
}

}  // namespace

// A row's position is its verb number, and constinit has the table ready before verbTable's
// start-up initialiser reads it. ISECI stands at 21 as an Action and at 49 as a Free row; the
// later one is found, so cutting with it counts no move. Adding or removing a row means changing
// kVerbCount too.
constinit const Verb verbEntries[kVerbCount + 1] = {
    Action("", nullptr),
    Action(TrMarkIn("verb", "ISPITAJ"), DoExamine),
    Action(TrMarkIn("verb", "PROUCI"), DoExamine),
    Action(TrMarkIn("verb", "RAZGLEDAJ"), DoExamine),
    Action(TrMarkIn("verb", "GLEDAJ"), DoExamine),
    Action(TrMarkIn("verb", "UZMI"), DoTake),
    Action(TrMarkIn("verb", "PODIGNI"), DoTake),
    Action(TrMarkIn("verb", "ISCUPAJ"), DoTake),
    Action(TrMarkIn("verb", "OSTAVI"), DoDrop),
    Action(TrMarkIn("verb", "BACI"), DoDrop),
    Action(TrMarkIn("verb", "OTVORI"), DoOpen),
    Action(TrMarkIn("verb", "IZVUCI"), DoPull),
    Action(TrMarkIn("verb", "ZATVORI"), DoClose),
    Action(TrMarkIn("verb", "VRATI"), DoClose),
    Action(TrMarkIn("verb", "UBACI"), DoInsert),
    Action(TrMarkIn("verb", "STAVI"), DoInsert),
    Action(TrMarkIn("verb", "UKLJUCI"), DoSwitchOn),
    Action(TrMarkIn("verb", "UPALI"), DoSwitchOn),
    Action(TrMarkIn("verb", "TESTERISI"), DoSaw),
    Action(TrMarkIn("verb", "POLOMI"), DoSaw),
    Action(TrMarkIn("verb", "PRETESTERISI"), DoSaw),
    Action(TrMarkIn("verb", "ISECI"), DoSaw),
    Action(TrMarkIn("verb", "PRESECI"), DoSaw),
    Action(TrMarkIn("verb", "ISKLJUCI"), DoSwitchOff),
    Action(TrMarkIn("verb", "SEVER"), North),
    Action(TrMarkIn("verb", "S"), North),
    Action(TrMarkIn("verb", "ISTOK"), East),
    Action(TrMarkIn("verb", "I"), East),
    Action(TrMarkIn("verb", "JUG"), South),
    Action(TrMarkIn("verb", "J"), South),
    Action(TrMarkIn("verb", "ZAPAD"), West),
    Action(TrMarkIn("verb", "Z"), West),
    Action(TrMarkIn("verb", "GORE"), Up),
    Action(TrMarkIn("verb", "G"), Up),
    Action(TrMarkIn("verb", "DOLE"), Down),
    Action(TrMarkIn("verb", "D"), Down),
    Action(TrMarkIn("verb", "POMERI"), DoMove),
    Action(TrMarkIn("verb", "POGLEDAJ"), DoExamine),
    Action(TrMarkIn("verb", "KRAJ"), QuitAfterAsking),
    Action(TrMarkIn("verb", "INVENTAR"), Inventory),
    Action(TrMarkIn("verb", "INV"), Inventory),
    Book(TrMarkIn("verb", "POMOC"), Help),
    Book(TrMarkIn("verb", "SNIMI"), Save),
    Book(TrMarkIn("verb", "UCITAJ"), LoadAfterAsking),
    Free(TrMarkIn("verb", "PROCITAJ"), DoExamine),
    Free(TrMarkIn("verb", "CITAJ"), DoExamine),
    Free(TrMarkIn("verb", "REZI"), DoSaw),
    Free(TrMarkIn("verb", "IZREZI"), DoSaw),
    Free(TrMarkIn("verb", "SECI"), DoSaw),
    Free(TrMarkIn("verb", "ISECI"), DoSaw),
};

const std::array<Word, kVerbCount + 1> verbTable = Words();

// Callers get a reference to one static object, so a rebuild after a change of edition replaces
// the words behind references already held.
const EditionWords& VerbWords() {
    // Built again whenever the edition has changed since.
    static const char* builtFor = nullptr;
    static EditionWords words(verbTable.data(), kVerbCount, "verb");
    // Compares the pointers, not the text of the codes.
    if (builtFor != Language()) {
        words = EditionWords(verbTable.data(), kVerbCount, "verb");
        builtFor = Language();
    }
    return words;
}

// Works for every spelling of a direction, as SEVER and S hold the same handler; 0, the number of
// an unknown word, gives false.
bool IsDirection(int number) {
    if (number < 1 || number > kVerbCount) return false;
    const VerbHandler handler = verbEntries[number].handler;
    return handler == North || handler == East || handler == South || handler == West || handler == Up ||
           handler == Down;
}

// Goes by the verb, not by the outcome: RunTurn bars UNDO even after a load that was called off.
// KRAJ needs no place here, because it returns only when its save failed.
bool SavesOrLoads(int number) {
    if (number < 1 || number > kVerbCount) return false;
    return verbEntries[number].handler == Save || verbEntries[number].handler == LoadAfterAsking;
}

int FindVerb(const Text& verb) { return VerbWords().Find(verb.View()); }

// RunTurn calls this after SplitCommand, whose word and phrase it overwrites on a match. The
// command is viewed throughout the loop, so neither output may be the same object as it.
void TakeVerbOfSeveralWords(const Text& command, Text& verb, Text& phrase) {
    const EditionWords& verbs = VerbWords();
    const std::string_view text = command.View();
    std::size_t longest = 0;
    for (int i = 1; i <= verbs.Count(); ++i) {
        const std::string_view word = verbs.Words()[i].View();
        // One-word verbs are left to SplitCommand and FindVerb.
        if (word.find(' ') == std::string_view::npos || word.size() <= longest) continue;
        // With "TURN ON" (7 characters), "TURN ON LAMP" passes because text[7] is a blank, while
        // "TURN ONE" fails. A command shorter than the word just compares unequal, as substr stops
        // at the end.
        if (text.substr(0, word.size()) != word || (text.size() > word.size() && text[word.size()] != ' ')) continue;
        longest = word.size();
        verb = Text(word);
        // The size test keeps substr from starting past the end, which would throw; "TURN ON LAMP"
        // gives "LAMP" from position 8.
        phrase = Text(text.size() > word.size() ? text.substr(word.size() + 1) : std::string_view());
    }
}
