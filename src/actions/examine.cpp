// Examining: the room again, the fixed objects of their own rooms, the carried
// objects anywhere, and the nodes of the server room, which start the finale.
#include "actions/actions.h"

#include "console/console.h"
#include "console/dos_colours.h"
#include "play/layout.h"
#include "play/sound.h"
#include "play/tally.h"
#include "finale/finale.h"
#include "world/facts.h"
#include "world/game_state.h"
#include "world/objects.h"
#include "world/rooms.h"
#include "lang/catalogue.h"

namespace {

// A fixed object: its description in its own room only.
void DescribeFixed(int record, int itsRoom) {
    if (room == itsRoom) {
        ShowMessage(objectTable[record].text);
    } else {
        ShowMessage(Tr("Nema toga ovde."));
    }
}

// True when the player has the record's object; else the not-carried reply.
bool IsCarried(int record) {
    if (Has(record)) return true;
    SayNotCarried();
    return false;
}

// A carried object with a switch: its description and whether it is on.
void DescribeCarried(int record, const char* on, const char* off) {
    const ObjectRecord& thing = objectTable[record];
    ShowMessage(thing.text);
    ShowMessage(Tr(thing.active ? on : off));
}

void ReadTwoRecords(int first, int second) {
    ShowMessage(objectTable[first].text);
    ShowMessage(objectTable[second].text);
}

// The node's figures over the header's logos, the gain melody, a pause, and
// the game goes to the finale with the last 8 points and the last move.
[[noreturn]] void HandOverToFinale() {
    const Points finalScore(static_cast<std::int16_t>(score + 8));
    const Moves finalMoves(static_cast<std::int16_t>(moves + 1));
    SetTextColor(Colour::Black);
    SetTextBackground(Colour::White);
    LowIntensity();
    GotoXY(66, 6);
    WriteLine(finalScore.value);
    GotoXY(finalMoves.value >= 100 ? 12 : 13, 6);
    WriteLine(finalMoves.value);
    SayStatus(finalScore, finalMoves);
    PlayGainMelody();
    Delay(2000);
    RunFinale(finalScore, finalMoves);
}

}  // namespace

void DoExamine(const Text& phrase) {
    if (phrase.Empty()) {
        SetTextColor(Colour::Yellow);
        HighIntensity();
        DescribeRoom(room);
        return;
    }
    const int record = StateRecord(FindNoun(phrase));
    switch (record) {
    case Noun::Kompjuter:
    case Noun::Modem:
    case Noun::Sto:
    case Noun::RadniSto:
    case Noun::Stolicu:
    case Noun::GornjuFioku:
    case Noun::DonjuFioku:
    case Noun::Tastaturu:
    case Noun::Prozor:
    case Noun::Vrata:
    case Noun::Cip:
    case Noun::Procesor:
    case Noun::OsnovnaPloca:
    case Noun::Memorija:
    case Noun::Ploca:
        DescribeFixed(record, Room::PlayersRoom);
        break;
    case Noun::TelefonskeZice:
    case Noun::Zice:
        DescribeFixed(Noun::TelefonskeZice, Room::BelowServerRoom);
        break;
    case Noun::Resetke:
        DescribeFixed(Noun::Resetke, Room::BelowServerRoom);
        break;
    case Noun::Servere:
    case Noun::Server:
        DescribeFixed(Noun::Servere, Room::ServerRoom);
        break;
    case Noun::Orman:
        DescribeFixed(Noun::Orman, Room::ServerRoom);
        break;
    case Noun::MotornuTesteru:
        if (IsCarried(record))
            DescribeCarried(record, TrMark("Testera je ukljucena."), TrMark("Testera je iskljucena."));
        break;
    case Noun::CmosBateriju:
        if (IsCarried(record)) ShowMessage(objectTable[record].text);
        break;
    case Noun::BaterijskuLampu:
        if (IsCarried(record)) {
            DescribeCarried(record, TrMark("Baterijska lampa je ukljucena."),
                            TrMark("Baterijska lampa je iskljucena."));
        }
        break;
    case Noun::UputstvoZaTesteru:
        // The instructions and the plan each read as two records, in order.
        if (IsCarried(record)) ReadTwoRecords(Noun::UputstvoZaTesteru, Noun::Uputstvo);
        break;
    case Noun::Plan:
        if (IsCarried(record)) ReadTwoRecords(Noun::Plan, Noun::Mapu);
        break;
    case Noun::LampicuNaTesteri:
    case Noun::Lampicu:
        // The little lamp sits on the chainsaw: seen only while it is carried.
        if (IsCarried(Noun::MotornuTesteru)) {
            DescribeCarried(Noun::LampicuNaTesteri, TrMark("Lampica je upaljena."), TrMark("Lampica je ugasena."));
        }
        break;
    case Noun::Node:
    case Noun::Terminal:
    case Noun::Nod:
    case Noun::Monitor:
        if (room != Room::ServerRoom) {
            SayNotHere();
            break;
        }
        HandOverToFinale();
    default:
        ShowMessage(Tr("Neopisivo."));
        break;
    }
}
