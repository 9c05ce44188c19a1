// The English edition played through the real turn cycle: no Serbian word
// of the game's own texts on the title, a play screen, the help and the
// end; the function keys type the English verbs; the questions take the
// English letters; the English words find the same verbs and nouns.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <string>
#include <vector>

#include "console/console.h"
#include "play/editor.h"
#include "lang/catalogue.h"
#include "lang/embedded_catalogues.h"
#include "lang/mo_catalogue.h"
#include "shell/verbs.h"
#include "support/recording_host.h"
#include "support/winning_game.h"
#include "world/objects.h"

namespace {

// The English won game (tests/fixtures), three of its commands in other
// words the edition knows: those must find the same verbs and nouns.
std::vector<std::string> EnglishWinInOtherWords() {
    // Only the wording differs between the two columns. The changed list still has to earn the
    // full 80 points, which shows that each other wording does the same work as the fixture's.
    const struct {
        const char* fixture;
        const char* other;
    } kOtherWords[] = {
        {"inventory", "i"},
        {"put battery in chainsaw", "put battery in saw"},
        {"start saw", "start chainsaw"},
    };
    std::vector<std::string> commands = WinningCommands("en");
    for (const auto& words : kOtherWords) {
        auto found = std::find(commands.begin(), commands.end(), words.fixture);
        // A function that returns a value cannot use ASSERT_NE, so a missing command is reported
        // here and its replacement is skipped below instead of writing through end().
        EXPECT_NE(found, commands.end()) << words.fixture << " is not in the English won game";
        if (found != commands.end()) *found = words.other;
    }
    return commands;
}

// Splits text into upper-cased runs of letters and drops those shorter than three. "You can't"
// gives YOU and CAN, while the lone T is left out. Case is folded so that texts in either case can
// be compared as words.
std::set<std::string> WordsOf(const std::string& text) {
    std::set<std::string> words;
    std::string word;
    // The added blank ends the last word, which would otherwise never reach the insert below.
    for (char c : text + " ") {
        if (std::isalpha(static_cast<unsigned char>(c))) {
            word += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        } else {
            if (word.size() >= 3) words.insert(word);
            word.clear();
        }
    }
    return words;
}

// The words of the game's Serbian texts that no English text uses.
std::set<std::string> SerbianWords() {
    // Collects the words of the originals and of the translations separately, then takes the
    // second set from the first. A word found in both, such as TARVEN, may therefore stand on an
    // English screen.
    MoCatalogue english(embeddedCatalogues[0].bytes, embeddedCatalogues[0].size);
    std::set<std::string> serbian, kept;
    // Entry 0 is the catalogue's header, not a text of the game, so the loop starts at 1.
    for (std::size_t n = 1; n < english.Count(); ++n) {
        std::string original = english.Original(n);
        // Cuts off a context such as "verb" together with its separator. Without a separator find
        // gives npos, and npos + 1 wraps to 0, so the whole text is kept.
        original = original.substr(original.find('\004') + 1);
        for (const std::string& w : WordsOf(original)) serbian.insert(w);
        for (const std::string& w : WordsOf(english.Translation(n))) kept.insert(w);
    }
    for (const std::string& w : kept) serbian.erase(w);
    return serbian;
}

// The line end after each row keeps a word at the right edge from running into the first word of
// the next row.
std::string ScreenText(const Screen& screen) {
    std::string text;
    for (int row = 1; row <= 25; ++row) text += RowText(screen, row) + "\n";
    return text;
}

// The language is global state. TearDown puts Serbian back for the tests that follow, and a failed
// SetUp keeps the test's body from running in the wrong edition.
class English : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(SetLanguage("en")); }
    void TearDown() override { SetLanguage("sr"); }
};

// Plays one whole game and then looks back at the screens stored with the key reads, so the title,
// the room and the help are checked as they stood while the game waited for a key.
TEST_F(English, NoSerbianWordOnTheTitleAPlayScreenTheHelpAndTheEnd) {
    const std::set<std::string> serbian = SerbianWords();
    // An empty or badly built set would let every screen pass, so three words known to be Serbian
    // must be in it first.
    ASSERT_TRUE(serbian.count("NALAZITE") && serbian.count("POENI") && serbian.count("POMOC"));

    RecordingHost host;
    host.Key(' ').Command("help");
    for (const std::string& command : EnglishWinInOtherWords()) host.Command(command);
    host.Key(' ').Command("dir").Command("tarven").Command("Pat");
    const GameResult result = RunGame(host);
    ASSERT_TRUE(result.halted);
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(host.KeysLeft(), 0u);

    // KeyCount includes the title's key: 1 + 4 letters + Enter = 6. Read 6 is thus the first one
    // after the help command, and its screen still shows the help.
    const std::size_t afterHelp = KeyCount({"help"});
    ASSERT_GT(host.reads.size(), afterHelp);
    const struct {
        const char* name;
        Screen screen;
        const char* shows;
    } screens[] = {
        {"title", host.reads[0].screen, "press any key"},
        {"room 1", host.reads[1].screen, "You are in your own room."},
        {"help", host.reads[afterHelp].screen, "F4  - inventory           ESC - clears the command"},
        {"end", CurrentScreen(), "          At the end of the game you had 80 points out of 80."},
    };
    for (const auto& s : screens) {
        SCOPED_TRACE(s.name);
        const std::string text = ScreenText(s.screen);
        EXPECT_NE(text.find(s.shows), std::string::npos) << text;
        for (const std::string& word : WordsOf(text)) EXPECT_EQ(serbian.count(word), 0u) << word << "\n" << text;
    }
    // The header's words in their fields.
    const Screen& play = host.reads[1].screen;
    // The string counts from 0 and the screen from 1, so offset 29 is column 30 and offset 41 is
    // column 42.
    EXPECT_EQ(RowText(play, 8).substr(29, 5), "SCORE");
    EXPECT_EQ(RowText(play, 8).substr(41, 5), "MOVES");
    // The title's words are joined by byte 0xCD, not by blanks. The hex escapes end where they
    // should because T and M are not hex digits.
    EXPECT_NE(RowText(play, 5).find("THE\xCDTARVEN\xCDMYSTERY"), std::string::npos);
}

