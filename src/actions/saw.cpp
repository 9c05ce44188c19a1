// Sawing: only the iron bars under the server room give way, and only to the
// running chainsaw with its battery in.
#include "actions/actions.h"

#include "play/layout.h"
#include "world/facts.h"
#include "world/game_state.h"
#include "world/objects.h"
#include "lang/catalogue.h"

void DoSaw(const Text& phrase) {
    const int n = FindNoun(phrase);
    if (n != Noun::Resetke && n != Noun::Resetku) {
        ShowMessage(Tr("Nesto zapinje. Bolje odustani."));
        return;
    }
    if (room != Room::BelowServerRoom) {
        SayNotHere();
    } else if (BarsSawn()) {
        ShowMessage(Tr("Vec si ih pretesterisao!"));
    } else if (!Has(Noun::MotornuTesteru)) {
        ShowMessage(Tr("Golim rukama? Dobar stos."));
    } else if (!BatteryInSaw() || !SawRunning()) {
        // Without the battery the chainsaw cannot run; either way it is not running.
        ShowMessage(Tr("A da probas prvo da ukljucis testeru?"));
    } else {
        ShowMessage(Tr("Preciznim i snaznim pokretima, resetke su"));
        ShowMessage(Tr("pretesterisane, i sada mozes uci u prostoriju"));
        ShowMessage(Tr("sa VELOR-ovim kompjuterima. Srecno."));
        AddPoints(15);
        objectTable[Noun::Resetke].opened = 1;
    }
}
