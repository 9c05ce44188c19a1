// Putting the CMOS battery into the chainsaw, which lights its little lamp.
#include "actions/actions.h"

#include "console/layout.h"
#include "console/letter_case.h"
#include "world/facts.h"
#include "world/game_state.h"
#include "world/objects.h"

namespace {

// With the chainsaw and the battery both carried and the battery not yet in,
// the battery goes in for good and leaves the inventory.
void InsertBattery() {
    ObjectRecord& battery = objectTable[Noun::CmosBateriju];
    if (Has(Noun::MotornuTesteru) && Has(Noun::CmosBateriju) && !BatteryInSaw()) {
        ShowMessage("To je bila dobra ideja! Lampica na testeri je malo");
        ShowMessage("zatreperila a zatim se ukljucila. Testera je spremna.");
        AddPoints(10);
        objectTable[Noun::LampicuNaTesteri].active = 1;
        battery.carried = 0;
        battery.active = 1;
    } else {
        ShowMessage("Tu nesto fali, zar ne?");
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

}  // namespace

// The battery goes in anywhere; "BATERIJU U TESTERU" and the like name it by
// their first words.
void DoInsert(const Text& phrase) {
    const int n = FindNoun(phrase);
    if (StateRecord(n) == Noun::CmosBateriju) {
        InsertBattery();
    } else if (n == 0 && (StartsWith(phrase, "BATERIJU") || StartsWith(phrase, "CMOS BATERIJU"))) {
        InsertBattery();
    } else {
        ShowMessage("To ne mozes ubaciti nigde.");
    }
}
