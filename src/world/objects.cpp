// The noun table, the object descriptions and the noun lookup.
#include "world/objects.h"

#include "lang/catalogue.h"

// Each word is marked for the catalogue, where an edition gives its own
// words for the same noun.
const Word nounTable[kNounCount + 1] = {
    "",
    TrMarkIn("noun", "KOMPJUTER"),
    TrMarkIn("noun", "AT"),
    TrMarkIn("noun", "PC"),
    TrMarkIn("noun", "MODEM"),
    TrMarkIn("noun", "STO"),
    TrMarkIn("noun", "RADNI STO"),
    TrMarkIn("noun", "STOLICU"),
    TrMarkIn("noun", "GORNJU FIOKU"),
    TrMarkIn("noun", "DONJU FIOKU"),
    TrMarkIn("noun", "MOTORNU TESTERU"),
    TrMarkIn("noun", "TESTERU"),
    TrMarkIn("noun", "CMOS BATERIJU"),
    TrMarkIn("noun", "BATERIJU"),
    TrMarkIn("noun", "TASTATURU"),
    TrMarkIn("noun", "BATERIJSKU LAMPU"),
    TrMarkIn("noun", "LAMPU"),
    TrMarkIn("noun", "UPUTSTVO ZA TESTERU"),
    TrMarkIn("noun", "UPUTSTVO"),
    TrMarkIn("noun", "PLAN"),
    TrMarkIn("noun", "MAPU"),
    TrMarkIn("noun", "TELEFONSKE ZICE"),
    TrMarkIn("noun", "ZICE"),
    TrMarkIn("noun", "FIOKU"),
    TrMarkIn("noun", "SERVERE"),
    TrMarkIn("noun", "SERVER"),
    TrMarkIn("noun", "ORMAN"),
    TrMarkIn("noun", "NODE"),
    TrMarkIn("noun", "TERMINAL"),
    TrMarkIn("noun", "NOD"),
    TrMarkIn("noun", "MONITOR"),
    TrMarkIn("noun", "ZWERTYRW"),
    TrMarkIn("noun", "LAMPICU NA TESTERI"),
    TrMarkIn("noun", "LAMPICU"),
    TrMarkIn("noun", "PROZOR"),
    TrMarkIn("noun", "VRATA"),
    TrMarkIn("noun", "RESETKE"),
    TrMarkIn("noun", "CIP"),
    TrMarkIn("noun", "PROCESOR"),
    TrMarkIn("noun", "OSNOVNA PLOCA"),
    TrMarkIn("noun", "MEMORIJA"),
    TrMarkIn("noun", "PLOCA"),
    TrMarkIn("noun", "RESETKU"),
};

// Indexed by noun number, with entry 0 matching no noun. The texts are empty until InitObjects has
// run.
ObjectRecord objectTable[kNounCount + 1];

