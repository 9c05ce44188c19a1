// Every shipped catalogue against the places its texts are drawn in: the
// message window, the help screen's two columns, the header fields, the
// title's and the banner's rules, the chat rows and the parser's words.
#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <string>
#include <string_view>

#include "finale/chat_script.h"
#include "lang/catalogue.h"
#include "lang/embedded_catalogues.h"
#include "lang/mo_catalogue.h"

namespace {

// The widest line the message window takes. CheckEntry also uses it to sort the sources: one
// longer than 75 is held to the 79 columns of the title's credit row instead.
constexpr std::size_t kMessageWidth = 75;

struct Entry {
    std::string context;  // empty when the text has none
    std::string source;
    std::string translation;
};

// Splits a catalogue key at the EOT character that gettext puts between a context and its text:
// "verb\004UZMI" gives context "verb" and source "UZMI". A key without EOT is all source and its
// context stays empty.
Entry EntryAt(const MoCatalogue& catalogue, std::size_t n) {
    std::string key = catalogue.Original(n);
    Entry entry{"", key, catalogue.Translation(n)};
    if (std::size_t eot = key.find('\004'); eot != std::string::npos) {
        entry.context = key.substr(0, eot);
        entry.source = key.substr(eot + 1);
    }
    return entry;
}

std::size_t Count(const std::string& text, std::string_view part) {
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

// The column (0-based) where a help row's second key starts.
std::size_t SecondColumn(const std::string& row) { return row.find_first_not_of(' ', row.find("  ", 6)); }

// The room each header or title word has in its field.
std::size_t FieldRoom(const std::string& source) {
    if (source == "POENI") return 11;
    if (source == "POTEZI") return 8;
    if (source == "MAX:" || source == "MIN:") return 4;
    if (source == "MISTERIJA TARVEN-a") return 18;
    if (source == "VELOR U PRAKSI") return 20;  // the banner's row holds "- " and " -" too
    // Zero means the source is no field word, and CheckEntry goes on to its later branches.
    return 0;
}

void CheckEntry(const Entry& e) {
    SCOPED_TRACE("\"" + e.source + "\" -> \"" + e.translation + "\"");
    ASSERT_FALSE(e.translation.empty());
    EXPECT_EQ(Count(e.translation, "%s"), Count(e.source, "%s"));
    for (char c : e.translation) EXPECT_TRUE((c >= 32 && c < 127) || c == '\n') << "plain ASCII only";

    for (const char* numbered : {"%1$s", "%2$s", "%3$s", "%4$s"})
        EXPECT_EQ(Count(e.translation, numbered) > 0, Count(e.source, numbered) > 0) << numbered;

    if (e.context == "page") {
        // The page wraps its texts: no width, only the values kept.
    } else if (e.context == "verb" || e.context == "noun") {
        std::string_view words = e.translation;
        while (true) {
            std::string_view word = words.substr(0, words.find('|'));
            EXPECT_FALSE(word.empty());
            EXPECT_LE(word.size(), 30u);
            for (char c : word) EXPECT_FALSE(std::islower(static_cast<unsigned char>(c))) << "commands are upper-cased";
            EXPECT_EQ(word.find("  "), std::string_view::npos);
            EXPECT_TRUE(word.front() != ' ' && word.back() != ' ') << "a word is found whole";
            if (words.find('|') == std::string_view::npos) break;
            words.remove_prefix(words.find('|') + 1);
        }
    } else if (e.context == "key") {
        EXPECT_EQ(e.translation.back() == ' ', e.source.back() == ' ') << "a verb key ends with its blank";
        EXPECT_LE(e.translation.size(), 69u);
    } else if (e.context == "answer" || e.context == "cancel") {
        ASSERT_EQ(e.translation.size(), 1u);
        EXPECT_TRUE(std::isupper(static_cast<unsigned char>(e.translation[0])));
    } else if (e.source.rfind("F1  ", 0) == 0 || e.source.rfind("F2  ", 0) == 0 || e.source.rfind("F3  ", 0) == 0 ||
               e.source.rfind("F4  ", 0) == 0 || e.source.rfind("F5  ", 0) == 0 || e.source.rfind("F6  ", 0) == 0 ||
               e.source.rfind("F7  ", 0) == 0) {
        EXPECT_EQ(SecondColumn(e.translation), SecondColumn(e.source)) << "the help's second column";
        EXPECT_LE(e.translation.size(), kMessageWidth);
    } else if (std::size_t room = FieldRoom(e.source); room > 0) {
        EXPECT_LE(e.translation.size(), room);
    } else if (e.source == "Kraj rada (Da/Ne)? D") {
        EXPECT_NE(e.translation.find('('), std::string::npos);
        EXPECT_NE(e.translation.find('/'), std::string::npos);
        EXPECT_LE(e.translation.size(), 80u);
    } else if (e.source.find('\n') != std::string::npos) {
        // The usage: lines of a terminal, 79 columns at most.
        std::size_t start = 0;
        for (std::size_t end; (end = e.translation.find('\n', start)) != std::string::npos; start = end + 1)
            EXPECT_LE(end - start, 79u) << e.translation.substr(start, end - start);
        EXPECT_EQ(e.translation.back(), '\n');
    } else if (e.source.size() > kMessageWidth) {
        EXPECT_LE(e.translation.size(), 79u) << "the title's credit row";
    } else {
        EXPECT_LE(e.translation.size(), kMessageWidth) << "a line of the message window";
    }
}

TEST(Catalogues, EveryTextFitsThePlaceItIsDrawn) {
    ASSERT_GT(embeddedCatalogueCount, 0u);
    for (std::size_t i = 0; i < embeddedCatalogueCount; ++i) {
        SCOPED_TRACE(embeddedCatalogues[i].code);
        // The tests' pseudo-edition is checked by playing it (pseudo_test).
        if (!embeddedCatalogues[i].listed) continue;
        MoCatalogue catalogue(embeddedCatalogues[i].bytes, embeddedCatalogues[i].size);
        ASSERT_GT(catalogue.Count(), 300u);
        for (std::size_t n = 1; n < catalogue.Count(); ++n) CheckEntry(EntryAt(catalogue, n));
    }
}

// A chat row is the speaker's handle and the text: 80 columns at most. The
// notices whose colour a part of them chooses keep that part translated.
TEST(Catalogues, ChatRowsFitAndKeepTheirColourMarks) {
    // The marks are looked for in the untranslated step, then their "chat colour" translation in
    // the translated row. "slednji poziv" leaves off the start of "Poslednji poziv".
    const char* const marks[] = {"se ukljucuje", "napusta razgovor", "clan od", "slednji poziv", "BEOGRAD"};
    for (const Edition& edition : Editions()) {
        SCOPED_TRACE(edition.code);
        ASSERT_TRUE(SetLanguage(edition.code));
        for (std::size_t i = 0; i < chatScriptLength; ++i) {
            const ChatStep& step = chatScript[i];
            const std::string row = std::string(step.header) + Tr(step.place) + Tr(step.text);
            // An Echo step is counted one column wider, so its own text may fill 79 at most.
            EXPECT_LE(row.size() + (step.kind == StepKind::Echo ? 1 : 0), 80u) << row;
            for (const char* mark : marks) {
                if (std::strstr(step.text, mark) != nullptr || std::strstr(step.place, mark) != nullptr) {
                    EXPECT_NE(row.find(TrIn("chat colour", mark)), std::string::npos) << row << " / " << mark;
                }
            }
        }
    }
    // The language is shared by the whole program, so later tests would otherwise run in the last
    // edition of the loop.
    SetLanguage("sr");
}

TEST(Catalogues, EditionsAreNamedAndChosenByCode) {
    EXPECT_EQ(EditionList(), "sr, en");
    // A refused code leaves the language in force as it was.
    EXPECT_FALSE(SetLanguage("xx"));
    EXPECT_STREQ(Language(), "sr");
    ASSERT_TRUE(SetLanguage("en"));
    EXPECT_STREQ(Tr("Ovde? Jok."), "Here? Nope.");
    EXPECT_STREQ(TrIn("verb", "UZMI"), "TAKE");
    EXPECT_STREQ(Tr("not in any catalogue"), "not in any catalogue");
    EXPECT_STREQ(Tr(""), "");  // never the catalogue's header
    ASSERT_TRUE(SetLanguage("sr"));
    EXPECT_STREQ(Tr("Ovde? Jok."), "Ovde? Jok.");
    EXPECT_EQ(Fill("a %s b %s", {"1", "22"}), "a 1 b 22");
    // A percent sign without an s is ordinary text, and a value with no mark to fill is dropped.
    EXPECT_EQ(Fill("100%", {"x"}), "100%");
}

// A translation may put the values in another order (%2$s before %1$s),
// use one twice, or mix numbered and bare ones; what names no value stays.
TEST(Catalogues, FillTakesNumberedValues) {
    struct Case {
        const char* pattern;
        const char* filled;
    } cases[] = {
        {"%2$s, %1$s", "b, a"},
        {"%1$s i %1$s", "a i a"},
        {"%s / %3$s / %s", "a / c / b"},
        {"%4$s %0$s %$s %1$", "%4$s %0$s %$s %1$"},
        {"%10$s", "%10$s"},
        {"%1$s%%2$s", "a%b"},
    };
    for (const Case& c : cases) EXPECT_EQ(Fill(c.pattern, {"a", "b", "c"}), c.filled) << c.pattern;
}

// A damaged catalogue is read as an empty one: nothing is found in it and
// nothing outside its bytes is read.
TEST(Catalogues, DamagedBytesGiveAnEmptyCatalogue) {
    const EmbeddedCatalogue& english = embeddedCatalogues[0];
    EXPECT_NE(MoCatalogue(english.bytes, english.size).Find("Ovde? Jok."), nullptr);
    // Cuts at nothing at all, inside the fixed header (its first five fields take 20 bytes), in
    // the middle, and one byte before the end. Even the last must give no entries, not a catalogue
    // that is good up to the cut.
    for (std::size_t size : {std::size_t{0}, std::size_t{19}, english.size / 2, english.size - 1}) {
        MoCatalogue cut(english.bytes, size);
        EXPECT_EQ(cut.Count(), 0u) << size;
        EXPECT_EQ(cut.Find("Ovde? Jok."), nullptr) << size;
    }
    std::string wrongMagic(reinterpret_cast<const char*>(english.bytes), english.size);
    // The first byte belongs to the magic number that opens a MO file. The size is left whole, so
    // only the magic can be the ground for refusing it.
    wrongMagic[0] = 'x';
    EXPECT_EQ(MoCatalogue(reinterpret_cast<const unsigned char*>(wrongMagic.data()), wrongMagic.size()).Count(), 0u);
}

}  // namespace
