// Examining: fixed objects in their own rooms, carried objects anywhere, the
// two-record descriptions, and the room described again for an empty phrase.
#include <gtest/gtest.h>

#include "actions/actions.h"
#include "console/console.h"
#include "handler_cases.h"
#include "world/game_state.h"
#include "world/objects.h"

namespace {

// Checks the descriptions that examining prints, and that no table row changes the score or a
// flag. Fixed objects answer only in their own room, carried ones anywhere as long as their
// carried flag is set, and things with a switch add a second line taken from their active flag.
// The computer's parts are checked against the text in the object table, and an empty phrase
// against the room description and its colour. The two later tests call DoExamine directly,
// because they need a second call or the screen's colours.
const std::string kPc = "Standardni noname tajvanac. Baby AT kuciste, mono VGA monitor.";
const std::string kDesk = "Drveni radni sto za kojim provodis nezaboravne da ne na Veloru.";
// Only the first of two lines; the second tells whether the chainsaw is running, so the rows add
// it themselves.
const std::string kSaw = "Ima mali otvor predvidjen za bateriju na njoj i malu crvenu lampicu.";
const std::string kLamp = "Baterijska lampa koju dugo nisi koristio.";
const std::string kLittleLamp = "Mala crvena lampica. Sasvi jednostavna.";
// The first line of the instructions is 77 characters; the window shows 75.
const std::string kInstructions1 =
    std::string("\"MOTORNA TESTERA KILL92, ne radi ukoliko mala crvena lampica na njoj ne radi.").substr(0, 75);
const std::string kInstructions2 = "Za rad lampice potrebana je baterija jacine 0.1V ili vise.\"";
const std::string kPlan1 = "Plan je suvise izguzvan da bi se mogao videti, ali jedino sto mozes";
// Exactly 75 characters, so it just fits the window and needs no cutting, unlike the first line of
// the instructions.
const std::string kPlan2 = "procitati je \"...do VELORA bi trebalo ici dvaput jug, dvaput istok, ali...\"";

// Most objects appear once in their room and once outside it, so both the text and the room test
// are covered. The computer answers alike to KOMPJUTER, AT and PC, and an open case (1o) does not
// alter its description. NOD and MONITOR get a different refusal from the other absent things.
TEST(Examine, FixedObjectsOnlyInTheirOwnRoom) {
    RunCases(Handler::Examine,
             {
                 {"KOMPJUTER", 1, "", {kPc}},
                 {"AT", 1, "", {kPc}},
                 {"PC", 1, "1o", {kPc}},
                 {"PC", 2, "", {"Nema toga ovde."}},
                 {"RADNI STO", 1, "", {kDesk}},
                 {"STO", 1, "", {kDesk}},
                 {"MODEM", 1, "", {"SCAN 240E, pomalo nepoznati eksterni modem, bez MNP5."}},
                 {"STOLICU", 1, "", {"Sasvim obicna drvena stolica. Mozda malo neudobna, ali..."}},
                 {"DONJU FIOKU", 1, "", {"Fioka kao fioka."}},
                 {"TASTATURU", 1, "", {"Chicony tastatura. Bas je dobra."}},
                 {"PROZOR", 1, "", {"Sve sto vidis je kisa, kisa i kisa."}},
                 {"VRATA", 1, "", {"Drvena vrata sa par brava i alarma na sebi."}},
                 {"VRATA", 3, "", {"Nema toga ovde."}},
                 {"ZICE", 4, "", {"U groznom stanju. Samo sto ne vidite korenove kako iskacu iz zica."}},
                 {"TELEFONSKE ZICE", 4, "", {"U groznom stanju. Samo sto ne vidite korenove kako iskacu iz zica."}},
                 {"ZICE", 1, "", {"Nema toga ovde."}},
                 {"RESETKE", 4, "", {"Gvozdene resetke. Izgleda da ih hvata rdja."}},
                 {"RESETKE", 12, "", {"Nema toga ovde."}},
                 {"SERVER", 3, "", {"COMPAQ vrhunski racunari. Zahvaljujuci njima VELOR radi (kako-tako)."}},
                 {"SERVERE", 1, "", {"Nema toga ovde."}},
                 {"ORMAN", 3, "", {"Orman u kome stoje zakljucani serveri. Snazan metalni."}},
                 {"ORMAN", 4, "", {"Nema toga ovde."}},
                 {"NOD", 1, "", {"Ovde? Jok."}},
                 {"MONITOR", 4, "", {"Ovde? Jok."}},
             });
}

// Being in view is not enough: "10r" and "9o" are both refused until the object is carried. The
// battery inside the chainsaw has 12a instead of 12c, so it too counts as not carried. The little
// lamp has no carried flag of its own in these rows: 10c makes it available and 32a decides
// between lit and unlit, which is why "32a" alone is refused.
TEST(Examine, CarriedObjectsAnywhereWithTheirState) {
    RunCases(Handler::Examine,
             {
                 {"TESTERU", 1, "10r", {"To nemas."}},
                 {"MOTORNU TESTERU", 9, "10c", {kSaw, "Testera je iskljucena."}},
                 {"TESTERU", 3, "10c 10a", {kSaw, "Testera je ukljucena."}},
                 {"BATERIJU", 14, "12c", {"Mala, jednostavna baterija zahvaljuci kojoj ti se ne javlja CMOS Failure."}},
                 {"CMOS BATERIJU", 1, "12a 10c 32a", {"To nemas."}},
                 {"LAMPU", 2, "15c", {kLamp, "Baterijska lampa je iskljucena."}},
                 {"BATERIJSKU LAMPU", 2, "15c 15a", {kLamp, "Baterijska lampa je ukljucena."}},
                 {"LAMPU", 1, "9o", {"To nemas."}},
                 {"UPUTSTVO", 5, "17c", {kInstructions1, kInstructions2}},
                 {"UPUTSTVO ZA TESTERU", 1, "17c", {kInstructions1, kInstructions2}},
                 {"PLAN", 4, "19c", {kPlan1, kPlan2}},
                 {"MAPU", 1, "19c", {kPlan1, kPlan2}},
                 {"MAPU", 1, "8o 19r", {"To nemas."}},
                 // The little lamp sits on the chainsaw.
                 {"LAMPICU", 2, "10c", {kLittleLamp, "Lampica je ugasena."}},
                 {"LAMPICU NA TESTERI", 2, "10c 32a", {kLittleLamp, "Lampica je upaljena."}},
                 {"LAMPICU", 1, "32a", {"To nemas."}},
             });
}

// The whole phrase must match, so "PC" followed by a space is unknown although "PC" is not. The
// singular RESETKU has no description even in room 4, though sawing accepts it.
TEST(Examine, UndescribableWords) {
    RunCases(Handler::Examine, {
                                   {"FIOKU", 1, "", {"Neopisivo."}},
                                   {"ZWERTYRW", 1, "", {"Neopisivo."}},
                                   {"RESETKU", 4, "", {"Neopisivo."}},
                                   {"XYZ", 1, "", {"Neopisivo."}},
                                   {"PC ", 1, "", {"Neopisivo."}},
                               });
}

// The parts inside the PC have descriptions of their own, shown in room 1.
TEST(Examine, ComputerPartsInRoomOne) {
    // One number indexes both tables, so a noun and its object record must keep the same position.
    // The loop also needs the parts to stay next to each other between Cip and Ploca.
    for (int n = Noun::Cip; n <= Noun::Ploca; ++n) {
        SCOPED_TRACE(nounTable[n].Str());
        // A new host for each part starts with an empty window, so the exact comparison below sees
        // one reply only.
        ScriptedHost host;
        FreshWorld(host, "");
        // Without a text there would be nothing to compare, so the test stops at the first part
        // that lacks one.
        ASSERT_FALSE(objectTable[n].text.Empty());
        room = 1;
        DoExamine(nounTable[n]);
        EXPECT_EQ(WindowLines(), std::vector<std::string>{objectTable[n].text.Str()});
        room = 2;
        DoExamine(nounTable[n]);
        // Only the newest line is compared, because the reply from room 1 is still in the window
        // above it.
        EXPECT_EQ(WindowLines().back(), "Nema toga ovde.");
    }
}

TEST(Examine, EmptyPhraseDescribesTheRoomInYellow) {
    ScriptedHost host;
    FreshWorld(host, "");
    // Starts from a colour other than the expected 14, so the check passes only if the call sets
    // the colour itself.
    SetTextColor(6);
    room = 1;
    DoExamine("");
    const std::vector<std::string> lines = WindowLines();
    // Stops the test before lines[0] is read if nothing was printed.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "Nalazite se u svojoj sobi. Brzi pogled vam otkriva da u sobi imate samo");
    // Three lines end at the bottom row of the window, row 20, so rows 18 and 20 are the first and
    // the last of them.
    EXPECT_EQ(Foreground(CurrentScreen(), 1, 18), 14);
    EXPECT_EQ(Foreground(CurrentScreen(), 1, 20), 14);
}

}  // namespace
