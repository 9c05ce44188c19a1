// Switching things on and off: the chainsaw and the flashlight, which score
// while they run, and the answers for the PC, the modem and the nodes.
#include "actions/actions.h"

#include "console/console.h"
#include "play/layout.h"
#include "world/facts.h"
#include "world/game_state.h"
#include "world/objects.h"
#include "lang/catalogue.h"

namespace {

// The PC in room 1 beeps twice without its CMOS battery; with the battery in
// place it boots, dials the board and finds the line busy.
void StartComputer() {
    if (Has(Noun::CmosBateriju) || BatteryInSaw()) {
        ShowMessage(Tr("tak,tak,tak,tak,tak,tak,tak,tak. Trrrrrr. BIP-BIP!"));
        Delay(1000);
        ShowMessage(Tr("CMOS Failure. Batery low."));
        return;
    }
    ShowMessage(Tr("tak,tak,tak,tak,tak,tak,tak,tak. Trrrrrr. BIP!"));
    Delay(1000);
    ShowMessage(Tr("DOS 5.0   4DOS 4.01"));
    ShowMessage(Tr("C:\\>velor"));
    Delay(500);
    ShowMessage(Tr("trrrr,trr,trrrrrr,trrrrrr,trrrrrrr,trrrrrrr,trrrrrrr"));
    Delay(100);
    ShowMessage(Tr("bibibibibibibibibi"));
    ShowMessage(Tr("Zauzeto. Nikad neces dobiti VELOR u ovo vreme."));
}

// Runs `action` in `itsRoom`; elsewhere the not-here reply.
template <typename Action>
void InRoom(int itsRoom, Action action) {
    if (room == itsRoom) {
        action();
    } else {
        SayNotHere();
    }
}

// A carried device that runs is switched off and gives back the points it
// earned when it was switched on.
void SwitchOffDevice(int record, const char* offReply, int points, const char* notCarriedReply) {
    ObjectRecord& device = objectTable[record];
    if (Has(record) && device.active) {
        ShowMessage(Tr(offReply));
        AddPoints(-points);
        device.active = 0;
    } else if (!Has(record)) {
        ShowMessage(Tr(notCarriedReply));
    } else {
        ShowMessage(Tr("Nije ni ukljucena."));
    }
}

}  // namespace

void DoSwitchOn(const Text& phrase) {
    const int record = StateRecord(FindNoun(phrase));
    if (record == Noun::MotornuTesteru) {
        if (SawRunning()) ShowMessage(Tr("Vec je ukljucena!"));
        if (Has(Noun::MotornuTesteru) && !SawLampLit()) ShowMessage(Tr("Procitaj uputstvo."));
        if (!Has(Noun::MotornuTesteru)) ShowMessage(Tr("Pa, ti to nemas."));
    }

    switch (record) {
    case Noun::Kompjuter:
        InRoom(Room::PlayersRoom, StartComputer);
        break;
    case Noun::Modem:
        InRoom(Room::PlayersRoom, [] { ShowMessage(Tr("Prvo ukljuci kompjuter.")); });
        break;
    case Noun::MotornuTesteru:
        if (Has(Noun::MotornuTesteru) && SawLampLit() && !SawRunning()) {
            ShowMessage(Tr("VRRRRRRRRRRRRRRRRRR"));
            ShowMessage(Tr("Uz veliku buku, testera je proradila."));
            AddPoints(5);
            objectTable[Noun::MotornuTesteru].active = 1;
        }
        break;
    case Noun::BaterijskuLampu:
        if (Has(Noun::BaterijskuLampu) && !FlashlightOn()) {
            objectTable[Noun::BaterijskuLampu].active = 1;
            ShowMessage(Tr("KLIK. Lampa je ukljucena."));
            AddPoints(2);
        } else if (!Has(Noun::BaterijskuLampu)) {
            ShowMessage(Tr("Nemas je."));
        } else {
            ShowMessage(Tr("Vec je ukljucena."));
        }
        break;
    case Noun::Node:
    case Noun::Terminal:
    case Noun::Nod:
    case Noun::Monitor:
        InRoom(Room::ServerRoom, [] { ShowMessage(Tr("Oni su uvek ukljuceni.")); });
        break;
    default:
        ShowMessage(Tr("To se ne moze ukljuciti."));
        break;
    }
}

void DoSwitchOff(const Text& phrase) {
    const int record = StateRecord(FindNoun(phrase));
    switch (record) {
    case Noun::Kompjuter:
    case Noun::Modem:
        InRoom(Room::PlayersRoom, [] { ShowMessage(Tr("Iskljucen je.")); });
        break;
    case Noun::BaterijskuLampu:
        SwitchOffDevice(Noun::BaterijskuLampu, TrMark("Lampa je sada iskljucena."), 2,
                        TrMark("Nemas baterijsku lampu."));
        break;
    case Noun::MotornuTesteru:
        SwitchOffDevice(Noun::MotornuTesteru, TrMark("Testera je sada iskljucena."), 5, TrMark("Nemas testeru."));
        break;
    default:
        ShowMessage(Has(Noun::BaterijskuLampu) ? Tr("Nije ukljucena.") : Tr("Nemas je. Potrazi okolo."));
        break;
    }
}
