// The replies every object handler shares, the drop refusal and the inventory.
#include "actions/actions.h"

#include "console/layout.h"
#include "world/facts.h"
#include "world/objects.h"

void SayNotHere() { ShowMessage("Ovde? Jok."); }

void SayAlreadyHave() { ShowMessage("To vec imas..."); }

void SayNotCarried() { ShowMessage("To nemas."); }

// Nothing can ever be put down, whatever the phrase and the room.
void DoDrop(const Text&) { ShowMessage("Bolje ne bacaj. Sta ako ti zatreba?"); }

// The header, then the noun of every carried record in table order.
void ShowInventory() {
    ShowMessage("Sa sobom nosis:");
    for (int n = 1; n <= kNounCount; ++n) {
        if (Has(n)) ShowMessage(nounTable[n]);
    }
}
