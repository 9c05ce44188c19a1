// The noun table, the noun lookup and the object table as InitObjects
// leaves it.
#include <gtest/gtest.h>

#include <string>

#include "world/objects.h"

namespace {

// Pins down the noun numbers and the starting state of the object table. A noun's position in this
// list is its number and also the index of its object record, so inserting or reordering entries
// shifts both. Entry 0 is a blank, since FindNoun returns 0 for a phrase it does not know. The
// noun tests look phrases up in both directions, and the object test spoils the whole table before
// calling InitObjects and comparing every numbered record.
const char* const kNouns[43] = {
    "",
    "KOMPJUTER",
    "AT",
    "PC",
    "MODEM",
    "STO",
    "RADNI STO",
    "STOLICU",
    "GORNJU FIOKU",
    "DONJU FIOKU",
    "MOTORNU TESTERU",
    "TESTERU",
    "CMOS BATERIJU",
    "BATERIJU",
    "TASTATURU",
    "BATERIJSKU LAMPU",
    "LAMPU",
    "UPUTSTVO ZA TESTERU",
    "UPUTSTVO",
    "PLAN",
    "MAPU",
    "TELEFONSKE ZICE",
    "ZICE",
    "FIOKU",
    "SERVERE",
    "SERVER",
    "ORMAN",
    "NODE",
    "TERMINAL",
    "NOD",
    "MONITOR",
    "ZWERTYRW",
    "LAMPICU NA TESTERI",
    "LAMPICU",
    "PROZOR",
    "VRATA",
    "RESETKE",
    "CIP",
    "PROCESOR",
    "OSNOVNA PLOCA",
    "MEMORIJA",
    "PLOCA",
    "RESETKU",
};

TEST(Nouns, EveryNounFindsItsOwnNumber) {
    for (int i = 1; i <= kNounCount; ++i) {
        EXPECT_EQ(nounTable[i].Str(), kNouns[i]) << i;
        // Looking the text up again must give the same number, so no two nouns may be spelled
        // alike.
        EXPECT_EQ(FindNoun(Text(kNouns[i])), i) << kNouns[i];
    }
}

TEST(Nouns, WholePhraseOnlyNoTrimmingNoCaseFolding) {
    struct Case {
        const char* phrase;
        int noun;
    };
    // The last word of a longer noun can be a noun of its own: "MOTORNU TESTERU" is 10 and
    // "TESTERU" is 11. The first word alone, as in "RADNI", is not found, and neither is a
    // doubled, leading or trailing space.
    const Case cases[] = {
        {"MOTORNU TESTERU", 10},
        {"TESTERU", 11},
        {"TESTERA", 0},
        {"ZWERTYRW", 31},
        {"", 0},
        {" STO", 0},
        {"STO ", 0},
        {"sto", 0},
        {"Sto", 0},
        {"RADNI  STO", 0},
        {"RADNI", 0},
        {"BATERIJSKU", 0},
        {"LAMPICU NA TESTERI", 32},
        {"RESETKU", 42},
        {"RESETKE", 36},
    };
    for (const Case& c : cases) EXPECT_EQ(FindNoun(Text(c.phrase)), c.noun) << '"' << c.phrase << '"';
}

TEST(Objects, InitObjectsGivesTheDescriptionsAndClearsTheFlags) {
    // Every record is filled with wrong values first, so a field that InitObjects fails to set
    // shows up below instead of passing on its initial zero.
    for (ObjectRecord& record : objectTable) {
        record.text = Text("stale");
        record.active = record.opened = record.carried = record.revealed = 1;
    }
    InitObjects();

    const std::string computer = "Standardni noname tajvanac. Baby AT kuciste, mono VGA monitor.";
    const std::string desk = "Drveni radni sto za kojim provodis nezaboravne da ne na Veloru.";
    struct Description {
        int record;
        std::string text;
    };
    // Only records with a text are listed. Nouns 1 to 3 share one description, as do 5 and 6,
    // while 17 with 18 and 19 with 20 each hold the two halves of one text.
    const Description descriptions[] = {
        {1, computer},
        {2, computer},
        {3, computer},
        {4, "SCAN 240E, pomalo nepoznati eksterni modem, bez MNP5."},
        {5, desk},
        {6, desk},
        {7, "Sasvim obicna drvena stolica. Mozda malo neudobna, ali..."},
        {8, "Fioka kao fioka."},
        {9, "Fioka kao fioka."},
        {10, "Ima mali otvor predvidjen za bateriju na njoj i malu crvenu lampicu."},
        {12, "Mala, jednostavna baterija zahvaljuci kojoj ti se ne javlja CMOS Failure."},
        {14, "Chicony tastatura. Bas je dobra."},
        {15, "Baterijska lampa koju dugo nisi koristio."},
        {17, "\"MOTORNA TESTERA KILL92, ne radi ukoliko mala crvena lampica na njoj ne radi."},
        {18, "Za rad lampice potrebana je baterija jacine 0.1V ili vise.\""},
        {19, "Plan je suvise izguzvan da bi se mogao videti, ali jedino sto mozes"},
        {20, "procitati je \"...do VELORA bi trebalo ici dvaput jug, dvaput istok, ali...\""},
        {21, "U groznom stanju. Samo sto ne vidite korenove kako iskacu iz zica."},
        {24, "COMPAQ vrhunski racunari. Zahvaljujuci njima VELOR radi (kako-tako)."},
        {26, "Orman u kome stoje zakljucani serveri. Snazan metalni."},
        {32, "Mala crvena lampica. Sasvi jednostavna."},
        {34, "Sve sto vidis je kisa, kisa i kisa."},
        {35, "Drvena vrata sa par brava i alarma na sebi."},
        {36, "Gvozdene resetke. Izgleda da ih hvata rdja."},
    };
    // These measure the expected strings themselves, records 17 and 20, so a slip in copying the
    // two long lines is caught here and not blamed on the game.
    EXPECT_EQ(descriptions[13].text.size(), 77u);
    EXPECT_EQ(descriptions[16].text.size(), 75u);
    for (int i = 1; i <= kNounCount; ++i) {
        // Stays empty for a record that is not listed, so records such as 11, 13 and 16 must have
        // their stale text cleared.
        std::string expected;
        for (const Description& d : descriptions)
            if (d.record == i) expected = d.text;
        // Records 37 to 41 are excused from the text check only; their flags are still compared.
        bool partInsideThePc = i >= 37 && i <= 41;  // wording left to the game
        if (!partInsideThePc) { EXPECT_EQ(objectTable[i].text.Str(), expected) << "record " << i; }
        // The node is the one object that starts active; all other flags start at 0.
        EXPECT_EQ(objectTable[i].active, i == Noun::Node ? 1 : 0) << "record " << i;
        EXPECT_EQ(objectTable[i].opened, 0) << "record " << i;
        EXPECT_EQ(objectTable[i].carried, 0) << "record " << i;
        EXPECT_EQ(objectTable[i].revealed, 0) << "record " << i;
    }
}

}  // namespace
