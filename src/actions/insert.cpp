// Putting the CMOS battery into the chainsaw, which lights its little lamp.
#include "actions/actions.h"

#include "play/layout.h"
#include "console/letter_case.h"
#include "world/facts.h"
#include "world/game_state.h"
#include "world/objects.h"
#include "lang/catalogue.h"

namespace {

// With the chainsaw and the battery both carried and the battery not yet in,
// the battery goes in for good and leaves the inventory.
void InsertBattery() {
    ObjectRecord& battery = objectTable[Noun::CmosBateriju];
    if (Has(Noun::MotornuTesteru) && Has(Noun::CmosBateriju) && !BatteryInSaw()) {
        ShowMessage(Tr("To je bila dobra ideja! Lampica na testeri je malo"));
        ShowMessage(Tr("zatreperila a zatim se ukljucila. Testera je spremna."));
        AddPoints(10);
        objectTable[Noun::LampicuNaTesteri].active = 1;
        battery.carried = 0;
        battery.active = 1;
    } else {
        ShowMessage(Tr("Tu nesto fali, zar ne?"));
    }
}

// True when the phrase, upper-cased, begins with `word`.
bool StartsWith(const Text& phrase, std::string_view word) {
    if (phrase.Length() < word.size()) return false;
    for (std::size_t i = 0; i < word.size(); ++i) {
        if (UpperCase(phrase[i]) != word[i]) return false;
    }
    return true;
}

// True when the phrase begins with one of the edition's words for the battery.
bool NamesBatteryFirst(const Text& phrase) {
    const EditionWords& nouns = NounWords();
    for (int i = 1; i <= nouns.Count(); ++i) {
        const int number = nouns.Number(i);
        if ((number == Noun::CmosBateriju || number == Noun::Bateriju) && StartsWith(phrase, nouns.Words()[i].View()))
            return true;
    }
    return false;
}

}  // namespace

// The battery goes in anywhere; "BATERIJU U TESTERU" and the like name it by
// their first words.
void DoInsert(const Text& phrase) {
    const int n = FindNoun(phrase);
    if (StateRecord(n) == Noun::CmosBateriju) {
        InsertBattery();
    } else if (n == 0 && NamesBatteryFirst(phrase)) {
        InsertBattery();
    } else {
        ShowMessage(Tr("To ne mozes ubaciti nigde."));
    }
}
