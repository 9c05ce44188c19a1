// Taking, dropping and the inventory: what can be taken where, the gates in
// front of each object, and the replies that come two in one command.
#include <gtest/gtest.h>

#include "handler_cases.h"

namespace {

// Checks what can be taken, what stands in the way, and how the carried objects are listed. An
// object is held back by a gate, which is the opened flag of its container or, for the chainsaw,
// its own revealed flag. Taking it in room 1 sets the carried flag and gives points. Dropping
// changes nothing, and the inventory is read from the carried flags alone. Several rows exist to
// fix the order of the tests, since that order decides which reply is printed and whether there
// are two.
const char* const kOutOfReach = "Do toga (za sada) ne mozes doci.";

// The gates are 10r for the chainsaw, 1o for the battery, 9o for the flashlight and the
// instructions, and 8o for the plan. The second row shows that the chainsaw does not need 7o. The
// drawer rows have no revealed flags, so the open drawer alone is enough. Points go with the
// object and not with the name: LAMPU and BATERIJSKU LAMPU both take the score from 30 to 33 and
// set 15c.
TEST(Take, ObjectsBehindOpenGatesInRoomOne) {
    RunCases(Handler::Take, {
                                // The reply names the object as typed; the short names fold onto the long.
                                {"TESTERU", 1, "7o 10r", {"Uzeo si TESTERU."}, 7, "10c"},
                                {"MOTORNU TESTERU", 1, "10r", {"Uzeo si MOTORNU TESTERU."}, 7, "10c"},
                                {"BATERIJU", 1, "1o", {"Uzeo si BATERIJU."}, 12, "12c"},
                                {"CMOS BATERIJU", 1, "1o", {"Uzeo si CMOS BATERIJU."}, 12, "12c"},
                                {"LAMPU", 1, "9o", {"Uzeo si LAMPU."}, 3, "15c"},
                                {"BATERIJSKU LAMPU", 1, "9o", {"Uzeo si BATERIJSKU LAMPU."}, 3, "15c"},
                                {"UPUTSTVO", 1, "9o", {"Uzeo si UPUTSTVO."}, 3, "17c"},
                                {"UPUTSTVO ZA TESTERU", 1, "9o", {"Uzeo si UPUTSTVO ZA TESTERU."}, 3, "17c"},
                                {"MAPU", 1, "8o", {"Uzeo si MAPU."}, 3, "19c"},
                                {"PLAN", 1, "8o", {"Uzeo si PLAN."}, 3, "19c"},
                            });
}

// The gate is tested before the room. From room 2 an unseen chainsaw is asked about, while one
// already revealed gives "not here". An open drawer helps only with its own contents, which the
// rows with the wrong drawer open confirm.
TEST(Take, ClosedGatesAndObjectsOutOfView) {
    RunCases(Handler::Take, {
                                {"TESTERU", 1, "", {"A gde je ta testera??"}},
                                {"TESTERU", 2, "", {"A gde je ta testera??"}},
                                {"BATERIJU", 1, "", {kOutOfReach}},
                                {"LAMPU", 1, "8o", {kOutOfReach}},  // the flashlight is in the lower drawer
                                {"UPUTSTVO", 1, "8o", {kOutOfReach}},
                                {"PLAN", 1, "9o", {kOutOfReach}},  // the plan is in the upper one
                                {"BATERIJU", 14, "", {kOutOfReach}},
                                // In view, but the player is not in his room.
                                {"TESTERU", 2, "10r", {"Ovde? Jok."}},
                                {"CMOS BATERIJU", 5, "1o", {"Ovde? Jok."}},
                                {"LAMPU", 4, "9o", {"Ovde? Jok."}},
                                {"PLAN", 3, "8o", {"Ovde? Jok."}},
                            });
}

// Carrying an object stops it from being taken again but does not end the tests: with the gate
// open there is one line, with it closed there are two. An open upper drawer does not spare the
// instructions their second line, because they belong to the lower one. The inserted battery is
// recognised by 12a before anything else, so its reply stands alone with the case open or closed
// and in either room.
TEST(Take, WhatIsAlreadyCarried) {
    RunCases(Handler::Take, {
                                {"BATERIJSKU LAMPU", 1, "9o 15c", {"To vec imas..."}},
                                {"TESTERU", 6, "10r 10c", {"To vec imas..."}},
                                {"MAPU", 2, "8o 19c", {"To vec imas..."}},
                                // The gate is named after the first line, once it has been closed again.
                                {"BATERIJU", 1, "12c", {"To vec imas...", kOutOfReach}},
                                {"LAMPU", 2, "15c", {"To vec imas...", kOutOfReach}},
                                {"UPUTSTVO", 1, "17c 8o", {"To vec imas...", kOutOfReach}},
                                // Once inside the chainsaw the battery is not handed out again.
                                {"BATERIJU", 1, "1o 10c 12a 32a", {"Baterija je vec u testeri."}},
                                {"CMOS BATERIJU", 4, "10c 12a 32a", {"Baterija je vec u testeri."}},
                            });
}

// The wires answer in room 4 under both names, without costing points. For the computer's parts
// the room is tested first, then the case: in room 2 the reply is the same with or without 1o,
// while room 1 tells a closed case from an open one. The last row has a trailing space, which
// keeps it from matching LAMPU although the drawer is open.
TEST(Take, ThingsThatCannotBeTaken) {
    const std::vector<std::string> wires = {"Malo si povukao zice. Naizgled se nista nije desilo, ali",
                                            "znaj da te desetak korisnika VELOR-a upravo proklinje."};
    RunCases(Handler::Take, {
                                {"ZICE", 4, "", wires},
                                {"TELEFONSKE ZICE", 4, "", wires},
                                {"ZICE", 1, "", {"Ovde nema zica."}},
                                {"CIP", 1, "", {"Kompjuter je zatvoren."}},
                                {"MEMORIJA", 1, "1o", {"Nemoj. Kompjuteri su danas skupi."}},
                                {"OSNOVNA PLOCA", 2, "", {"Ovde? Jok."}},
                                {"PROCESOR", 2, "1o", {"Ovde? Jok."}},
                                {"STO", 1, "", {"To se ne moze uzeti."}},
                                {"PC", 1, "1o", {"To se ne moze uzeti."}},
                                {"LAMPICU", 1, "10c", {"To se ne moze uzeti."}},
                                {"RESETKU", 4, "", {"To se ne moze uzeti."}},
                                {"", 1, "", {"To se ne moze uzeti."}},
                                {"LAMPU ", 1, "9o", {"To se ne moze uzeti."}},
                            });
}

// The phrase is not looked at: a carried object and an empty phrase get the same reply. The
// carried flag stays set, so 10c is still there after the call.
TEST(Drop, NothingIsEverPutDown) {
    RunCases(Handler::Drop, {
                                {"TESTERU", 1, "10c", {"Bolje ne bacaj. Sta ako ti zatreba?"}},
                                {"", 7, "", {"Bolje ne bacaj. Sta ako ti zatreba?"}},
                            });
}

// The second case gives its flags out of order on purpose: records 10, 12, 15, 17 and 19 are
// listed by number, not by when they were set. The names are the long ones, whichever name was
// used for taking. With nothing carried the heading still appears, alone.
TEST(Inventory, ListsCarriedRecordsInTableOrder) {
    RunCases(Handler::Inventory,
             {
                 {"", 1, "", {"Sa sobom nosis:"}},
                 {"",
                  1,
                  "19c 15c 10c 17c 12c",
                  {"Sa sobom nosis:", "MOTORNU TESTERU", "CMOS BATERIJU", "BATERIJSKU LAMPU", "UPUTSTVO ZA TESTERU",
                   "PLAN"}},
                 // The inserted battery has left the list.
                 {"", 3, "10c 12a 32a 15c", {"Sa sobom nosis:", "MOTORNU TESTERU", "BATERIJSKU LAMPU"}},
             });
}

}  // namespace
