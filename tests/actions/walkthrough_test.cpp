// Whole games through the real turn cycle: the 72-point way down to the
// server room, replies that come two in one command, and the hand-over to
// the finale when a node is examined.
#include <gtest/gtest.h>

#include <map>

#include "actions/actions.h"
#include "console/console.h"
#include "handler_cases.h"
#include "support/winning_game.h"
#include "world/game_state.h"

namespace {

// The state and the reply a command leads to, as they stand at the next read.
struct Outcome {
    int score;
    int moves;
    int room;
    std::vector<std::string> lines = {};  // the reply at the foot of the window; empty: not checked
};

struct Step {
    std::string command;
    Outcome after;
};

// What each of the won game's commands leads to, down to the server room.
const std::vector<Outcome> kWalkthroughOutcomes = {
    {7,
     1,
     1,
     {"Pomeras stolicu. Pomerio si je ali je nesto zapinjalo.",
      "Saginjes se i ispod stola nalazis motornu testeru!!!"}},
    {14, 2, 1, {"Uzeo si TESTERU."}},
    {14, 3, 1, {"Otvorio si gornju fioku. U njoj vidis neku mapu."}},
    {14, 4, 1, {"Otvorio si donju fioku. U njoj vidis baterijsku", "lampu i neko uputstvo."}},
    {17, 5, 1, {"Uzeo si PLAN."}},
    {20, 6, 1, {"Uzeo si LAMPU."}},
    {23, 7, 1, {"Uzeo si UPUTSTVO."}},
    {23,
     8,
     1,
     {"Otvorio si svog PC-a. Iznutra izgleda isto kao i ostali",
      "noname kompatibilci. Tu je osnovna ploca, procesor, BIOS,", "memorija, baterija za CMOS, cipovi, zice...itd."}},
    {35, 9, 1, {"Uzeo si BATERIJU."}},
    {35,
     10,
     1,
     {"Sa sobom nosis:", "MOTORNU TESTERU", "CMOS BATERIJU", "BATERIJSKU LAMPU", "UPUTSTVO ZA TESTERU", "PLAN"}},
    {45,
     11,
     1,
     {"To je bila dobra ideja! Lampica na testeri je malo", "zatreperila a zatim se ukljucila. Testera je spremna."}},
    {50, 12, 1, {"VRRRRRRRRRRRRRRRRRR", "Uz veliku buku, testera je proradila."}},
    {52, 13, 1, {"KLIK. Lampa je ukljucena."}},
    {52, 14, 14},
    {52, 15, 10},
    {52, 16, 6},
    {52, 17, 2},
    {52, 18, 23},
    {52, 19, 12},
    {57, 20, 4},
    {72,
     21,
     4,
     {"Preciznim i snaznim pokretima, resetke su", "pretesterisane, i sada mozes uci u prostoriju",
      "sa VELOR-ovim kompjuterima. Srecno."}},
    {72, 22, 3},
};

// The won game's commands with their outcomes, the node left unexamined.
std::vector<Step> Walkthrough() {
    std::vector<Step> steps;
    for (std::size_t i = 0; i < kWalkthroughOutcomes.size(); ++i)
        steps.push_back(Step{kWinningCommands[i], kWalkthroughOutcomes[i]});
    return steps;
}

// Plays the steps from the title screen on and checks the state after each
// one, as it stands when the next command is read.
GameResult PlaySteps(RecordingHost& host, const std::vector<Step>& steps) {
    host.Key(' ');
    for (const Step& s : steps) host.Command(s.command);
    GameResult result = RunGame(host);
    EXPECT_TRUE(result.exhausted);
    std::size_t read = 1;
    for (const Step& s : steps) {
        read += s.command.size() + 1;
        SCOPED_TRACE("after \"" + s.command + "\"");
        if (read >= host.reads.size()) {
            ADD_FAILURE() << "the game read no key after this command";
            break;
        }
        const RecordingHost::AtRead& at = host.reads[read];
        EXPECT_EQ(at.score, s.after.score);
        EXPECT_EQ(at.moves, s.after.moves);
        EXPECT_EQ(at.room, s.after.room);
        if (!s.after.lines.empty()) {
            EXPECT_EQ(WindowTail(at.screen, s.after.lines.size()), s.after.lines);
            // The echo of the command stands right above its reply.
            const std::string echo = WindowTail(at.screen, s.after.lines.size() + 1).front();
            EXPECT_EQ(echo.substr(0, 2), "=>") << echo;
        }
    }
    return result;
}

// The three glyph rows of the big digits, in code page 437.
std::vector<std::string> DigitGlyphs(int tens, int ones) {
    const std::map<int, std::vector<std::string>> font = {
        {2, {"\xDA\xC4\xBF", "\xDA\xC4\xD9", "\xC0\xC4\xD9"}},
        {7, {"\xDA\xC4\xBF", " \xDA\xD9", " \xC1 "}},
    };
    std::vector<std::string> rows;
    for (int r = 0; r < 3; ++r) rows.push_back(font.at(tens)[r] + font.at(ones)[r]);
    return rows;
}

std::vector<std::string> HeaderBox(const Screen& screen, int column) {
    std::vector<std::string> rows;
    for (int row = 5; row <= 7; ++row) rows.push_back(RowText(screen, row).substr(column - 1, 6));
    return rows;
}

TEST(Walkthrough, SeventyTwoPointsDownToTheServerRoom) {
    RecordingHost host;
    PlaySteps(host, Walkthrough());
    EXPECT_EQ(score, 72);
    EXPECT_EQ(moves, 22);
    EXPECT_EQ(room, 3);
    // The header of the turn in the server room.
    EXPECT_EQ(HeaderBox(CurrentScreen(), 21), DigitGlyphs(7, 2));
    EXPECT_EQ(HeaderBox(CurrentScreen(), 51), DigitGlyphs(2, 2));
}

TEST(Walkthrough, ReplyLinesInTheOrderOfTheTests) {
    RecordingHost host;
    PlaySteps(host, {
                        {"pomeri stolicu", 7, 1, 1},
                        {"otvori pc", 7, 2, 1},
                        {"uzmi bateriju", 19, 3, 1, {"Uzeo si BATERIJU."}},
                        {"zatvori pc", 19, 4, 1, {"SKLJOC. Zatvoren."}},
                        {"uzmi bateriju", 19, 5, 1, {"To vec imas...", "Do toga (za sada) ne mozes doci."}},
                        {"otvori pc", 19, 6, 1},
                        {"otvori pc", 19, 7, 1, {"Vec je otvoreno!"}},
                        {"uzmi testeru", 26, 8, 1, {"Uzeo si TESTERU."}},
                        {"ubaci bateriju", 36, 9, 1},
                        // The battery stays in the chainsaw: the score cannot pass 80 by it.
                        {"uzmi bateriju", 36, 10, 1, {"Baterija je vec u testeri."}},
                        {"inv", 36, 11, 1, {"Sa sobom nosis:", "MOTORNU TESTERU"}},
                        {"ukljuci testeru", 41, 12, 1},
                        {"iskljuci testeru", 36, 13, 1, {"Testera je sada iskljucena."}},
                        {"zatvori donju fioku", 36, 14, 1, {"Vec je zatvoreno!"}},
                        {"otvori gornju fioku", 36, 15, 1},
                        {"zatvori gornju fioku",
                         36,
                         16,
                         1,
                         {"Umph. Moraces malo da podmazes ove fioke, polomio si", "nokat zatvarujuci ovu."}},
                        {"uzmi plan", 36, 17, 1, {"Do toga (za sada) ne mozes doci."}},
                    });
}

// The screens presented after key read number `read` and before toMs.
std::vector<const Screen*> ShownAfterRead(const RecordingHost& host, std::size_t read, long long toMs) {
    std::vector<const Screen*> screens;
    for (std::size_t i = host.reads[read].framesBefore; i < host.frames.size(); ++i) {
        if (host.frames[i].atMs < toMs) screens.push_back(&host.frames[i].screen);
    }
    return screens;
}

// The figure as written on row 6: its characters, black on light grey.
void ExpectFigure(const Screen& screen, int column, const std::string& figure) {
    EXPECT_EQ(RowText(screen, 6).substr(column - 1, figure.size()), figure);
    for (int c = column; c < column + static_cast<int>(figure.size()); ++c) {
        EXPECT_EQ(Foreground(screen, c, 6), 0) << "column " << c;
        EXPECT_EQ(Background(screen, c, 6), 7) << "column " << c;
    }
}

TEST(FinaleHandOver, FiguresMelodyAndPauseBeforeTheFinale) {
    RecordingHost host;
    host.Key(' ');
    for (const std::string& command : kWinningCommands) host.Command(command);
    const std::size_t keys = KeyCount(kWinningCommands);
    const GameResult result = RunGame(host);
    ASSERT_TRUE(result.halted || result.exhausted);
    if (result.halted) { EXPECT_EQ(result.exitCode, 0); }
    ASSERT_GE(host.reads.size(), keys);
    const long long t = host.keyReadTimesMs[keys - 1];  // the Enter of the last command

    // 80 over the right logo and 23 over the left while the melody plays and
    // through the pause after it.
    const std::vector<const Screen*> screens = ShownAfterRead(host, keys - 1, t + 3940);
    ASSERT_FALSE(screens.empty());
    for (const Screen* s : screens) {
        ExpectFigure(*s, 66, "80");
        ExpectFigure(*s, 13, "23");
    }

    // The gain melody from the moment of the command, then 2000 ms of silence.
    std::vector<std::pair<unsigned, long long>> notes;
    long long at = t;
    for (const ToneSpan& span : host.Tones()) {
        if (span.startMs < t || span.startMs >= t + 3940) continue;
        EXPECT_EQ(span.startMs, at);
        notes.push_back({span.hz, span.lengthMs});
        at += span.lengthMs;
    }
    const std::vector<std::pair<unsigned, long long>> gain = {{262, 400}, {392, 160}, {349, 160}, {330, 160},
                                                              {349, 160}, {330, 400}, {349, 500}};
    EXPECT_EQ(notes, gain);
    bool paused = false;
    for (const RecordingHost::Sleep& s : host.sleeps) {
        if (s.fromMs == t + 1940 && s.toMs == t + 3940) paused = true;
    }
    EXPECT_TRUE(paused);

    // The turn's own bookkeeping never ran: the figures live only in the finale.
    EXPECT_EQ(score, 72);
    EXPECT_EQ(moves, 22);
}

TEST(FinaleHandOver, FigureColumns) {
    struct Case {
        const char* noun;
        std::int16_t score, moves;
        std::string finalScore, finalMoves;
        int movesColumn;
    };
    const std::vector<Case> cases = {
        {"MONITOR", 72, 99, "80", "100", 12},
        {"NOD", 40, 8, "48", "9", 13},
        {"TERMINAL", 72, 22, "80", "23", 13},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.noun);
        RecordingHost host;
        FreshWorld(host, "");
        room = 3;
        score = c.score;
        moves = c.moves;
        RunUntilHalt(host, [&] { DoExamine(c.noun); });
        ASSERT_FALSE(host.frames.empty());
        const Screen& first = host.frames.front().screen;
        ExpectFigure(first, 66, c.finalScore);
        ExpectFigure(first, c.movesColumn, c.finalMoves);
    }
}

}  // namespace
