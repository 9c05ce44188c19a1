// Taking things: the five portable objects of the player's room, the wires
// under the server room, and the refusals for everything else.
#include "actions/actions.h"

#include "play/layout.h"
#include "world/facts.h"
#include "world/game_state.h"
#include "world/objects.h"
#include "lang/catalogue.h"

namespace {

bool IsPortable(int record) {
    return record == Noun::MotornuTesteru || record == Noun::CmosBateriju || record == Noun::BaterijskuLampu ||
           record == Noun::UputstvoZaTesteru || record == Noun::Plan || record == Noun::TelefonskeZice ||
           record == Noun::Zice;
}

bool IsComputerPart(int record) { return record >= Noun::Cip && record <= Noun::Ploca; }

// The reply names the object as the player typed it in the game's own
// edition (its words are the forms the sentence needs), and in another as
// the inventory names it; the flag is the record's.
void Take(int record, const Text& phrase, int points) {
    objectTable[record].carried = 1;
    ShowMessage(Fill(Tr("Uzeo si %s."), {SerbianEdition() ? phrase.View() : NounName(record)}));
    AddPoints(points);
}

// One of the five objects of room 1 that lie behind a gate (the chair for the
// chainsaw, the case or a drawer for the others). Taken in room 1 once the
// gate is open; a closed gate is named even when the object is already
// carried; an object in view from another room gets the not-here reply.
void TakeBehindGate(int record, bool gateOpen, const char* gateClosedReply, const Text& phrase, int points) {
    if (!Has(record) && room == Room::PlayersRoom && gateOpen) {
        Take(record, phrase, points);
    } else if (!gateOpen) {
        ShowMessage(Tr(gateClosedReply));
    } else if (!Has(record)) {
        SayNotHere();
    }
}

}  // namespace

void DoTake(const Text& phrase) {
    const int record = StateRecord(FindNoun(phrase));
    const bool inPlayersRoom = room == Room::PlayersRoom;

    if (IsPortable(record) && Has(record)) {
        SayAlreadyHave();
    } else if (IsComputerPart(record) && !inPlayersRoom) {
        SayNotHere();
    }
    if (IsComputerPart(record) && inPlayersRoom && !CaseOpen()) ShowMessage(Tr("Kompjuter je zatvoren."));

    const char* const outOfReach = TrMark("Do toga (za sada) ne mozes doci.");
    switch (record) {
    case Noun::MotornuTesteru:
        TakeBehindGate(record, objectTable[record].revealed != 0, TrMark("A gde je ta testera??"), phrase, 7);
        break;
    case Noun::CmosBateriju:
        // Once in the chainsaw the battery stays there: taking it again would
        // hand out its 12 points a second time.
        if (!Has(record) && BatteryInSaw()) {
            ShowMessage(Tr("Baterija je vec u testeri."));
            break;
        }
        TakeBehindGate(record, CaseOpen(), outOfReach, phrase, 12);
        break;
    case Noun::BaterijskuLampu:
    case Noun::UputstvoZaTesteru:
        TakeBehindGate(record, LowerDrawerOpen(), outOfReach, phrase, 3);
        break;
    case Noun::Plan:
        TakeBehindGate(record, UpperDrawerOpen(), outOfReach, phrase, 3);
        break;
    case Noun::TelefonskeZice:
    case Noun::Zice:
        if (room == Room::BelowServerRoom) {
            ShowMessage(Tr("Malo si povukao zice. Naizgled se nista nije desilo, ali"));
            ShowMessage(Tr("znaj da te desetak korisnika VELOR-a upravo proklinje."));
        } else {
            ShowMessage(Tr("Ovde nema zica."));
        }
        break;
    case Noun::Cip:
    case Noun::Procesor:
    case Noun::OsnovnaPloca:
    case Noun::Memorija:
    case Noun::Ploca:
        if (inPlayersRoom && CaseOpen()) ShowMessage(Tr("Nemoj. Kompjuteri su danas skupi."));
        break;
    default:
        ShowMessage(Tr("To se ne moze uzeti."));
        break;
    }
}
