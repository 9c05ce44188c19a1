// The launcher's lines, in the words of the game's own edition.
#include "door/door_texts.h"

#include "lang/catalogue.h"

// Each function looks its line up in the edition current at the moment of the call, so SetLanguage
// must run first; a line the catalogue lacks comes back as the Serbian source text.
const char* BusyText() { return TrIn("door", "Tabla je zauzeta: svi cvorovi su u upotrebi. Pozovite ponovo kasnije."); }

const char* NoKeyText() { return TrIn("door", "Tabla ne zna ko zove: pozovite sa svojim javnim kljucem."); }

const char* RefusedCommandText() {
    return TrIn("door", "Tabla ne izvrsava naredbe; moze se dodati samo --lang en, --lang sr ili /bz.");
}

const char* IdleText() { return TrIn("door", "Veza je prekinuta: predugo niste pritisnuli nijedan taster."); }

const char* OutOfOrderText() { return TrIn("door", "Tabla trenutno ne radi. Pozovite ponovo kasnije."); }
