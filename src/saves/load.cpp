// LoadPosition: asks for a name when needed, reads the whole position file,
// holds it to what SavePosition writes and only then replaces the flags and
// the counters.
#include "play/editor.h"
#include "play/layout.h"
#include "play/sound.h"
#include "saves/position_store.h"
#include "saves/position_bytes.h"
#include "saves/position_check.h"
#include "saves/position_name.h"
#include "saves/load.h"
#include "world/game_state.h"
#include "lang/catalogue.h"

bool LoadPosition(Text name) {
    if (GrewPastLimitWhenSpelt(name)) {
        ShowMessage(Tr("Pozicija nije ucitana."));
        ShowMessage(Fill(Tr("Ime %s je duze od 12 znakova (dj se pise sa dva)."), {name.View()}));
        return false;
    }
    if (!IsUsablePositionName(name)) {
        // A typed answer is taken at any length.
        do {
            ShowMessage(Tr("Ime snimljene pozicije (o - odustani):"));
            ReadFileName(name);
        } while (name.Empty());
    }
    if (IsCancelName(name)) {
        ShowMessage(Tr("Pozicija nije ucitana."));
        return false;
    }

    PositionBytes bytes{};
    switch (InstalledPositionStore().Read(name.Str(), bytes)) {
    case ReadOutcome::NotFound:
        ShowMessage(Tr("Ne mogu da nadjem snimljenu poziciju."));
        return false;
    case ReadOutcome::Unreadable:
        ShowMessage(Tr("Pozicija nije ucitana."));  // it is there, but may not be read
        return false;
    case ReadOutcome::BadName:
        ShowMessage(Tr("Nemoguce ime."));
        return false;
    case ReadOutcome::Damaged:
        ShowMessage(Tr("Snimljena pozicija je ostecena."));
        return false;
    case ReadOutcome::Read:
        break;
    }
    // Bytes the game could not have written (any file of the right length,
    // from any store) are a damaged position: nothing of them is used.
    if (CheckSavablePosition(bytes.data(), bytes.size()) != PositionFault::None) {
        ShowMessage(Tr("Snimljena pozicija je ostecena."));
        return false;
    }
    DecodePosition(bytes);
    ShowMessage(Tr("Pozicija uspesno ucitana."));
    unsaved = false;
    if (soundOn) PlayTone(300, 60);
    return true;
}
