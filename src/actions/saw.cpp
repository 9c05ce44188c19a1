// Sawing: only the iron bars under the server room give way, and only to the
// running chainsaw with its battery in.
#include "actions/actions.h"

#include "console/layout.h"
#include "world/facts.h"
#include "world/game_state.h"
#include "world/objects.h"

void DoSaw(const Text& phrase) {
    const int n = FindNoun(phrase);
    if (n != Noun::Resetke && n != Noun::Resetku) {
        ShowMessage("Nesto zapinje. Bolje odustani.");
        return;
    }
    if (room != Room::BelowServerRoom) {
        SayNotHere();
    } else if (BarsSawn()) {
        ShowMessage("Vec si ih pretesterisao!");
    } else if (!Has(Noun::MotornuTesteru)) {
        ShowMessage("Golim rukama? Dobar stos.");
    } else if (!BatteryInSaw() || !SawRunning()) {
        // Without the battery the chainsaw cannot run; either way it is not running.
        ShowMessage("A da probas prvo da ukljucis testeru?");
    } else {
        ShowMessage("Preciznim i snaznim pokretima, resetke su");
        ShowMessage("pretesterisane, i sada mozes uci u prostoriju");
        ShowMessage("sa VELOR-ovim kompjuterima. Srecno.");
        AddPoints(15);
        objectTable[Noun::Resetke].opened = 1;
    }
}
