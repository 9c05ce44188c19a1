// SavePosition: asks for a name when needed, writes the position file and
// confirms with a message and a short tone.
#include "play/editor.h"
#include "play/layout.h"
#include "play/sound.h"
#include "saves/position_store.h"
#include "saves/position_bytes.h"
#include "saves/position_name.h"
#include "saves/save.h"
#include "world/game_state.h"
#include "lang/catalogue.h"

SaveResult SavePosition(Text name) {
    if (!IsUsablePositionName(name)) {
        ShowMessage(Tr("Pozicija ce biti snimljena pod imenom (o - odustani): "));
        ReadFileName(name);
        while (name.Length() > kMaxPositionName) {
            ShowMessage(Tr("Nemoguce ime."));
            ReadFileName(name);
        }
    }
    if (IsCancelName(name)) return SaveResult::Cancelled;

    // The file is complete under its name before the save is confirmed.
    switch (InstalledPositionStore().Write(name.Str(), EncodePosition())) {
    case WriteOutcome::CannotCreate:
        ShowMessage(Tr("Nemoguce ime."));
        return SaveResult::Failed;
    case WriteOutcome::Failed:
        ShowMessage(Tr("Pozicija nije snimljena."));
        return SaveResult::Failed;
    case WriteOutcome::Written:
        break;
    }
    ShowMessage(Tr("Pozicija snimljena. Mozete je ucitati ponovo sa UCITAJ."));
    unsaved = false;
    if (soundOn) PlayTone(300, 60);
    return SaveResult::Saved;
}
