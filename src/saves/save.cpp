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

namespace {
// The line after "Pozicija nije snimljena.": what the player can do about
// it. Nothing when the store knows no more.
void SayWhyNotSaved(const WriteFailure& failure) {
    switch (failure.why) {
    case SaveFailure::Unknown:
        return;
    case SaveFailure::FolderGone:
        ShowMessage(Tr("Direktorijum u kome je igra pokrenuta je obrisan."));
        return;
    case SaveFailure::NoPermission:
        ShowMessage(Tr("Nemate pravo da pisete u taj direktorijum."));
        if (!failure.instead.empty())
            ShowMessage(Fill(Tr("Snimati mozete ako igru pokrenete u %s."), {failure.instead}));
        return;
    case SaveFailure::ReadOnlyFile:
        ShowMessage(Tr("Datoteka te pozicije je zasticena od pisanja."));
        return;
    case SaveFailure::DiskFull:
        ShowMessage(Tr("Na disku nema mesta."));
        return;
    case SaveFailure::FileTooBig:
        ShowMessage(Tr("Datoteka bi bila veca nego sto je dozvoljeno (ulimit -f)."));
        return;
    case SaveFailure::TooManyFiles:
        ShowMessage(Tr("Otvoreno je previse datoteka (ulimit -n)."));
        return;
    }
}
}  // namespace

SaveResult SavePosition(Text name) {
    if (GrewPastLimitWhenSpelt(name)) {
        ShowMessage(Tr("Pozicija nije snimljena."));
        ShowMessage(Fill(Tr("Ime %s je duze od 12 znakova (dj se pise sa dva)."), {name.View()}));
        return SaveResult::Failed;
    }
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
        SayWhyNotSaved(InstalledPositionStore().LastWriteFailure());
        return SaveResult::Failed;
    case WriteOutcome::Written:
        break;
    }
    ShowMessage(Tr("Pozicija snimljena. Mozete je ucitati ponovo sa UCITAJ."));
    unsaved = false;
    if (soundOn) PlayTone(300, 60);
    return SaveResult::Saved;
}
