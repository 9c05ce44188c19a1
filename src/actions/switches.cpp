// Switching things on and off: the chainsaw and the flashlight, which score
// while they run, and the answers for the PC, the modem and the nodes.
#include "actions/actions.h"

#include "console/console.h"
#include "console/layout.h"
#include "world/objects.h"

namespace {

bool NamesComputer(int n) { return n == Noun::Kompjuter || n == Noun::At || n == Noun::Pc; }

// The PC in room 1 beeps twice without its CMOS battery; with the battery in
// place it boots, dials the board and finds the line busy.
void StartComputer() {
    const ObjectRecord& battery = objectTable[Noun::CmosBateriju];
    if (battery.carried || battery.active) {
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

}  // namespace

void DoSwitchOn(Text phrase, std::int16_t room, std::int16_t& score) {
    const int n = FindNoun(phrase);
    ObjectRecord& saw = objectTable[Noun::MotornuTesteru];
    const bool lampLit = objectTable[Noun::LampicuNaTesteri].active != 0;
    const bool isSaw = n == Noun::MotornuTesteru || n == Noun::Testeru;
    if (isSaw) {
        if (saw.active) ShowMessage("Vec je ukljucena!");
        if (saw.carried && !lampLit) ShowMessage("Procitaj uputstvo.");
        if (!saw.carried) ShowMessage("Pa, ti to nemas.");
    }

    switch (n) {
    case Noun::Kompjuter: case Noun::At: case Noun::Pc:
        if (room == 1) {
            StartComputer();
        } else {
            SayNotHere();
        }
        break;
    case Noun::Modem:
        if (room == 1) {
            ShowMessage("Prvo ukljuci kompjuter.");
        } else {
            SayNotHere();
        }
        break;
    case Noun::MotornuTesteru: case Noun::Testeru:
        if (saw.carried && lampLit && !saw.active) {
            ShowMessage("VRRRRRRRRRRRRRRRRRR");
            ShowMessage("Uz veliku buku, testera je proradila.");
            score = static_cast<std::int16_t>(score + 5);
            saw.active = 1;
        }
        break;
    case Noun::BaterijskuLampu: case Noun::Lampu: {
        ObjectRecord& lamp = objectTable[Noun::BaterijskuLampu];
        if (lamp.carried && !lamp.active) {
            lamp.active = 1;
            ShowMessage("KLIK. Lampa je ukljucena.");
            score = static_cast<std::int16_t>(score + 2);
        } else if (!lamp.carried) {
            ShowMessage("Nemas je.");
        } else {
            ShowMessage("Vec je ukljucena.");
        }
        break;
    }
    case Noun::Node: case Noun::Terminal: case Noun::Nod: case Noun::Monitor:
        if (room == 3) {
            ShowMessage("Oni su uvek ukljuceni.");
        } else {
            SayNotHere();
        }
        break;
    default:
        ShowMessage("To se ne moze ukljuciti.");
        break;
    }
}

void DoSwitchOff(Text phrase, std::int16_t room, std::int16_t& score) {
    const int n = FindNoun(phrase);
    if (NamesComputer(n) || n == Noun::Modem) {
        if (room == 1) {
            ShowMessage("Iskljucen je.");
        } else {
            SayNotHere();
        }
        return;
    }
    if (n == Noun::BaterijskuLampu || n == Noun::Lampu) {
        ObjectRecord& lamp = objectTable[Noun::BaterijskuLampu];
        if (lamp.carried && lamp.active) {
            ShowMessage("Lampa je sada iskljucena.");
            score = static_cast<std::int16_t>(score - 2);
            lamp.active = 0;
        } else if (!lamp.carried) {
            ShowMessage("Nemas baterijsku lampu.");
        } else {
            ShowMessage("Nije ni ukljucena.");
        }
        return;
    }
    if (n == Noun::MotornuTesteru || n == Noun::Testeru) {
        ObjectRecord& saw = objectTable[Noun::MotornuTesteru];
        if (saw.carried && saw.active) {
            ShowMessage("Testera je sada iskljucena.");
            score = static_cast<std::int16_t>(score - 5);
            saw.active = 0;
        } else if (!saw.carried) {
            ShowMessage("Nemas testeru.");
        } else {
            ShowMessage("Nije ni ukljucena.");
        }
        return;
    }
    ShowMessage(objectTable[Noun::BaterijskuLampu].carried ? "Nije ukljucena."
                                                           : "Nemas je. Potrazi okolo.");
}
