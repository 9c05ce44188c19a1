// Opening and closing: the case of the PC, the two drawers and the window of
// the player's room, moving the chair, and the locked things elsewhere.
#include "actions/actions.h"

#include "console/layout.h"
#include "world/objects.h"

namespace {

bool NamesComputer(int n) { return n == Noun::Kompjuter || n == Noun::At || n == Noun::Pc; }

// The three names of the PC share the case's state in record 1.
int StateRecord(int n) { return NamesComputer(n) ? Noun::Kompjuter : n; }

bool IsOpenable(int n) {
    return NamesComputer(n) || n == Noun::GornjuFioku || n == Noun::DonjuFioku || n == Noun::Prozor;
}

// A drawer opens only once the chair has been moved away from the desk.
void OpenDrawer(int n, std::int16_t room) {
    ObjectRecord& drawer = objectTable[n];
    const bool chairMoved = objectTable[Noun::Stolicu].opened != 0;
    if (!drawer.opened && room == 1 && chairMoved) {
        drawer.opened = 1;
        if (n == Noun::GornjuFioku) {
            ShowMessage("Otvorio si gornju fioku. U njoj vidis neku mapu.");
            objectTable[Noun::Plan].revealed = 1;
        } else {
            ShowMessage("Otvorio si donju fioku. U njoj vidis baterijsku");
            ShowMessage("lampu i neko uputstvo.");
            objectTable[Noun::BaterijskuLampu].revealed = 1;
            objectTable[Noun::UputstvoZaTesteru].revealed = 1;
        }
    } else if (room != 1) {
        SayNotHere();
    } else if (!chairMoved) {
        ShowMessage("Ne mozes dok je stolica prislonjena uz nju.");
    }
}

// Shows `reply` in the room the object is in, else the not-here reply.
void ReplyInRoom(bool inItsRoom, const char* reply) {
    if (inItsRoom) {
        ShowMessage(reply);
    } else {
        SayNotHere();
    }
}

}  // namespace

void DoOpen(Text phrase, std::int16_t room, std::int16_t& score) {
    const int n = FindNoun(phrase);
    if (room == 1 && IsOpenable(n) && objectTable[StateRecord(n)].opened) {
        ShowMessage("Vec je otvoreno!");
    }

    switch (n) {
    case Noun::Kompjuter: case Noun::At: case Noun::Pc:
        if (!objectTable[Noun::Kompjuter].opened && room == 1) {
            objectTable[Noun::Kompjuter].opened = 1;
            ShowMessage("Otvorio si svog PC-a. Iznutra izgleda isto kao i ostali");
            ShowMessage("noname kompatibilci. Tu je osnovna ploca, procesor, BIOS,");
            ShowMessage("memorija, baterija za CMOS, cipovi, zice...itd.");
        } else if (room != 1) {
            SayNotHere();
        }
        break;
    case Noun::Stolicu:
        if (room == 1 && !objectTable[Noun::Stolicu].opened) {
            ShowMessage("Pomeras stolicu. Pomerio si je ali je nesto zapinjalo.");
            ShowMessage("Saginjes se i ispod stola nalazis motornu testeru!!!");
            score = static_cast<std::int16_t>(score + 7);
            objectTable[Noun::Stolicu].opened = 1;
            objectTable[Noun::MotornuTesteru].revealed = 1;
        } else if (room != 1) {
            SayNotHere();
        } else {
            ShowMessage("Vec si je pomerio.");
        }
        break;
    case Noun::GornjuFioku:
    case Noun::DonjuFioku:
        OpenDrawer(n, room);
        break;
    case Noun::Fioku:
        ReplyInRoom(room == 1, "Koju?");
        break;
    case Noun::Orman:
        ReplyInRoom(room == 3, "Nece ici. Zakljucan je a samo izabrani imaju kljuc.");
        break;
    case Noun::Node: case Noun::Terminal: case Noun::Nod: case Noun::Monitor:
        ReplyInRoom(room == 3, "Zapecaceni su. VELOR ne zeli da mu neko petlja po kompjuterima.");
        break;
    case Noun::Prozor:
        if (room == 1 && !objectTable[Noun::Prozor].opened) {
            objectTable[Noun::Prozor].opened = 1;
            ShowMessage("Otvorio si prozor. Napolju pljusti kisa. A sad i u tvojoj sobi.");
        } else if (room != 1) {
            SayNotHere();
        }
        break;
    case Noun::Vrata:
        ReplyInRoom(room == 1, "Napolju pljusti kisa. Ko je lud da izlazi po ovakvom vremenu?");
        break;
    case Noun::Resetke:
        if (room != 4) {
            SayNotHere();
        } else if (!objectTable[Noun::Resetke].opened) {
            ShowMessage("Nece moci. Zakljucana su.");
        } else {
            ShowMessage("Vec je otvoreno!");
        }
        break;
    default:
        ShowMessage("To se ne moze otvoriti.");
        break;
    }
}

void DoClose(Text phrase, std::int16_t room) {
    const int n = FindNoun(phrase);
    if (n == Noun::Fioku) {
        ReplyInRoom(room == 1, "Koju?");
        return;
    }
    if (!IsOpenable(n)) {
        ShowMessage("To se ne moze zatvoriti.");
        return;
    }
    ObjectRecord& thing = objectTable[StateRecord(n)];
    if (room != 1) {
        SayNotHere();
    } else if (!thing.opened) {
        ShowMessage("Vec je zatvoreno!");
    } else {
        thing.opened = 0;
        if (NamesComputer(n)) {
            ShowMessage("SKLJOC. Zatvoren.");
        } else if (n == Noun::Prozor) {
            ShowMessage("Pametno. Prozor je zatvoren.");
        } else {
            ShowMessage("Umph. Moraces malo da podmazes ove fioke, polomio si");
            ShowMessage("nokat zatvarujuci ovu.");
        }
    }
}
