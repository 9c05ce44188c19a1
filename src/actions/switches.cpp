// Switching things on and off: the chainsaw and the flashlight, which score
// while they run, and the answers for the PC, the modem and the nodes.
#include "actions/actions.h"

#include "console/console.h"
#include "console/layout.h"
#include "world/facts.h"
#include "world/game_state.h"
#include "world/objects.h"

namespace {

// The PC in room 1 beeps twice without its CMOS battery; with the battery in
// place it boots, dials the board and finds the line busy.
void StartComputer() {
    if (Has(Noun::CmosBateriju) || BatteryInSaw()) {
        ShowMessage("tak,tak,tak,tak,tak,tak,tak,tak. Trrrrrr. BIP-BIP!");
        Delay(1000);
        ShowMessage("CMOS Failure. Batery low.");
        return;
    }
    ShowMessage("tak,tak,tak,tak,tak,tak,tak,tak. Trrrrrr. BIP!");
    Delay(1000);
    ShowMessage("DOS 5.0   4DOS 4.01");
    ShowMessage("C:\\>velor");
    Delay(500);
    ShowMessage("trrrr,trr,trrrrrr,trrrrrr,trrrrrrr,trrrrrrr,trrrrrrr");
    Delay(100);
    ShowMessage("bibibibibibibibibi");
    ShowMessage("Zauzeto. Nikad neces dobiti VELOR u ovo vreme.");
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
        ShowMessage(offReply);
        AddPoints(-points);
        device.active = 0;
    } else if (!Has(record)) {
        ShowMessage(notCarriedReply);
    } else {
        ShowMessage("Nije ni ukljucena.");
    }
}

}  // namespace

void DoSwitchOn(const Text& phrase) {
    const int record = StateRecord(FindNoun(phrase));
    if (record == Noun::MotornuTesteru) {
        if (SawRunning()) ShowMessage("Vec je ukljucena!");
        if (Has(Noun::MotornuTesteru) && !SawLampLit()) ShowMessage("Procitaj uputstvo.");
        if (!Has(Noun::MotornuTesteru)) ShowMessage("Pa, ti to nemas.");
    }

    switch (record) {
    case Noun::Kompjuter:
        InRoom(Room::PlayersRoom, StartComputer);
        break;
    case Noun::Modem:
        InRoom(Room::PlayersRoom, [] { ShowMessage("Prvo ukljuci kompjuter."); });
        break;
    case Noun::MotornuTesteru:
        if (Has(Noun::MotornuTesteru) && SawLampLit() && !SawRunning()) {
            ShowMessage("VRRRRRRRRRRRRRRRRRR");
            ShowMessage("Uz veliku buku, testera je proradila.");
            AddPoints(5);
            objectTable[Noun::MotornuTesteru].active = 1;
        }
        break;
    case Noun::BaterijskuLampu:
        if (Has(Noun::BaterijskuLampu) && !FlashlightOn()) {
            objectTable[Noun::BaterijskuLampu].active = 1;
            ShowMessage("KLIK. Lampa je ukljucena.");
            AddPoints(2);
        } else if (!Has(Noun::BaterijskuLampu)) {
            ShowMessage("Nemas je.");
        } else {
            ShowMessage("Vec je ukljucena.");
        }
        break;
    case Noun::Node: case Noun::Terminal: case Noun::Nod: case Noun::Monitor:
        InRoom(Room::ServerRoom, [] { ShowMessage("Oni su uvek ukljuceni."); });
        break;
    default:
        ShowMessage("To se ne moze ukljuciti.");
        break;
    }
}

void DoSwitchOff(const Text& phrase) {
    const int record = StateRecord(FindNoun(phrase));
    switch (record) {
    case Noun::Kompjuter:
    case Noun::Modem:
        InRoom(Room::PlayersRoom, [] { ShowMessage("Iskljucen je."); });
        break;
    case Noun::BaterijskuLampu:
        SwitchOffDevice(Noun::BaterijskuLampu, "Lampa je sada iskljucena.", 2, "Nemas baterijsku lampu.");
        break;
    case Noun::MotornuTesteru:
        SwitchOffDevice(Noun::MotornuTesteru, "Testera je sada iskljucena.", 5, "Nemas testeru.");
        break;
    default:
        ShowMessage(Has(Noun::BaterijskuLampu) ? "Nije ukljucena." : "Nemas je. Potrazi okolo.");
        break;
    }
}
