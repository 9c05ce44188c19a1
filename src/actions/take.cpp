// Taking things: the five portable objects of the player's room, the wires
// under the server room, and the refusals for everything else.
#include "actions/actions.h"

#include "console/layout.h"
#include "world/objects.h"

namespace {

bool IsPortable(int n) {
    return n == Noun::MotornuTesteru || n == Noun::CmosBateriju || n == Noun::BaterijskuLampu ||
           n == Noun::UputstvoZaTesteru || n == Noun::Plan || n == Noun::TelefonskeZice ||
           n == Noun::Zice;
}

bool IsComputerPart(int n) { return n >= Noun::Cip && n <= Noun::Ploca; }

// The reply names the object as the player typed it; the flag is the record's.
void Take(int record, const Text& phrase, int points, std::int16_t& score) {
    objectTable[record].carried = 1;
    Text reply("Uzeo si ");
    reply.Append(phrase.View());
    reply.Append('.');
    ShowMessage(reply);
    score = static_cast<std::int16_t>(score + points);
}

// One of the five objects of room 1 that lie behind a gate (the chair for the
// chainsaw, the case or a drawer for the others). Taken in room 1 once the
// gate is open; a closed gate is named even when the object is already
// carried; an object in view from another room gets the not-here reply.
void TakeBehindGate(int record, bool gateOpen, const char* gateClosedReply, const Text& phrase,
                    int points, std::int16_t room, std::int16_t& score) {
    const bool carried = objectTable[record].carried != 0;
    if (!carried && room == 1 && gateOpen) {
        Take(record, phrase, points, score);
    } else if (!gateOpen) {
        ShowMessage(gateClosedReply);
    } else if (!carried) {
        SayNotHere();
    }
}

}  // namespace

void DoTake(Text phrase, std::int16_t room, std::int16_t& score) {
    int n = FindNoun(phrase);
    // The short names share the state record of their long names.
    if (n == Noun::Testeru || n == Noun::Bateriju || n == Noun::Lampu || n == Noun::Uputstvo ||
        n == Noun::Mapu) {
        --n;
    }

    if (IsPortable(n) && objectTable[n].carried) {
        SayAlreadyHave();
    } else if (IsComputerPart(n) && room != 1) {
        SayNotHere();
    }
    const bool caseOpen = objectTable[Noun::Kompjuter].opened != 0;
    if (IsComputerPart(n) && room == 1 && !caseOpen) ShowMessage("Kompjuter je zatvoren.");

    const char* const outOfReach = "Do toga (za sada) ne mozes doci.";
    switch (n) {
    case Noun::MotornuTesteru:
        TakeBehindGate(n, objectTable[n].revealed != 0, "A gde je ta testera??", phrase, 7, room,
                       score);
        break;
    case Noun::CmosBateriju:
        // Once in the chainsaw the battery stays there: taking it again would
        // hand out its 12 points a second time.
        if (!objectTable[n].carried && objectTable[n].active) {
            ShowMessage("Baterija je vec u testeri.");
            break;
        }
        TakeBehindGate(n, caseOpen, outOfReach, phrase, 12, room, score);
        break;
    case Noun::BaterijskuLampu:
    case Noun::UputstvoZaTesteru:
        TakeBehindGate(n, objectTable[Noun::DonjuFioku].opened != 0, outOfReach, phrase, 3, room,
                       score);
        break;
    case Noun::Plan:
        TakeBehindGate(n, objectTable[Noun::GornjuFioku].opened != 0, outOfReach, phrase, 3, room,
                       score);
        break;
    case Noun::TelefonskeZice:
    case Noun::Zice:
        if (room == 4) {
            ShowMessage("Malo si povukao zice. Naizgled se nista nije desilo, ali");
            ShowMessage("znaj da te desetak korisnika VELOR-a upravo proklinje.");
        } else {
            ShowMessage("Ovde nema zica.");
        }
        break;
    case Noun::Cip: case Noun::Procesor: case Noun::OsnovnaPloca: case Noun::Memorija:
    case Noun::Ploca:
        if (room == 1 && caseOpen) ShowMessage("Nemoj. Kompjuteri su danas skupi.");
        break;
    default:
        ShowMessage("To se ne moze uzeti.");
        break;
    }
}