TEST_F(English, FunctionKeysTypeTheEnglishVerbAndTheCursorFollowsIt) {
    RecordingHost host;
    // Each key is one read, and a read's screen shows the effect of the keys before it: read 0 is
    // the title, read 1 takes F8, read 2 shows what F8 typed. The closing F1 provides a read whose
    // screen holds the answer to the Enter.
    host.Key(' ').Extended(ScanCode::F8).Command("chair").Extended(ScanCode::F9).Enter().Extended(ScanCode::F1);
    RunGame(host);
    ASSERT_GE(host.reads.size(), 10u);
    const Screen& afterF8 = host.reads[2].screen;
    EXPECT_EQ(RowTextTrimmed(afterF8, 21), "=>examine");
    // "=>examine" fills columns 1 to 9 and the verb's own trailing blank column 10, which the
    // trimmed row hides, so the cursor stands at 11.
    EXPECT_EQ(afterF8.cursorX, 11);
    // Read 2 takes the first letter of "chair"; five letters and Enter make six reads, so read 8
    // shows the answer.
    const std::size_t afterChair = 2 + 6;
    const std::vector<std::string> window = MessageWindow(host.reads[afterChair].screen);
    ASSERT_FALSE(window.empty());
    EXPECT_EQ(window.back(), "A perfectly ordinary wooden chair. A bit uncomfortable, perhaps, but...");
    EXPECT_EQ(RowTextTrimmed(host.reads[afterChair + 1].screen, 21), "=>take");
    EXPECT_EQ(host.reads[afterChair + 1].screen.cursorX, 8);
    EXPECT_EQ(MessageWindow(host.reads[afterChair + 2].screen).back(), "That can't be taken.");
}

// An article before the object names nothing: "the chair" is the chair.
TEST_F(English, ArticlesBeforeTheObjectAreDropped) {
    RecordingHost host;
    host.Key(' ').Command("examine the chair").Command("move a chair").Command("x the the chair");
    RunGame(host);
    ASSERT_GE(host.reads.size(), KeyCount({"examine the chair", "move a chair", "x the the chair"}));
    const std::vector<std::string> window = MessageWindow(CurrentScreen());
    const std::vector<std::string> expected = {
        "=>examine the chair",
        "A perfectly ordinary wooden chair. A bit uncomfortable, perhaps, but...",
        "=>move a chair",
        "You move the chair. It moves, but something was catching on it.",
        "You bend down and under the desk you find a chainsaw!!!",
        "=>x the the chair",
        "A perfectly ordinary wooden chair. A bit uncomfortable, perhaps, but...",
    };
    ASSERT_GE(window.size(), expected.size());
    // Only the last seven rows are compared, because the window may hold earlier messages above
    // them.
    EXPECT_EQ(std::vector<std::string>(window.end() - static_cast<long>(expected.size()), window.end()), expected);
}

