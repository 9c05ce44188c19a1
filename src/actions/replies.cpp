// The replies every object handler shares, the drop refusal and the inventory.
#include "actions/actions.h"

#include "play/layout.h"
#include "world/facts.h"
#include "world/objects.h"
#include "lang/catalogue.h"

void SayNotHere() { ShowMessage(Tr("Ovde? Jok.")); }

void SayAlreadyHave() { ShowMessage(Tr("To vec imas...")); }

void SayNotCarried() { ShowMessage(Tr("To nemas.")); }

// Nothing can ever be put down, whatever the phrase and the room.
void DoDrop(const Text&) { ShowMessage(Tr("Bolje ne bacaj. Sta ako ti zatreba?")); }

// The header, then the noun of every carried record in table order. With
// nothing carried the game's own edition shows the header alone; another
// says so in a sentence.
void ShowInventory() {
    bool carried = false;
    for (int n = 1; n <= kNounCount; ++n) carried = carried || Has(n);
    if (!carried && !SerbianEdition()) {
        // TRANSLATORS: shown instead of the list when nothing is carried.
        ShowMessage(TrIn("inventory", "Sa sobom nosis:"));
        return;
    }
    ShowMessage(Tr("Sa sobom nosis:"));
    for (int n = 1; n <= kNounCount; ++n) {
        if (Has(n)) ShowMessage(NounName(n));
    }
}
