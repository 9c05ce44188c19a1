// Saving and loading as the player meets them in a running game: SNIMI and
// UCITAJ with and without names, the save question before quitting and
// loading, and positions named on the command line.
#include <cerrno>
#include <sys/stat.h>

#include "saves/position_bytes.h"
#include "saves/position_check.h"
#include "saves_fixture.h"
#include "support/winning_game.h"

namespace {

// A position of a fresh game with these counters.
void MakePosition(const std::string& name, std::int16_t sc, std::int16_t mv, std::int16_t rm) {
    InitObjects();
    WriteWholeFile(name, ExpectedFile(sc, mv, rm));
}

std::vector<std::string> WindowTail(std::size_t rows) {
    auto window = MessageWindow(CurrentScreen());
    return std::vector<std::string>(window.end() - static_cast<std::ptrdiff_t>(rows), window.end());
}

using GameFlowTest = SavesTest;

// Every position of a won game, saved after each of its commands but the
// last (which starts the end sequence), is one the load takes: the check
// that refuses files the game could not have written lets all of these by.
TEST_F(GameFlowTest, EveryPositionOfAWonGameLoadsAgain) {
    const std::size_t count = kWinningCommands.size() - 1;
    ScriptedHost host;
    host.Key(' ');
    for (std::size_t i = 0; i < count; ++i)
        host.Command(kWinningCommands[i]).Command(std::string("snimi P") + std::to_string(i + 1));
    ASSERT_TRUE(RunGame(host).exhausted);
    ASSERT_EQ(score, 72);

    for (std::size_t i = 1; i <= count; ++i) {
        const std::string name = std::string("P") + std::to_string(i);
        SCOPED_TRACE(name + " after " + kWinningCommands[i - 1]);
        const Bytes file = ReadWholeFile(name);
        ASSERT_EQ(CheckSavablePosition(file.data(), file.size()), PositionFault::None);
        ScriptedHost loader;
        StartDirect(loader);
        InitObjects();
        LoadPosition(Text(name));
        EXPECT_EQ(LastMessage(), kLoaded);
        EXPECT_EQ(EncodePosition(), [&] {
            PositionBytes bytes{};
            std::copy(file.begin(), file.end(), bytes.begin());
            return bytes;
        }());
    }
}

TEST_F(GameFlowTest, SaveNameOfTwelveIsTakenThirteenAsksAndIsRefusedAtTheQuestion) {
    ScriptedHost host;
    host.Key(' ')
        .Command("snimi ABCDEFGHIJKL")
        .Command("snimi ABCDEFGHIJKLM")
        .Command("ABCDEFGHIJKLM")
        .Command("ABCDEFGHIJKLMNOPQRST")
        .Command("SHORT");
    ASSERT_TRUE(RunGame(host).exhausted);
    EXPECT_EQ(host.KeysLeft(), 0u);

    EXPECT_EQ(Files(), (std::vector<std::string>{"ABCDEFGHIJKL", "SHORT"}));
    EXPECT_EQ(WindowTail(10), (std::vector<std::string>{
                                  "=>snimi ABCDEFGHIJKL",
                                  kSaved,
                                  "=>snimi ABCDEFGHIJKLM",
                                  kSaveQuestion,
                                  "=>ABCDEFGHIJKLM",
                                  kBadName,  // and the question is not repeated
                                  "=>ABCDEFGHIJKLMNOPQRST",
                                  kBadName,
                                  "=>SHORT",
                                  kSaved,
                              }));
    EXPECT_EQ(ConfirmationTones(host), 2);
}

// Seven Dj letters typed (seven keys, fourteen letters once spelt): the
// name is refused with the reason, and no question for a name is asked, so
// the next line is a command again. Twelve letters with Dj in them are a
// name as any other.
TEST_F(GameFlowTest, NameThatGrowsPastTwelveWhenSpeltIsRefusedWithTheReason) {
    const std::string reason = "Ime DJDJDJDJDJDJDJ je duze od 12 znakova (dj se pise sa dva).";
    const struct {
        const char* command;
        std::vector<std::string> said;
    } cases[] = {
        {"snimi DjdjDjdjDjdjDj", {"=>snimi DjdjDjdjDjdjDj", kNotSaved, reason}},
        {"ucitaj DjdjDjdjDjdjDj", {"=>ucitaj DjdjDjdjDjdjDj", kNotLoaded, reason}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        ScriptedHost host;
        host.Key(' ').Command(c.command);
        ASSERT_TRUE(RunGame(host).exhausted);
        EXPECT_EQ(WindowTail(c.said.size()), c.said);
        EXPECT_EQ(RowTextTrimmed(CurrentScreen(), 21), "=>") << "the command line, not a name question";
        EXPECT_TRUE(Files().empty());
    }
    ScriptedHost host;
    host.Key(' ').Command("snimi DjdjDjdjDjdj");
    ASSERT_TRUE(RunGame(host).exhausted);
    EXPECT_EQ(LastMessage(), kSaved);
    EXPECT_EQ(Files(), std::vector<std::string>{"DJDJDJDJDJDJ"});
}

TEST_F(GameFlowTest, LoadNameOfTwelveIsTakenThirteenAsksAndAnyTypedLengthIsUsed) {
    MakePosition("ABCDEFGHIJKL", 0, 12, 1);
    MakePosition("ABCDEFGHIJKLM", 0, 13, 1);
    ScriptedHost host;
    host.Key(' ').Command("ucitaj ABCDEFGHIJKL");
    ASSERT_TRUE(RunGame(host).exhausted);
    EXPECT_EQ(moves, 12);

    ScriptedHost again;
    again.Key(' ').Command("ucitaj ABCDEFGHIJKLM").Command("ABCDEFGHIJKLM");
    ASSERT_TRUE(RunGame(again).exhausted);
    EXPECT_EQ(again.KeysLeft(), 0u);
    EXPECT_EQ(moves, 13);
    EXPECT_EQ(WindowTail(4), (std::vector<std::string>{
                                 "=>ucitaj ABCDEFGHIJKLM",
                                 kLoadQuestion,
                                 "=>ABCDEFGHIJKLM",
                                 kLoaded,
                             }));
}

TEST_F(GameFlowTest, CancellingSaveIsSilentAndKeepsUnsaved) {
    ScriptedHost host;
    host.Key(' ').Command("otvori prozor").Command("snimi o").Command("snimi").Command("o");
    host.Command("kraj").Key('n');  // still unsaved, so quitting asks
    GameResult result = RunGame(host);
    ASSERT_TRUE(result.halted);
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(host.KeysLeft(), 0u);
    EXPECT_TRUE(Files().empty());
    EXPECT_EQ(ConfirmationTones(host), 0);
}

TEST_F(GameFlowTest, CancellingLoadSaysSoAndLoadsNothing) {
    MakePosition("O", 0, 50, 1);  // a file of that name is still not loaded
    ScriptedHost host;
    host.Key(' ').Command("ucitaj o").Command("ucitaj").Command("o");
    ASSERT_TRUE(RunGame(host).exhausted);
    EXPECT_EQ(host.KeysLeft(), 0u);
    EXPECT_EQ(moves, 0);
    EXPECT_EQ(WindowTail(5), (std::vector<std::string>{
                                 kNotLoaded,
                                 "=>ucitaj",
                                 kLoadQuestion,
                                 "=>o",
                                 kNotLoaded,
                             }));
}

// KRAJ with the position unsaved: other keys do nothing, N quits, D saves
// (asking for a name) and quits whatever the save did.
struct QuitCase {
    const char* label;
    const char* answers;
    const char* typedName;  // at the save question, or nullptr
    const char* file;       // the file expected afterwards, or nullptr
};
void PrintTo(const QuitCase& c, std::ostream* os) { *os << c.label; }

const QuitCase kQuitCases[] = {
    {"other_keys_then_no", "x5 n", nullptr, nullptr},
    {"capital_no", "N", nullptr, nullptr},
    {"yes", "d", "QUIT1", "QUIT1"},
    {"other_key_then_capital_yes", "?D", "QUIT1", "QUIT1"},
    {"yes_then_cancel", "D", "o", nullptr},
};

class QuitQuestionTest : public SavesTest, public ::testing::WithParamInterface<QuitCase> {};

TEST_P(QuitQuestionTest, EndsTheGame) {
    const QuitCase& c = GetParam();
    ScriptedHost host;
    host.Key(' ').Command("otvori prozor").Command("kraj").Type(c.answers);
    if (c.typedName) host.Command(c.typedName);
    GameResult result = RunGame(host);
    ASSERT_TRUE(result.halted);
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(host.KeysLeft(), 0u);
    if (c.file) {
        EXPECT_EQ(Files(), std::vector<std::string>{c.file});
        EXPECT_EQ(ReadWholeFile(c.file), ExpectedFile(0, 1, 1));  // the window open, one move
        EXPECT_EQ(ReadWholeFile(c.file)[(Noun::Prozor - 1) * 10], 1);
    } else {
        EXPECT_TRUE(Files().empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Answers, QuitQuestionTest, ::testing::ValuesIn(kQuitCases),
                         [](const auto& test) { return std::string(test.param.label); });

TEST_F(GameFlowTest, QuitAfterSuccessfulSaveDoesNotAsk) {
    ScriptedHost host;
    host.Key(' ').Command("otvori prozor").Command("snimi S1").Command("kraj");
    GameResult result = RunGame(host);
    ASSERT_TRUE(result.halted);
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(Files(), std::vector<std::string>{"S1"});
}

// A save that fails keeps the position unsaved: the quit still asks.
TEST_F(GameFlowTest, QuitAfterFailedSaveStillAsks) {
    for (bool injected : {false, true}) {
        SCOPED_TRACE(injected ? "write fails" : "cannot create");
        fileCalls = savedCalls;
        if (injected) {
            fileCalls.write = [](int, const void*, size_t) -> ssize_t {
                errno = EIO;
                return -1;
            };
        }
        ScriptedHost host;
        host.Key(' ').Command("otvori prozor").Command(injected ? "snimi S1" : "snimi NODIR/X");
        host.Command("kraj").Key('n');
        GameResult result = RunGame(host);
        ASSERT_TRUE(result.halted);
        EXPECT_EQ(host.KeysLeft(), 0u);
        EXPECT_TRUE(Files().empty());
        EXPECT_EQ(ConfirmationTones(host), 0);
    }
}

// A save that fails at the question before quitting or loading stops them:
// its message stays in view, the game goes on with the position still
// unsaved and no move counted, and the player can answer again.
struct FailedSaveCase {
    const char* label;
    const char* command;  // KRAJ or UCITAJ L1
    const char* name;     // typed at the save question
    const char* message;
    const char* reason = nullptr;  // the line after the message, if one must follow
};
void PrintTo(const FailedSaveCase& c, std::ostream* os) { *os << c.label; }

const FailedSaveCase kFailedSaveCases[] = {
    {"quit_bad_name", "kraj", "NODIR/X", kBadName},
    {"quit_read_only_file", "kraj", "RO", kNotSaved, kReadOnlyFile},
    {"load_bad_name", "ucitaj L1", "NODIR/X", kBadName},
    {"load_read_only_file", "ucitaj L1", "RO", kNotSaved, kReadOnlyFile},
};

class FailedSaveAtQuestionTest : public SavesTest, public ::testing::WithParamInterface<FailedSaveCase> {};

TEST_P(FailedSaveAtQuestionTest, GoesBackToTheGame) {
    const FailedSaveCase& c = GetParam();
    WriteWholeFile("RO", Bytes(420, 0xAB));
    chmod("RO", 0444);
    MakePosition("L1", 0, 9, 1);
    ScriptedHost host;
    host.Key(' ').Command("otvori prozor").Command(c.command).Key('d').Command(c.name);
    GameResult result = RunGame(host);
    ASSERT_TRUE(result.exhausted) << "the game waits for the next command";
    if (c.reason != nullptr) {
        EXPECT_EQ(LineAfter(c.message), c.reason);
        EXPECT_EQ(LastMessage(), c.reason);
    } else {
        EXPECT_EQ(LastMessage(), c.message);
    }
    EXPECT_EQ(RowTextTrimmed(CurrentScreen(), 21), "=>");
    EXPECT_EQ(objectTable[Noun::Prozor].opened, 1) << "nothing was loaded";
    EXPECT_EQ(moves, 1);
    EXPECT_TRUE(unsaved);
    EXPECT_EQ(ReadWholeFile("RO"), Bytes(420, 0xAB));

    // Asked again, the player saves under another name and the quit or load goes ahead.
    ScriptedHost again;
    again.Key(' ').Command("otvori prozor").Command(c.command).Key('d').Command(c.name);
    again.Command(c.command).Key('d').Command("GOOD");
    result = RunGame(again);
    Bytes good = ReadWholeFile("GOOD");
    ASSERT_EQ(good.size(), 420u);
    EXPECT_EQ(good[(Noun::Prozor - 1) * 10], 1);  // saved with the window open
    EXPECT_EQ(good[8], 1);                        // after one move
    if (std::string(c.command) == "kraj") {
        EXPECT_TRUE(result.halted);
        EXPECT_EQ(result.exitCode, 0);
    } else {
        EXPECT_TRUE(result.exhausted);
        EXPECT_EQ(LastMessage(), kLoaded);
        EXPECT_EQ(moves, 9);
    }
    chmod("RO", 0644);
}

INSTANTIATE_TEST_SUITE_P(Answers, FailedSaveAtQuestionTest, ::testing::ValuesIn(kFailedSaveCases),
                         [](const auto& test) { return std::string(test.param.label); });

// UCITAJ with the position unsaved: other keys do nothing, N loads, D saves
// (asking for a name) and then loads.
struct LoadCase {
    const char* label;
    const char* command;
    const char* answers;
    const char* savedName;   // typed at the save question, or nullptr
    const char* loadedName;  // typed at the load question, or nullptr
    std::vector<std::string> files;
};
void PrintTo(const LoadCase& c, std::ostream* os) { *os << c.label; }

const LoadCase kLoadCases[] = {
    {"other_key_then_no", "ucitaj L1", "xn", nullptr, nullptr, {"L1"}},
    {"capital_no", "ucitaj L1", "N", nullptr, nullptr, {"L1"}},
    {"other_key_then_yes", "ucitaj L1", "7d", "S2", nullptr, {"L1", "S2"}},
    {"yes_without_name_asks_twice", "ucitaj", "D", "S2", "L1", {"L1", "S2"}},
    {"yes_then_cancel_still_loads", "ucitaj L1", "D", "o", nullptr, {"L1"}},
};

class LoadQuestionTest : public SavesTest, public ::testing::WithParamInterface<LoadCase> {};

TEST_P(LoadQuestionTest, LoadsAfterTheAnswer) {
    const LoadCase& c = GetParam();
    MakePosition("L1", 0, 9, 1);
    ScriptedHost host;
    host.Key(' ').Command("otvori prozor").Command(c.command).Type(c.answers);
    if (c.savedName) host.Command(c.savedName);
    if (c.loadedName) host.Command(c.loadedName);
    ASSERT_TRUE(RunGame(host).exhausted);
    EXPECT_EQ(host.KeysLeft(), 0u);

    EXPECT_EQ(LastMessage(), kLoaded);
    EXPECT_EQ(objectTable[Noun::Prozor].opened, 0);  // the loaded position has the window shut
    EXPECT_EQ(moves, 9);
    EXPECT_FALSE(unsaved);
    EXPECT_EQ(Files(), c.files);
    if (c.savedName && Files().size() == 2) {
        Bytes saved = ReadWholeFile("S2");
        ASSERT_EQ(saved.size(), 420u);
        EXPECT_EQ(saved[(Noun::Prozor - 1) * 10], 1);  // saved with the window open
        EXPECT_EQ(saved[8], 1);                        // after one move
    }
}

INSTANTIATE_TEST_SUITE_P(Answers, LoadQuestionTest, ::testing::ValuesIn(kLoadCases),
                         [](const auto& test) { return std::string(test.param.label); });

// Command-line arguments are taken left to right: "/bz" silences only the
// loads after it, the last load that works wins.
struct ArgsCase {
    const char* label;
    std::vector<std::string> args;
    int tones;
    bool melodies;
    std::int16_t moves;
};
void PrintTo(const ArgsCase& c, std::ostream* os) { *os << c.label; }

const ArgsCase kArgsCases[] = {
    {"load_before_switch_still_sounds", {"P1", "/bz", "P2"}, 1, false, 2},
    {"switch_first_silences", {"/bz", "P1"}, 0, false, 1},
    {"last_load_wins", {"P1", "P2"}, 2, true, 2},
    {"capital_switch_is_a_name", {"/BZ", "P1"}, 1, true, 1},
    {"missing_file_keeps_earlier_load", {"P1", "MISSING"}, 1, true, 1},
    {"short_file_keeps_earlier_load", {"P1", "SHORTF"}, 1, true, 1},
    {"twelve_characters_load_at_once", {"ABCDEFGHIJKL"}, 1, true, 12},
    {"lower_case_name_finds_the_upper_case_file", {"p1"}, 1, true, 1},
    {"name_as_typed_comes_first", {"Mixed"}, 1, true, 7},
    {"upper_cased_when_not_found_as_typed", {"mIxEd2"}, 1, true, 8},
};

class CommandLineTest : public SavesTest, public ::testing::WithParamInterface<ArgsCase> {};

TEST_P(CommandLineTest, LoadsInOrder) {
    MakePosition("P1", 0, 1, 1);
    MakePosition("P2", 0, 2, 1);
    MakePosition("ABCDEFGHIJKL", 0, 12, 1);
    MakePosition("Mixed", 0, 7, 1);
    MakePosition("MIXED", 0, 9, 1);
    MakePosition("MIXED2", 0, 8, 1);
    WriteWholeFile("SHORTF", Bytes(100, 1));
    ScriptedHost host;
    host.Key(' ');                                          // past the report of a load that failed
    ASSERT_TRUE(RunGame(host, GetParam().args).exhausted);  // at the title screen
    EXPECT_EQ(ConfirmationTones(host), GetParam().tones);
    EXPECT_EQ(soundOn, GetParam().melodies);
    EXPECT_EQ(moves, GetParam().moves);
}

INSTANTIATE_TEST_SUITE_P(Arguments, CommandLineTest, ::testing::ValuesIn(kArgsCases),
                         [](const auto& test) { return std::string(test.param.label); });

// A load from the command line that fails leaves its report on the screen
// until a key; then the title comes.
TEST_F(GameFlowTest, FailedCommandLineLoadWaitsForAKeyBeforeTheTitle) {
    WriteWholeFile("SHORTF", Bytes(100, 1));
    const struct {
        const char* name;
        const char* report;
    } cases[] = {{"MISSING", kNotFound}, {"shortf", kDamaged}, {"o", kNotLoaded}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedHost waiting;
        ASSERT_TRUE(RunGame(waiting, {c.name}).exhausted);
        EXPECT_EQ(MessageWindow(waiting.LastPresented()).back(), c.report);
        EXPECT_EQ(RowTextTrimmed(waiting.LastPresented(), 24), "") << "no title yet";

        ScriptedHost pressed;
        pressed.Key('x');
        ASSERT_TRUE(RunGame(pressed, {c.name}).exhausted);
        EXPECT_NE(RowTextTrimmed(pressed.LastPresented(), 24).find("pritisni taster"), std::string::npos)
            << "the title after the key";
        EXPECT_EQ(moves, 0);
    }
}

// An argument of 13 characters asks for a name before the title screen: the
// first keys answer the question, the next one ends the title.
TEST_F(GameFlowTest, LongArgumentAsksBeforeTheTitle) {
    MakePosition("ABCDEFGHIJKLM", 0, 13, 1);
    MakePosition("SHORT", 0, 5, 1);
    struct {
        const char* answer;
        std::int16_t moves;
        int tones;
    } const cases[] = {{"SHORT", 5, 1}, {"o", 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        ScriptedHost host;
        host.Command(c.answer).Key(' ');
        ASSERT_TRUE(RunGame(host, {"ABCDEFGHIJKLM"}).exhausted);
        EXPECT_EQ(host.KeysLeft(), 0u);
        EXPECT_EQ(moves, c.moves);
        EXPECT_EQ(ConfirmationTones(host), c.tones);
    }
}

}  // namespace