namespace {
struct Description {
    // Index into objectTable.
    int record;
    // The untranslated text, which InitObjects looks up with Tr.
    const char* text;
};

// Shared texts are named once, so that the three computer records, the two desks and the two
// drawers cannot drift apart.
const char* const kComputer = TrMark("Standardni noname tajvanac. Baby AT kuciste, mono VGA monitor.");
const char* const kDesk = TrMark("Drveni radni sto za kojim provodis nezaboravne da ne na Veloru.");
const char* const kDrawer = TrMark("Fioka kao fioka.");

// Two texts run over two records: the quotation opened in 17 closes in 18, and the sentence begun
// in 19 ends in 20. Records 18 and 20 belong to short names whose state StateRecord keeps in 17
// and 19, so their own text can hold the second half. A record not listed, such as 11 or 22, keeps
// an empty text.
const Description kDescriptions[] = {
    {1, kComputer},
    {2, kComputer},
    {3, kComputer},
    {4, TrMark("SCAN 240E, pomalo nepoznati eksterni modem, bez MNP5.")},
    {5, kDesk},
    {6, kDesk},
    {7, TrMark("Sasvim obicna drvena stolica. Mozda malo neudobna, ali...")},
    {8, kDrawer},
    {9, kDrawer},
    {10, TrMark("Ima mali otvor predvidjen za bateriju na njoj i malu crvenu lampicu.")},
    {12, TrMark("Mala, jednostavna baterija zahvaljuci kojoj ti se ne javlja CMOS Failure.")},
    {14, TrMark("Chicony tastatura. Bas je dobra.")},
    {15, TrMark("Baterijska lampa koju dugo nisi koristio.")},
    {17, TrMark("\"MOTORNA TESTERA KILL92, ne radi ukoliko mala crvena lampica na njoj ne radi.")},
    {18, TrMark("Za rad lampice potrebana je baterija jacine 0.1V ili vise.\"")},
    {19, TrMark("Plan je suvise izguzvan da bi se mogao videti, ali jedino sto mozes")},
    {20, TrMark("procitati je \"...do VELORA bi trebalo ici dvaput jug, dvaput istok, ali...\"")},
    {21, TrMark("U groznom stanju. Samo sto ne vidite korenove kako iskacu iz zica.")},
    {24, TrMark("COMPAQ vrhunski racunari. Zahvaljujuci njima VELOR radi (kako-tako).")},
    {26, TrMark("Orman u kome stoje zakljucani serveri. Snazan metalni.")},
    {32, TrMark("Mala crvena lampica. Sasvi jednostavna.")},
    {34, TrMark("Sve sto vidis je kisa, kisa i kisa.")},
    {35, TrMark("Drvena vrata sa par brava i alarma na sebi.")},
    {36, TrMark("Gvozdene resetke. Izgleda da ih hvata rdja.")},
    // The parts inside the PC.
    {37, TrMark("Gomila cipova sa nogicama. Bolje ih ne diraj.")},
    {38, TrMark("Procesor 80286 na 12 MHz. Nekad je bio brz.")},
    {39, TrMark("Osnovna ploca puna prasine, ali radi.")},
    {40, TrMark("Cetiri megabajta memorije. Nikad dosta.")},
    {41, TrMark("Zelena ploca sa mnogo sitnih delova.")},
};
}  // namespace

// The texts are translated at the moment of the call, so they stay in that edition until the next
// call, and another call also wipes all puzzle progress held in the flags.
void InitObjects() {
    // Has to come first: a reset after the next two steps would erase the descriptions and the
    // running node.
    for (ObjectRecord& record : objectTable) record = ObjectRecord{};
    for (const Description& d : kDescriptions) objectTable[d.record].text = Text(Tr(d.text));
    // The one flag that does not start at 0.
    objectTable[Noun::Node].active = 1;
}

// Flags should be reached through this number: TESTERU is noun 11 but its state is in record 10,
// so setting a flag on record 11 would go unseen by code that reads 10. STO and RADNI STO are not
// merged and stay records 5 and 6. A 0 from FindNoun comes back as 0, so a failed lookup has to be
// caught separately.
int StateRecord(int noun) {
    switch (noun) {
    case Noun::At:
    case Noun::Pc:
        return Noun::Kompjuter;
    case Noun::Testeru:
        return Noun::MotornuTesteru;
    case Noun::Bateriju:
        return Noun::CmosBateriju;
    case Noun::Lampu:
        return Noun::BaterijskuLampu;
    case Noun::Uputstvo:
        return Noun::UputstvoZaTesteru;
    case Noun::Mapu:
        return Noun::Plan;
    default:
        return noun;
    }
}

// The returned reference stays valid, but its contents are replaced when the edition changes, so a
// pointer taken from Words() must not be kept across a change.
const EditionWords& NounWords() {
    // Built again whenever the edition has changed since.
    static const char* builtFor = nullptr;
    // Built once, on the first call. builtFor is still null then, so the test below normally
    // builds the words a second time and records the edition.
    static EditionWords words(nounTable, kNounCount, "noun");
    // Compares addresses, not spelling: the words are reused as long as Language() returns the
    // same pointer.
    if (builtFor != Language()) {
        words = EditionWords(nounTable, kNounCount, "noun");
        builtFor = Language();
    }
    return words;
}

// Takes the number as given, without StateRecord: 10 and 11 each give their own word.
std::string_view NounName(int noun) { return NounWords().FirstWord(noun); }

// Gives the noun's own number, which for a short name is not yet the record of its state;
// StateRecord makes that step.
int FindNoun(const Text& phrase) { return NounWords().Find(phrase.View()); }