// A verb of two words is taken whole from the command's start, and only
// when it stands whole there.
TEST_F(English, VerbsOfTwoWordsAreTakenWhole) {
    const struct {
        const char* command;
        const char* verb;
        const char* phrase;
        const char* serbian;  // the verb it is
    } cases[] = {
        {"TURN ON LAMP", "TURN ON", "LAMP", "UKLJUCI"},
        {"SWITCH OFF SAW", "SWITCH OFF", "SAW", "ISKLJUCI"},
        {"PICK UP THE SAW", "PICK UP", "THE SAW", "PODIGNI"},
        {"LOOK AT", "LOOK AT", "", "POGLEDAJ"},
        {"PUT DOWN PLAN", "PUT DOWN", "PLAN", "OSTAVI"},
        {"PUT BATTERY IN SAW", "PUT", "BATTERY IN SAW", "STAVI"},
        {"LOOK ATTIC", "LOOK", "ATTIC", "GLEDAJ"},
        {"TURN", "TURN", "", nullptr},
    };
    // SplitCommand goes first, and TakeVerbOfSeveralWords then widens its verb where a longer one
    // fits. "LOOK ATTIC" keeps LOOK, since AT does not end at a blank there. "PICK UP THE SAW"
    // leaves THE in the phrase, so articles are not dropped at this step.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        Text verb, phrase;
        SplitCommand(Text(c.command), verb, phrase);
        TakeVerbOfSeveralWords(Text(c.command), verb, phrase);
        EXPECT_EQ(verb.Str(), c.verb);
        EXPECT_EQ(phrase.Str(), c.phrase);
        // FindVerb searches the words of the language in force, so the Serbian word is looked up
        // in Serbian and English is restored before the English verb. Number 0 means no verb, as
        // expected for a bare TURN.
        SetLanguage("sr");
        const int number = c.serbian != nullptr ? FindVerb(Text(c.serbian)) : 0;
        SetLanguage("en");
        EXPECT_EQ(FindVerb(verb), number);
    }
}

// Y and N answer the quit question (the Serbian D is no answer here), and C
// gives up the save.
TEST_F(English, TheQuestionsTakeTheEnglishLetters) {
    RecordingHost host;
    // The d must be read and passed over before y is accepted. Had it ended the game, y and the c
    // that cancels the save would still be queued and KeysLeft would not be 0.
    host.Key(' ').Command("move chair").Command("quit").Key('d').Key('y').Command("c");
    const GameResult result = RunGame(host);
    ASSERT_TRUE(result.halted);
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(host.KeysLeft(), 0u);
    bool asked = false;
    // Looks at the window of every read, so the question counts even if it is gone from the final
    // screen.
    for (const auto& read : host.reads)
        for (const std::string& row : MessageWindow(read.screen))
            asked = asked || row == "Save the position under the name (C to cancel):";
    EXPECT_TRUE(asked);
}

// The English words name the same verb and noun numbers as the Serbian ones.
TEST_F(English, WordsFindTheSameVerbsAndNouns) {
    // Some letters change meaning between the editions: S is the English partner of J, but also
    // the Serbian partner of N. Looking a word up in the wrong language could therefore find a
    // different verb.
    const struct {
        const char* english;
        const char* serbian;
    } verbs[] = {{"TAKE", "UZMI"},
                 {"GET", "PODIGNI"},
                 {"X", "ISPITAJ"},
                 {"EXAMINE", "ISPITAJ"},
                 {"L", "GLEDAJ"},
                 {"I", "INV"},
                 {"INVENTORY", "INVENTAR"},
                 {"LOAD", "UCITAJ"},
                 {"RESTORE", "UCITAJ"},
                 {"SAVE", "SNIMI"},
                 {"Q", "KRAJ"},
                 {"N", "S"},
                 {"S", "J"},
                 {"E", "I"},
                 {"W", "Z"},
                 {"U", "G"},
                 {"D", "D"},
                 {"CUT", "ISECI"},
                 {"READ", "PROCITAJ"},
                 {"DROP", "OSTAVI"},
                 {"MOVE", "POMERI"},
                 {"HELP", "POMOC"}};
    const struct {
        const char* english;
        const char* serbian;
    } nouns[] = {{"CHAIR", "STOLICU"},
                 {"LAMP", "LAMPU"},
                 {"FLASHLIGHT", "BATERIJSKU LAMPU"},
                 {"TOP DRAWER", "GORNJU FIOKU"},
                 {"CHAINSAW", "MOTORNU TESTERU"},
                 {"BARS", "RESETKE"},
                 {"NODES", "NODE"},
                 {"CMOS BATTERY", "CMOS BATERIJU"}};
    for (const auto& v : verbs) {
        SetLanguage("sr");
        const int number = FindVerb(v.serbian);
        SetLanguage("en");
        // Two unknown words would both give 0 and compare equal, so the Serbian word must be found
        // first.
        EXPECT_GT(number, 0) << v.serbian;
        EXPECT_EQ(FindVerb(v.english), number) << v.english;
    }
    for (const auto& n : nouns) {
        SetLanguage("sr");
        const int number = FindNoun(n.serbian);
        SetLanguage("en");
        EXPECT_GT(number, 0) << n.serbian;
        EXPECT_EQ(FindNoun(n.english), number) << n.english;
    }
    // Every verb and every noun has an English word.
    std::set<int> verbNumbers;
    // The loops above leave English in force, which these checks rely on. The set counts a verb
    // with several words once, so a verb with no English word makes it smaller than kVerbCount.
    for (int i = 1; i <= VerbWords().Count(); ++i) verbNumbers.insert(VerbWords().Number(i));
    EXPECT_EQ(verbNumbers.size(), static_cast<std::size_t>(kVerbCount));
    for (int n = 1; n <= kNounCount; ++n) EXPECT_FALSE(NounName(n).empty()) << n;
    EXPECT_EQ(NounName(Noun::UputstvoZaTesteru), "CHAINSAW MANUAL");
}

}  // namespace
