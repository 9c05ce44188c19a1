// Opening and closing: the chair that gates the drawers, the case, the
// window, and the locked things of the other rooms.
#include <gtest/gtest.h>

#include "handler_cases.h"

namespace {

// Checks opening and closing through the opened flags, with revealed flags for what comes into
// view. The chair comes first: moving it sets 7o, which lets the drawers open, and each drawer
// then reveals its contents. The computer case and the window need only the right room, while the
// cabinet, the terminals and the doors refuse even there. Each row starts from its own flags, so
// later stages of the game are set up directly and not by playing up to them.
const std::vector<std::string> kCaseOpened = {"Otvorio si svog PC-a. Iznutra izgleda isto kao i ostali",
                                              "noname kompatibilci. Tu je osnovna ploca, procesor, BIOS,",
                                              "memorija, baterija za CMOS, cipovi, zice...itd."};
// Both drawers share this reply; only the flag that is cleared tells them apart.
const std::vector<std::string> kDrawerClosed = {"Umph. Moraces malo da podmazes ove fioke, polomio si",
                                                "nokat zatvarujuci ovu."};

// The chair gives its 7 points once: it sets 7o and reveals the chainsaw (10r), and a second try
// finds 7o set. The upper drawer then sets 8o and 19r, the lower one 9o, 15r and 17r, both without
// points. The room is tested before the state, so an open drawer asked for from room 2 is still
// "not here". FIOKU alone names neither drawer: room 1 asks which one, other rooms refuse.
TEST(Open, TheChairAndTheDrawersBehindIt) {
    RunCases(Handler::Open,
             {
                 {"STOLICU",
                  1,
                  "",
                  {"Pomeras stolicu. Pomerio si je ali je nesto zapinjalo.",
                   "Saginjes se i ispod stola nalazis motornu testeru!!!"},
                  7,
                  "7o 10r"},
                 {"STOLICU", 1, "7o 10r", {"Vec si je pomerio."}},
                 {"STOLICU", 2, "", {"Ovde? Jok."}},
                 {"GORNJU FIOKU", 1, "", {"Ne mozes dok je stolica prislonjena uz nju."}},
                 {"GORNJU FIOKU", 1, "7o", {"Otvorio si gornju fioku. U njoj vidis neku mapu."}, 0, "8o 19r"},
                 {"DONJU FIOKU",
                  1,
                  "7o",
                  {"Otvorio si donju fioku. U njoj vidis baterijsku", "lampu i neko uputstvo."},
                  0,
                  "9o 15r 17r"},
                 {"GORNJU FIOKU", 1, "7o 8o 19r", {"Vec je otvoreno!"}},
                 // Open with the chair back at the desk (only a position file can do
                 // that): both tests answer, in order.
                 {"GORNJU FIOKU", 1, "8o", {"Vec je otvoreno!", "Ne mozes dok je stolica prislonjena uz nju."}},
                 {"DONJU FIOKU", 2, "7o", {"Ovde? Jok."}},
                 {"DONJU FIOKU", 2, "7o 9o", {"Ovde? Jok."}},
                 {"FIOKU", 1, "7o", {"Koju?"}},
                 {"FIOKU", 14, "", {"Ovde? Jok."}},
             });
}

// The three names of the computer lead to the same flag, 1o, so opening it under one name makes it
// already open under the others. The window keeps its state in 34o. The doors answer in room 1 but
// change nothing, so they have no row for being already open.
TEST(Open, TheCaseAndTheWindow) {
    RunCases(Handler::Open,
             {
                 {"PC", 1, "", kCaseOpened, 0, "1o"},
                 {"AT", 1, "", kCaseOpened, 0, "1o"},
                 {"KOMPJUTER", 1, "1o", {"Vec je otvoreno!"}},
                 {"PC", 1, "1o", {"Vec je otvoreno!"}},
                 {"AT", 1, "1o", {"Vec je otvoreno!"}},
                 {"KOMPJUTER", 2, "", {"Ovde? Jok."}},
                 {"PC", 2, "1o", {"Ovde? Jok."}},  // open or not, it is in the other room
                 {"PROZOR", 1, "", {"Otvorio si prozor. Napolju pljusti kisa. A sad i u tvojoj sobi."}, 0, "34o"},
                 {"PROZOR", 1, "34o", {"Vec je otvoreno!"}},
                 {"PROZOR", 10, "", {"Ovde? Jok."}},
                 {"VRATA", 1, "", {"Napolju pljusti kisa. Ko je lud da izlazi po ovakvom vremenu?"}},
                 {"VRATA", 14, "", {"Ovde? Jok."}},
             });
}

// The bars cannot be opened by hand: they count as open only once 36o is set, which is the flag
// that sawing leaves. Only the form RESETKE is known here; RESETKU falls through to the general
// refusal, as do things that have no lid or door. The cabinet and the terminals belong to room 3
// and are denied elsewhere.
TEST(Open, LockedThingsOutsideTheRoom) {
    RunCases(Handler::Open,
             {
                 {"ORMAN", 3, "", {"Nece ici. Zakljucan je a samo izabrani imaju kljuc."}},
                 {"ORMAN", 1, "", {"Ovde? Jok."}},
                 {"TERMINAL", 3, "", {"Zapecaceni su. VELOR ne zeli da mu neko petlja po kompjuterima."}},
                 {"NODE", 4, "", {"Ovde? Jok."}},
                 {"RESETKE", 4, "", {"Nece moci. Zakljucana su."}},
                 {"RESETKE", 4, "36o", {"Vec je otvoreno!"}},
                 {"RESETKE", 12, "", {"Ovde? Jok."}},
                 {"RESETKU", 4, "", {"To se ne moze otvoriti."}},
                 {"TESTERU", 1, "10c", {"To se ne moze otvoriti."}},
                 {"MODEM", 1, "", {"To se ne moze otvoriti."}},
                 {"", 1, "", {"To se ne moze otvoriti."}},
             });
}

// Closing clears the opened flag and nothing else. In the row with "7o 8o 19c" only 8o goes,
// leaving "7o 19c", so a plan already taken stays with the player. The case also closes while its
// battery is carried. The chair cannot be put back and the sawn bars cannot be closed, so 7o and
// 36o have no way to be cleared here. As with opening, the room is tested before the state: a
// closing phrase from the wrong room leaves an open window open.
TEST(Close, WhatWasOpened) {
    RunCases(Handler::Close, {
                                 {"KOMPJUTER", 1, "1o", {"SKLJOC. Zatvoren."}, 0, "-1o"},
                                 {"PC", 1, "1o 12c", {"SKLJOC. Zatvoren."}, 0, "-1o"},
                                 {"AT", 1, "", {"Vec je zatvoreno!"}},
                                 {"PC", 2, "1o", {"Ovde? Jok."}},
                                 {"DONJU FIOKU", 1, "7o 9o", kDrawerClosed, 0, "-9o"},
                                 {"GORNJU FIOKU", 1, "7o 8o 19c", kDrawerClosed, 0, "-8o"},
                                 {"GORNJU FIOKU", 1, "7o", {"Vec je zatvoreno!"}},
                                 {"DONJU FIOKU", 14, "9o", {"Ovde? Jok."}},
                                 {"FIOKU", 1, "", {"Koju?"}},
                                 {"FIOKU", 3, "", {"Ovde? Jok."}},
                                 {"PROZOR", 1, "34o", {"Pametno. Prozor je zatvoren."}, 0, "-34o"},
                                 {"PROZOR", 1, "", {"Vec je zatvoreno!"}},
                                 {"PROZOR", 2, "34o", {"Ovde? Jok."}},
                                 {"STOLICU", 1, "7o", {"To se ne moze zatvoriti."}},
                                 {"RESETKE", 4, "36o", {"To se ne moze zatvoriti."}},
                                 {"VRATA", 1, "", {"To se ne moze zatvoriti."}},
                                 {"", 1, "", {"To se ne moze zatvoriti."}},
                             });
}

}  // namespace
