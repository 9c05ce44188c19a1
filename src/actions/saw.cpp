// Sawing: only the iron bars under the server room give way, and only to the
// running chainsaw with its battery in.
#include "actions/actions.h"

#include "console/layout.h"
#include "world/objects.h"

void DoSaw(Text phrase, std::int16_t room, std::int16_t& score) {
    const int n = FindNoun(phrase);
    if (n != Noun::Resetke && n != Noun::Resetku) {
        ShowMessage("Nesto zapinje. Bolje odustani.");
        return;
    }
    ObjectRecord& bars = objectTable[Noun::Resetke];
    const ObjectRecord& saw = objectTable[Noun::MotornuTesteru];
    if (room != 4) {
        SayNotHere();
    } else if (bars.opened) {
        ShowMessage("Vec si ih pretesterisao!");
    } else if (!saw.carried) {
        ShowMessage("Golim rukama? Dobar stos.");
    } else if (!objectTable[Noun::CmosBateriju].active || !saw.active) {
        // Without the battery the chainsaw cannot run; either way it is not running.
        ShowMessage("A da probas prvo da ukljucis testeru?");
    } else {
        ShowMessage("Preciznim i snaznim pokretima, resetke su");
        ShowMessage("pretesterisane, i sada mozes uci u prostoriju");
        ShowMessage("sa VELOR-ovim kompjuterima. Srecno.");
        score = static_cast<std::int16_t>(score + 15);
        bars.opened = 1;
    }
}
