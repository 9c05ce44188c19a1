// Opening and closing: the case of the PC, the two drawers and the window of
// the player's room, moving the chair, and the locked things elsewhere.
#include "actions/actions.h"

#include "play/layout.h"
#include "world/facts.h"
#include "world/game_state.h"
#include "world/objects.h"
#include "lang/catalogue.h"

namespace {

// Handles the open, move, pull and close commands by turning the phrase into a state record and
// changing that record's flags in the shared objectTable. DoMove and DoPull run DoOpen under a
// verb context, which changes the wording of two replies and nothing else. Progress depends on
// order: moving the chair reveals the chainsaw and lets the drawers open, and an opened drawer
// reveals what lies in it. DoClose clears only the opened flag, so things once revealed stay
// revealed.
bool InPlayersRoom() { return room == Room::PlayersRoom; }

// The verbs that share OPEN's handler ("move", "pull") may have replies of
// their own where OPEN's would read wrong: the same Serbian texts, in the
// verb's context, so that the game's own edition says what it always did.
const char* verbContext = nullptr;

// The pairs OpenReply can ask for: two verb contexts times two source texts, four entries. The
// texts must match those DoOpen passes, character for character.
[[maybe_unused]] constexpr const char* kVerbReplies[] = {
    TrMarkIn("move", "Vec je otvoreno!"),
    TrMarkIn("move", "To se ne moze otvoriti."),
    TrMarkIn("pull", "Vec je otvoreno!"),
    TrMarkIn("pull", "To se ne moze otvoriti."),
};

const char* OpenReply(const char* source) { return verbContext ? TrIn(verbContext, source) : Tr(source); }

void OpenAs(const char* context, const Text& phrase) {
    verbContext = context;
    DoOpen(phrase);
    // Reset so that a later plain OPEN gets its own wording again.
    verbContext = nullptr;
}

// The things of the player's room that open and close, by state record.
bool IsOpenable(int record) {
    // The chair also uses the opened flag but is left out, so DoOpen gives it a reply of its own
    // and DoClose refuses it.
    return record == Noun::Kompjuter || record == Noun::GornjuFioku || record == Noun::DonjuFioku ||
           record == Noun::Prozor;
}

// A drawer opens only once the chair has been moved away from the desk.
void OpenDrawer(int record) {
    ObjectRecord& drawer = objectTable[record];
    // A drawer already open, in the room and with the chair moved, matches no branch and prints
    // nothing here, because DoOpen has already said so.
    if (!drawer.opened && InPlayersRoom() && ChairMoved()) {
        drawer.opened = 1;
        if (record == Noun::GornjuFioku) {
            ShowMessage(Tr("Otvorio si gornju fioku. U njoj vidis neku mapu."));
            objectTable[Noun::Plan].revealed = 1;
        } else {
            ShowMessage(Tr("Otvorio si donju fioku. U njoj vidis baterijsku"));
            ShowMessage(Tr("lampu i neko uputstvo."));
            objectTable[Noun::BaterijskuLampu].revealed = 1;
            objectTable[Noun::UputstvoZaTesteru].revealed = 1;
        }
    } else if (!InPlayersRoom()) {
        SayNotHere();
    } else if (!ChairMoved()) {
        ShowMessage(Tr("Ne mozes dok je stolica prislonjena uz nju."));
    }
}

// Shows `reply` in the room the object is in, else the not-here reply.
void ReplyInRoom(int itsRoom, const char* reply) {
    if (room == itsRoom) {
        // Callers pass the source text marked with TrMark; it is translated only here, when shown.
        ShowMessage(Tr(reply));
    } else {
        SayNotHere();
    }
}

}  // namespace

