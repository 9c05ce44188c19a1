// Room descriptions, lit and dark.
#include "world/rooms.h"

#include "console/layout.h"
#include "world/facts.h"

namespace {
struct ExitList {
    int room;
    const char* text;
};

constexpr ExitList kExitLists[] = {
    {2, "sever i istok."},  {5, "sever i jug."},    {6, "sever i jug."},
    {7, "sever."},          {21, "sever."},         {9, "jug i istok."},
    {10, "sve cetiri strane sveta."},               {11, "jug i zapad."},
    {12, "sever i zapad."}, {15, "istok i zapad."}, {23, "istok i zapad."},
    {16, "zapad."},
};

bool IsTunnelRoom(int where) {
    switch (where) {
        case 2: case 5: case 6: case 7: case 8: case 9: case 10:
        case 11: case 12: case 13: case 15: case 16: case 21: case 23:
            return true;
        default:
            return false;
    }
}

void DescribeOwnText(int where, bool lit) {
    switch (where) {
        case Room::PlayersRoom:
            ShowMessage("Nalazite se u svojoj sobi. Brzi pogled vam otkriva da u sobi imate samo");
            ShowMessage("radni sto sa dve fioke, PC AT, modem, stolicu i veliku rupu u podu.");
            ShowMessage("Tu su, naravno, i vrata i prozor.");
            return;
        case Room::ServerRoom:
            ShowMessage("Nalazite se u prostorijama VELOR-a. Vidite orman u kome su dva servera");
            ShowMessage("i deset nodova koji uzurbano rade.");
            return;
        case Room::BelowServerRoom:
            ShowMessage("Nalazite se tacno ispod VELOR-a. Vidite telefonske zice koje izviru iz");
            ShowMessage("zemlje izmedju kanalizacionih cevi. Nijedna nije izolovana, neke su");
            ShowMessage("izgrizene, a jedna pokidana je zalepljena selotejpom.");
            ShowMessage("Gvozdene resetke zatvaraju prolaz ka VELOR-u.");
            ShowMessage("Odavde mozete ici na jug, nazad, i na sever, u VELOR.");
            return;
        case Room::TunnelEntrance:
            if (lit) {
                ShowMessage("Nalazite se na ulaznu u podzemne kanalizacione tunele. Iznad vas je");
                ShowMessage("rupa koja vodi u vasu sobu. Dalje mozete ici na jug i istok.");
            }
            return;
        default:
            if (lit && IsTunnelRoom(where)) {
                ShowMessage("Nalazite se u podzemnim kanalizacionim tunelima. Osim ogromnog ");
                ShowMessage("smrada koji se siri, vidite da odavde mozete ici na");
            }
            return;
    }
}
}  // namespace

void DescribeRoom(int where) {
    bool lit = FlashlightOn();
    DescribeOwnText(where, lit);
    if (lit) {
        for (const ExitList& exits : kExitLists)
            if (exits.room == where) ShowMessage(exits.text);
    }
    if (!lit && IsTunnelRoom(where))
        ShowMessage("Osim sto osecata strasan smrad, ne vidite nista u ovom mrklom mraku.");
    if (!lit && where == Room::TunnelEntrance) {
        ShowMessage("Nalazite se u mraku. Jedini izvor svetlosti je");
        ShowMessage("rupa iznad vase glave, koja vodi u vasu sobu.");
    }
}
