// Examining: the room again, the fixed objects of their own rooms, the carried
// objects anywhere, and the nodes of the server room, which start the finale.
#include "actions/actions.h"

#include "console/console.h"
#include "console/dos_colours.h"
#include "console/layout.h"
#include "console/sound.h"
#include "finale/finale.h"
#include "world/objects.h"
#include "world/rooms.h"

namespace {

// A fixed object: its description in its own room only.
void DescribeFixed(int record, bool inItsRoom) {
    if (inItsRoom) {
        ShowMessage(objectTable[record].text);
    } else {
        ShowMessage("Nema toga ovde.");
    }
}

// The node's figures over the header's logos, the gain melody, a pause, and
// the game goes to the finale with the last 8 points and the last move.
[[noreturn]] void HandOverToFinale(std::int16_t score, std::int16_t moves) {
    const auto finalScore = static_cast<std::int16_t>(score + 8);
    const auto finalMoves = static_cast<std::int16_t>(moves + 1);
    SetTextColor(Colour::Black);
    SetTextBackground(Colour::White);
    LowIntensity();
    GotoXY(66, 6);
    WriteLine(static_cast<int>(finalScore));
    GotoXY(finalMoves >= 100 ? 12 : 13, 6);
    WriteLine(static_cast<int>(finalMoves));
    PlayGainMelody();
    Delay(2000);
    RunFinale(finalScore, finalMoves);
}

}  // namespace

void DoExamine(Text phrase, std::int16_t room, std::int16_t score, std::int16_t moves) {
    if (phrase.Empty()) {
        SetTextColor(Colour::Yellow);
        HighIntensity();
        DescribeRoom(room);
        return;
    }
    const int n = FindNoun(phrase);
    switch (n) {
    case Noun::Kompjuter: case Noun::At: case Noun::Pc: case Noun::Modem: case Noun::Sto:
    case Noun::RadniSto: case Noun::Stolicu: case Noun::GornjuFioku: case Noun::DonjuFioku:
    case Noun::Tastaturu: case Noun::Prozor: case Noun::Vrata: case Noun::Cip:
    case Noun::Procesor: case Noun::OsnovnaPloca: case Noun::Memorija: case Noun::Ploca:
        DescribeFixed(n, room == 1);
        break;
    case Noun::TelefonskeZice: case Noun::Zice:
        DescribeFixed(Noun::TelefonskeZice, room == 4);
        break;
    case Noun::Resetke:
        DescribeFixed(Noun::Resetke, room == 4);
        break;
    case Noun::Servere: case Noun::Server:
        DescribeFixed(Noun::Servere, room == 3);
        break;
    case Noun::Orman:
        DescribeFixed(Noun::Orman, room == 3);
        break;
    case Noun::MotornuTesteru: case Noun::Testeru: {
        const ObjectRecord& saw = objectTable[Noun::MotornuTesteru];
        if (!saw.carried) {
            ShowMessage("To nemas.");
            break;
        }
        ShowMessage(saw.text);
        ShowMessage(saw.active ? "Testera je ukljucena." : "Testera je iskljucena.");
        break;
    }
    case Noun::CmosBateriju: case Noun::Bateriju: {
        const ObjectRecord& battery = objectTable[Noun::CmosBateriju];
        ShowMessage(battery.carried ? battery.text.View() : "To nemas.");
        break;
    }
    case Noun::BaterijskuLampu: case Noun::Lampu: {
        const ObjectRecord& lamp = objectTable[Noun::BaterijskuLampu];
        if (!lamp.carried) {
            ShowMessage("To nemas.");
            break;
        }
        ShowMessage(lamp.text);
        ShowMessage(lamp.active ? "Baterijska lampa je ukljucena." : "Baterijska lampa je iskljucena.");
        break;
    }
    case Noun::UputstvoZaTesteru: case Noun::Uputstvo:
        // The instructions and the plan each read as two records, in order.
        if (!objectTable[Noun::UputstvoZaTesteru].carried) {
            ShowMessage("To nemas.");
            break;
        }
        ShowMessage(objectTable[Noun::UputstvoZaTesteru].text);
        ShowMessage(objectTable[Noun::Uputstvo].text);
        break;
    case Noun::Plan: case Noun::Mapu:
        if (!objectTable[Noun::Plan].carried) {
            ShowMessage("To nemas.");
            break;
        }
        ShowMessage(objectTable[Noun::Plan].text);
        ShowMessage(objectTable[Noun::Mapu].text);
        break;
    case Noun::LampicuNaTesteri: case Noun::Lampicu:
        // The little lamp sits on the chainsaw: seen only while it is carried.
        if (!objectTable[Noun::MotornuTesteru].carried) {
            ShowMessage("To nemas.");
            break;
        }
        ShowMessage(objectTable[Noun::LampicuNaTesteri].text);
        ShowMessage(objectTable[Noun::LampicuNaTesteri].active ? "Lampica je upaljena."
                                                               : "Lampica je ugasena.");
        break;
    case Noun::Node: case Noun::Terminal: case Noun::Nod: case Noun::Monitor:
        if (room != 3) {
            SayNotHere();
            break;
        }
        HandOverToFinale(score, moves);
    default:
        ShowMessage("Neopisivo.");
        break;
    }
}
