// The noun table, the object descriptions and the noun lookup.
#include "world/objects.h"

const Word nounTable[kNounCount + 1] = {
    "",
    "KOMPJUTER", "AT", "PC", "MODEM", "STO", "RADNI STO", "STOLICU", "GORNJU FIOKU",
    "DONJU FIOKU", "MOTORNU TESTERU", "TESTERU", "CMOS BATERIJU", "BATERIJU", "TASTATURU",
    "BATERIJSKU LAMPU", "LAMPU", "UPUTSTVO ZA TESTERU", "UPUTSTVO", "PLAN", "MAPU",
    "TELEFONSKE ZICE", "ZICE", "FIOKU", "SERVERE", "SERVER", "ORMAN", "NODE", "TERMINAL",
    "NOD", "MONITOR", "ZWERTYRW", "LAMPICU NA TESTERI", "LAMPICU", "PROZOR", "VRATA",
    "RESETKE", "CIP", "PROCESOR", "OSNOVNA PLOCA", "MEMORIJA", "PLOCA", "RESETKU",
};

ObjectRecord objectTable[kNounCount + 1];

namespace {
struct Description {
    int record;
    const char* text;
};

const char* const kComputer = "Standardni noname tajvanac. Baby AT kuciste, mono VGA monitor.";
const char* const kDesk = "Drveni radni sto za kojim provodis nezaboravne da ne na Veloru.";
const char* const kDrawer = "Fioka kao fioka.";

const Description kDescriptions[] = {
    {1, kComputer},
    {2, kComputer},
    {3, kComputer},
    {4, "SCAN 240E, pomalo nepoznati eksterni modem, bez MNP5."},
    {5, kDesk},
    {6, kDesk},
    {7, "Sasvim obicna drvena stolica. Mozda malo neudobna, ali..."},
    {8, kDrawer},
    {9, kDrawer},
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
    // The parts inside the PC.
    {37, "Gomila cipova sa nogicama. Bolje ih ne diraj."},
    {38, "Procesor 80286 na 12 MHz. Nekad je bio brz."},
    {39, "Osnovna ploca puna prasine, ali radi."},
    {40, "Cetiri megabajta memorije. Nikad dosta."},
    {41, "Zelena ploca sa mnogo sitnih delova."},
};
}  // namespace

void InitObjects() {
    for (ObjectRecord& record : objectTable) record = ObjectRecord{};
    for (const Description& d : kDescriptions) objectTable[d.record].text = Text(d.text);
    objectTable[Noun::Node].active = 1;
}

int StateRecord(int noun) {
    switch (noun) {
    case Noun::At: case Noun::Pc: return Noun::Kompjuter;
    case Noun::Testeru: return Noun::MotornuTesteru;
    case Noun::Bateriju: return Noun::CmosBateriju;
    case Noun::Lampu: return Noun::BaterijskuLampu;
    case Noun::Uputstvo: return Noun::UputstvoZaTesteru;
    case Noun::Mapu: return Noun::Plan;
    default: return noun;
    }
}

int FindNoun(const Text& phrase) {
    int result = 0;
    for (int i = 1; i <= kNounCount; ++i)
        if (nounTable[i] == phrase.View()) result = i;
    return result;
}
