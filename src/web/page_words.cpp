// The page's words: each is written here as the Serbian page shows it,
// marked for the catalogues in the "page" context, and handed to the page
// with its text in the current edition. The page looks every text up by
// its Serbian form (page/words.js); a text the page shows must be listed
// here. "%s" and "%1$s" stand for values the page puts in.
#include "web/page_words.h"

#include "lang/catalogue.h"

extern "C" {
// The page's import: count pairs of Serbian text and this edition's text.
void web_words(const char* const* pairs, int count);
}

namespace {
const char* const kPageWords[] = {
    // The page's frame: its title, the screen and the text view.
    TrMarkIn("page", "Misterija TARVEN-a"),
    TrMarkIn("page", "tekstualni ekran"),
    TrMarkIn("page", "Ekran igre"),
    TrMarkIn("page", "Komande igre"),
    TrMarkIn("page", "Igra kao tekst"),
    TrMarkIn("page", "Unesi"),
    TrMarkIn("page", "Tasteri igre"),
    // TRANSLATORS: the line under the screen; %1$s and %2$s are the keys Esc
    // and Tab, %3$s is Alt+P, %4$s the name of the key buttons' switch.
    TrMarkIn("page",
             "%1$s pa %2$s: sa ekrana na kontrole stranice. %3$s: poeni i potezi. Tasteri F1-F10, "
             "strelice i PgUp/PgDn rade kao u igri (dugmad %4$s ih daju bez tastature)."),
    // The bar under the screen.
    TrMarkIn("page", "Tekst"),
    TrMarkIn("page", "Tasteri"),
    TrMarkIn("page", "Jak kontrast"),
    TrMarkIn("page", "Poeni"),
    TrMarkIn("page", "Zapis igre"),
    // TRANSLATORS: the name of the file the transcript is downloaded as.
    TrMarkIn("page", "tarven-zapis.txt"),
    TrMarkIn("page", "Pozicije:"),
    TrMarkIn("page", "Preuzmi"),
    TrMarkIn("page", "Dodaj sa diska"),
    TrMarkIn("page", "Igraj ponovo"),
    // TRANSLATORS: the button that drops the game in progress the page
    // keeps and starts over.
    TrMarkIn("page", "Nova igra"),
    // The notice of a game that cannot run (the build also writes these
    // into index.html, which shows them when no script of the game came)
    // and its button.
    TrMarkIn("page",
             "Igra nije mogla da se ucita: veza sa sajtom je prekinuta ili sajt upravo dobija novu "
             "verziju. Ucitajte stranicu ponovo."),
    TrMarkIn("page",
             "Igra je stala zbog greske. Ucitajte stranicu ponovo; igra u toku je sacuvana do "
             "poslednjeg poteza."),
    TrMarkIn("page", "Ucitaj ponovo"),
    // The page on phones and the text view: the menu the bar folds into, the
    // text size, the keyboard help on request, the transcript box's name,
    // the button back to the newest lines, and the page's description.
    TrMarkIn("page", "Meni"),
    TrMarkIn("page", "Slova:"),
    TrMarkIn("page", "Pomoc za tastaturu"),
    TrMarkIn("page", "Tok igre"),
    TrMarkIn("page", "Novi redovi ispod"),
    TrMarkIn("page",
             "Misterija TARVEN-a: tekstualna avantura iz 1992, na ekranu kao na PC-u ili kao tekst, "
             "sa komandama i tasterima igre."),
    // The key buttons: what a screen reader calls an arrow, and what each
    // key does in the game.
    TrMarkIn("page", "strelica gore"),
    TrMarkIn("page", "strelica dole"),
    TrMarkIn("page", "strelica levo"),
    TrMarkIn("page", "strelica desno"),
    TrMarkIn("page", "pomoc"),
    TrMarkIn("page", "ucitaj"),
    TrMarkIn("page", "snimi"),
    TrMarkIn("page", "inventar"),
    TrMarkIn("page", "bez melodija"),
    TrMarkIn("page", "melodije"),
    TrMarkIn("page", "ispitaj"),
    TrMarkIn("page", "uzmi"),
    TrMarkIn("page", "kraj"),
    TrMarkIn("page", "dopuni rec"),
    TrMarkIn("page", "obrisi red"),
    TrMarkIn("page", "sever"),
    TrMarkIn("page", "jug"),
    TrMarkIn("page", "zapad"),
    TrMarkIn("page", "istok"),
    TrMarkIn("page", "gore"),
    TrMarkIn("page", "dole"),
    // The end of the game: the input line's placeholder and what a screen
    // reader says.
    TrMarkIn("page", "Kraj igre"),
    TrMarkIn("page", "Kraj igre. Dugme \"Igraj ponovo\" pocinje novu."),
    // The positions kept in the browser; %s (or %2$s) is one of the reasons
    // below.
    TrMarkIn("page", "Pozicije ne mogu da se cuvaju: %s"),
    TrMarkIn("page", "Pozicija %1$s nije snimljena: %2$s"),
    TrMarkIn("page", "Pozicija %1$s nije ucitana: %2$s"),
    TrMarkIn("page", "Pozicija %1$s nije sacuvana: %2$s"),
    // TRANSLATORS: %1$s is the position's name; the command in quotes is the
    // one this edition's player types to load it.
    TrMarkIn("page", "Pozicija %1$s je sacuvana; ucitaj je sa \"ucitaj %1$s\"."),
    TrMarkIn("page", "Igra se jos ucitava; dodajte poziciju malo kasnije."),
    TrMarkIn("page", "Datoteka nije proverena."),
    TrMarkIn("page",
             "Pregledac ne obecava da ce trajno cuvati pozicije (moze ih obrisati kad mu zatreba "
             "mesta): preuzmite one do kojih vam je stalo."),
    TrMarkIn("page", "u pregledacu nema mesta (skladiste je puno)."),
    TrMarkIn("page", "skladiste pregledaca ne odgovara."),
    TrMarkIn("page", "pregledac ne dozvoljava skladiste (IndexedDB je blokiran)."),
    // TRANSLATORS: %s is the name of the browser's error, as DataError.
    TrMarkIn("page", "skladiste pregledaca javlja gresku %s."),
};
constexpr int kPageWordCount = sizeof kPageWords / sizeof kPageWords[0];
}  // namespace

void SendPageWords() {
    static const char* pairs[2 * kPageWordCount];
    for (int i = 0; i < kPageWordCount; ++i) {
        pairs[2 * i] = kPageWords[i];
        pairs[2 * i + 1] = TrIn("page", kPageWords[i]);
    }
    web_words(pairs, kPageWordCount);
}
