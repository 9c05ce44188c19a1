// Room descriptions with and without the flashlight.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/console.h"
#include "support/scripted_host.h"
#include "world/objects.h"
#include "world/rooms.h"

namespace {

// Checks what DescribeRoom prints for room numbers on and off the map, with the flashlight off and
// on. Expected builds the lines for a room from these shared tunnel texts, ExitList and Tunnel,
// and the test compares them with the bottom of the message window. A last test sets the
// neighbouring flags, carried and the short noun's active, and expects darkness all the same.
const char* const kTunnel1 = "Nalazite se u podzemnim kanalizacionim tunelima. Osim ogromnog";
const char* const kTunnel2 = "smrada koji se siri, vidite da odavde mozete ici na";
const char* const kDark = "Osim sto osecata strasan smrad, ne vidite nista u ovom mrklom mraku.";

const char* ExitList(int room) {
    switch (room) {
    case 2:
        return "sever i istok.";
    case 5:
    case 6:
        return "sever i jug.";
    case 7:
    case 21:
        return "sever.";
    case 9:
        return "jug i istok.";
    case 10:
        return "sve cetiri strane sveta.";
    case 11:
        return "jug i zapad.";
    case 12:
        return "sever i zapad.";
    case 15:
    case 23:
        return "istok i zapad.";
    case 16:
        return "zapad.";
    default:
        // Rooms 8 and 13 are tunnels that end up here, so when lit they show the two common lines
        // and no exits.
        return nullptr;
    }
}

bool Tunnel(int room) {
    for (int r : {2, 5, 6, 7, 8, 9, 10, 11, 12, 13, 15, 16, 21, 23})
        if (r == room) return true;
    return false;
}

// The lines a room shows; "" stands for a line whose wording is free.
std::vector<std::string> Expected(int room, bool lit) {
    switch (room) {
    case 1:
        return {"Nalazite se u svojoj sobi. Brzi pogled vam otkriva da u sobi imate samo", "", ""};
    case 3:
        return {"Nalazite se u prostorijama VELOR-a. Vidite orman u kome su dva servera", ""};
    case 4:
        return {"Nalazite se tacno ispod VELOR-a. Vidite telefonske zice koje izviru iz", "", "", "", ""};
    case 14:
        if (lit) return {"Nalazite se na ulaznu u podzemne kanalizacione tunele. Iznad vas je", ""};
        return {"Nalazite se u mraku. Jedini izvor svetlosti je", ""};
    default:
        break;
    }
    // Numbers that are neither a named room nor a tunnel, such as -1, 17 or 25, must print nothing
    // at all.
    if (!Tunnel(room)) return {};
    if (!lit) return {kDark};
    std::vector<std::string> lines{kTunnel1, kTunnel2};
    if (ExitList(room) != nullptr) lines.push_back(ExitList(room));
    return lines;
}

TEST(DescribeRoom, DarkAndLit) {
    ScriptedHost host;
    // The value 7 shows that any non-zero byte counts as switched on, not just 1.
    for (std::uint8_t light : {0, 1, 7}) {
        for (int room = -1; room <= 25; ++room) {
            // Installed anew for each room, since the count below takes every line in the window
            // as this room's.
            InstallHost(&host);
            InitObjects();
            objectTable[Noun::BaterijskuLampu].active = light;
            SetTextColor(14);
            DescribeRoom(room);
            std::string what = "room " + std::to_string(room) + (light ? " lit" : " dark");
            std::vector<std::string> lines = Expected(room, light != 0);
            std::vector<std::string> window = MessageWindow(CurrentScreen());
            // Counts filled rows upwards from the bottom and stops at the first blank one, so a
            // line of free wording must still hold some text.
            std::size_t shown = 0;
            while (shown < window.size() && !window[window.size() - 1 - shown].empty()) ++shown;
            ASSERT_EQ(shown, lines.size()) << what;
            for (std::size_t i = 0; i < lines.size(); ++i) {
                // The text ends on row 20: three lines take rows 18, 19 and 20.
                int row = 20 - static_cast<int>(lines.size()) + 1 + static_cast<int>(i);
                if (!lines[i].empty()) { EXPECT_EQ(RowTextTrimmed(CurrentScreen(), row), lines[i]) << what; }
                // Checked for lines of free wording too, so the colour set before the call must
                // hold for the whole description.
                EXPECT_EQ(Foreground(CurrentScreen(), 1, row), 14) << what;
            }
        }
    }
}

TEST(DescribeRoom, CarryingTheFlashlightSwitchedOffGivesNoLight) {
    ScriptedHost host;
    InstallHost(&host);
    InitObjects();
    // InitObjects leaves the flashlight's active flag at 0, so carrying it is the only thing
    // changed on its own record.
    objectTable[Noun::BaterijskuLampu].carried = 1;
    objectTable[Noun::Lampu].active = 1;  // the short noun's record holds no state
    DescribeRoom(10);
    EXPECT_EQ(RowTextTrimmed(CurrentScreen(), 20), kDark);
    EXPECT_EQ(RowTextTrimmed(CurrentScreen(), 19), "");
}

}  // namespace