void DoOpen(const Text& phrase) {
    const int record = StateRecord(FindNoun(phrase));
    // There is no return after this reply: the switch still runs, and its cases stay silent for
    // something already open. IsOpenable is tested before the table is indexed, so only its four
    // records are looked up.
    if (InPlayersRoom() && IsOpenable(record) && objectTable[record].opened) {
        ShowMessage(OpenReply(TrMark("Vec je otvoreno!")));
    }

    switch (record) {
    case Noun::Kompjuter:
        if (!CaseOpen() && InPlayersRoom()) {
            objectTable[Noun::Kompjuter].opened = 1;
            ShowMessage(Tr("Otvorio si svog PC-a. Iznutra izgleda isto kao i ostali"));
            ShowMessage(Tr("noname kompatibilci. Tu je osnovna ploca, procesor, BIOS,"));
            ShowMessage(Tr("memorija, baterija za CMOS, cipovi, zice...itd."));
        } else if (!InPlayersRoom()) {
            SayNotHere();
        }
        break;
    case Noun::Stolicu:
        if (InPlayersRoom() && !ChairMoved()) {
            ShowMessage(Tr("Pomeras stolicu. Pomerio si je ali je nesto zapinjalo."));
            ShowMessage(Tr("Saginjes se i ispod stola nalazis motornu testeru!!!"));
            AddPoints(7);
            // For the chair, opened means moved. Nothing in DoClose can clear it, so the 7 points
            // are not earned again by closing and reopening.
            objectTable[Noun::Stolicu].opened = 1;
            objectTable[Noun::MotornuTesteru].revealed = 1;
        } else if (!InPlayersRoom()) {
            SayNotHere();
        } else {
            ShowMessage(Tr("Vec si je pomerio."));
        }
        break;
    case Noun::GornjuFioku:
    case Noun::DonjuFioku:
        OpenDrawer(record);
        break;
    // The noun for a drawer without saying which one; the player is asked to choose and no state
    // changes.
    case Noun::Fioku:
        ReplyInRoom(Room::PlayersRoom, TrMark("Koju?"));
        break;
    case Noun::Orman:
        ReplyInRoom(Room::ServerRoom, TrMark("Nece ici. Zakljucan je a samo izabrani imaju kljuc."));
        break;
    case Noun::Node:
    case Noun::Terminal:
    case Noun::Nod:
    case Noun::Monitor:
        ReplyInRoom(Room::ServerRoom, TrMark("Zapecaceni su. VELOR ne zeli da mu neko petlja po kompjuterima."));
        break;
    case Noun::Prozor:
        if (InPlayersRoom() && !objectTable[Noun::Prozor].opened) {
            objectTable[Noun::Prozor].opened = 1;
            ShowMessage(Tr("Otvorio si prozor. Napolju pljusti kisa. A sad i u tvojoj sobi."));
        } else if (!InPlayersRoom()) {
            SayNotHere();
        }
        break;
    case Noun::Vrata:
        ReplyInRoom(Room::PlayersRoom, TrMark("Napolju pljusti kisa. Ko je lud da izlazi po ovakvom vremenu?"));
        break;
    case Noun::Resetke:
        if (room != Room::BelowServerRoom) {
            SayNotHere();
        } else if (!BarsSawn()) {
            ShowMessage(Tr("Nece moci. Zakljucana su."));
        } else {
            ShowMessage(Tr("Vec je otvoreno!"));
        }
        break;
    default:
        ShowMessage(OpenReply(TrMark("To se ne moze otvoriti.")));
        break;
    }
}

void DoMove(const Text& phrase) { OpenAs("move", phrase); }

void DoPull(const Text& phrase) { OpenAs("pull", phrase); }

void DoClose(const Text& phrase) {
    const int record = StateRecord(FindNoun(phrase));
    // Must come before the IsOpenable test, which does not include this record and would answer
    // that it cannot be closed.
    if (record == Noun::Fioku) {
        ReplyInRoom(Room::PlayersRoom, TrMark("Koju?"));
        return;
    }
    if (!IsOpenable(record)) {
        ShowMessage(Tr("To se ne moze zatvoriti."));
        return;
    }
    ObjectRecord& thing = objectTable[record];
    // The room is checked before the flag, so from elsewhere the reply does not tell whether the
    // thing is open.
    if (!InPlayersRoom()) {
        SayNotHere();
    } else if (!thing.opened) {
        ShowMessage(Tr("Vec je zatvoreno!"));
    } else {
        thing.opened = 0;
        if (record == Noun::Kompjuter) {
            ShowMessage(Tr("SKLJOC. Zatvoren."));
        } else if (record == Noun::Prozor) {
            // Past this branch only the two drawers remain of the four openable records, so they
            // share the last reply.
            ShowMessage(Tr("Pametno. Prozor je zatvoren."));
        } else {
            ShowMessage(Tr("Umph. Moraces malo da podmazes ove fioke, polomio si"));
            ShowMessage(Tr("nokat zatvarujuci ovu."));
        }
    }
}
