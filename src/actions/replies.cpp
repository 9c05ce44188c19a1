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

// The header, then the noun of every carried record in table order.
void ShowInventory() {
    ShowMessage(Tr("Sa sobom nosis:"));
    for (int n = 1; n <= kNounCount; ++n) {
        if (Has(n)) ShowMessage(NounName(n));
    }
}
