// Room descriptions, lit and dark.
#include "world/rooms.h"

#include "play/layout.h"
#include "world/facts.h"
#include "lang/catalogue.h"

namespace {
// Prints a room's description as ShowMessage lines, chosen by the room number and by whether the
// flashlight is on. DescribeRoom reads the flashlight once, then runs three steps in order: the
// room's own text, the line of exits that ends it, and the text for darkness. The player's room,
// the server room and the room below it read the same in light and dark, while the tunnels and
// their entrance switch texts.
struct ExitList {
    int room;
    const char* text;
};

// These fragments finish the sentence that the lit tunnel text leaves open at "mozete ici na", so
// they hold only directions and must print straight after it. Tr is applied when a line is
// printed.
constexpr ExitList kExitLists[] = {
    {2, TrMark("sever i istok.")},
    {5, TrMark("sever i jug.")},
    {6, TrMark("sever i jug.")},
    {7, TrMark("sever.")},
    {21, TrMark("sever.")},
    {9, TrMark("jug i istok.")},
    {10, TrMark("sve cetiri strane sveta.")},
    {11, TrMark("jug i zapad.")},
    {12, TrMark("sever i zapad.")},
    {15, TrMark("istok i zapad.")},
    {23, TrMark("istok i zapad.")},
    {16, TrMark("zapad.")},
};

// Room 14 stays out because it has its own lit and dark texts; listing it here would print two
// dark descriptions.
bool IsTunnelRoom(int where) {
    switch (where) {
    case 2:
    case 5:
    case 6:
    case 7:
    case 8:
    case 9:
    case 10:
    case 11:
    case 12:
    case 13:
    case 15:
    case 16:
    case 21:
    case 23:
        return true;
    default:
        return false;
    }
}

void DescribeOwnText(int where, bool lit) {
    switch (where) {
    case Room::PlayersRoom:
        ShowMessage(Tr("Nalazite se u svojoj sobi. Brzi pogled vam otkriva da u sobi imate samo"));
        ShowMessage(Tr("radni sto sa dve fioke, PC AT, modem, stolicu i veliku rupu u podu."));
        ShowMessage(Tr("Tu su, naravno, i vrata i prozor."));
        return;
    case Room::ServerRoom:
        ShowMessage(Tr("Nalazite se u prostorijama VELOR-a. Vidite orman u kome su dva servera"));
        ShowMessage(Tr("i deset nodova koji uzurbano rade."));
        return;
    case Room::BelowServerRoom:
        ShowMessage(Tr("Nalazite se tacno ispod VELOR-a. Vidite telefonske zice koje izviru iz"));
        ShowMessage(Tr("zemlje izmedju kanalizacionih cevi. Nijedna nije izolovana, neke su"));
        ShowMessage(Tr("izgrizene, a jedna pokidana je zalepljena selotejpom."));
        ShowMessage(Tr("Gvozdene resetke zatvaraju prolaz ka VELOR-u."));
        ShowMessage(Tr("Odavde mozete ici na jug, nazad, i na sever, u VELOR."));
        return;
    case Room::TunnelEntrance:
        // In the dark this prints nothing, and DescribeRoom supplies the other text.
        if (lit) {
            ShowMessage(Tr("Nalazite se na ulaznu u podzemne kanalizacione tunele. Iznad vas je"));
            ShowMessage(Tr("rupa koja vodi u vasu sobu. Dalje mozete ici na jug i istok."));
        }
        return;
    default:
        if (lit && IsTunnelRoom(where)) {
            ShowMessage(Tr("Nalazite se u podzemnim kanalizacionim tunelima. Osim ogromnog "));
            ShowMessage(Tr("smrada koji se siri, vidite da odavde mozete ici na"));
        }
        return;
    }
}
}  // namespace

void DescribeRoom(int where) {
    bool lit = FlashlightOn();
    DescribeOwnText(where, lit);
    if (lit) {
        // The table holds each room once, so at most one line prints.
        for (const ExitList& exits : kExitLists)
            if (exits.room == where) ShowMessage(Tr(exits.text));
    }
    if (!lit && IsTunnelRoom(where))
        ShowMessage(Tr("Osim sto osecata strasan smrad, ne vidite nista u ovom mrklom mraku."));
    if (!lit && where == Room::TunnelEntrance) {
        ShowMessage(Tr("Nalazite se u mraku. Jedini izvor svetlosti je"));
        ShowMessage(Tr("rupa iznad vase glave, koja vodi u vasu sobu."));
    }
}
