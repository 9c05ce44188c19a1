// The chainsaw puzzle and the switches: inserting the battery, switching the
// chainsaw, the flashlight and the PC, and sawing the bars.
#include <gtest/gtest.h>

#include "actions/actions.h"
#include "handler_cases.h"
#include "world/game_state.h"

namespace {

// Checks inserting, switching and sawing by phrase, room and flags, down to the reply, the score
// and the flags left behind. Most tests are tables for RunCases, where a row without points or
// changes expects both to stay as they were. The boot test has its own loop, since it also checks
// when the pauses fall. The puzzle runs through the flags: inserting turns 12c into 12a and sets
// 32a, switching on sets 10a, and sawing then sets 36o.
const std::vector<std::string> kInserted = {"To je bila dobra ideja! Lampica na testeri je malo",
                                            "zatreperila a zatim se ukljucila. Testera je spremna."};
// The reply to a battery phrase when the chainsaw and the battery are not both carried, which
// includes a battery that is already inserted.
const char* const kMissing = "Tu nesto fali, zar ne?";
// The reply when the phrase does not start with a full name of the battery, whatever is carried.
const char* const kNowhere = "To ne mozes ubaciti nigde.";
// Expected for a carried chainsaw that is off, and also for one marked as running while its
// battery is absent.
const char* const kSwitchSawOn = "A da probas prvo da ukljucis testeru?";

// The rooms vary because inserting works anywhere. In the first row the flags go from "10c 12c" to
// "10c 12a 32a" and the score from 30 to 40: the battery stops being carried and becomes active
// instead. The start of the phrase decides, so "BATERIJU U TESTERU" works while "CMOS" and
// "BATERIJ" are too short to match.
TEST(Insert, TheBatteryGoesIntoTheChainsaw) {
    RunCases(Handler::Insert, {
                                  {"BATERIJU", 1, "10c 12c", kInserted, 10, "32a -12c 12a"},
                                  {"CMOS BATERIJU", 9, "10c 12c", kInserted, 10, "32a -12c 12a"},
                                  // A phrase that is no noun but starts with the battery's name.
                                  {"BATERIJU U TESTERU", 4, "10c 12c", kInserted, 10, "32a -12c 12a"},
                                  {"CMOS BATERIJU U MOTORNU TESTERU", 2, "10c 12c", kInserted, 10, "32a -12c 12a"},
                                  {"BATERIJU", 1, "10c 12a 32a", {kMissing}},
                                  {"BATERIJU", 1, "12c", {kMissing}},
                                  {"BATERIJU U TESTERU", 1, "10c", {kMissing}},
                                  {"CMOS", 1, "10c 12c", {kNowhere}},
                                  {"TESTERU U BATERIJU", 1, "10c 12c", {kNowhere}},
                                  {"BATERIJ", 1, "10c 12c", {kNowhere}},
                                  {"TESTERU", 1, "10c 12c", {kNowhere}},
                                  {"LAMPU", 1, "15c", {kNowhere}},
                                  {"", 1, "10c 12c", {kNowhere}},
                              });
}

// Carrying both parts is not enough: with "10c 12c" the battery is still loose and the reply
// points to the instructions. With 12a and 32a set, the chainsaw starts, sets 10a and raises the
// score from 30 to 35. The flashlight needs only to be carried and gives 2 points. Switching on
// something that already runs gives no points again.
TEST(SwitchOn, TheChainsawAndTheFlashlight) {
    RunCases(
        Handler::SwitchOn,
        {
            {"TESTERU", 2, "10c 32a 12a", {"VRRRRRRRRRRRRRRRRRR", "Uz veliku buku, testera je proradila."}, 5, "10a"},
            {"MOTORNU TESTERU", 1, "10c 32a 12a 10a", {"Vec je ukljucena!"}},
            {"TESTERU", 1, "10c 12c", {"Procitaj uputstvo."}},
            {"TESTERU", 1, "10r", {"Pa, ti to nemas."}},
            // A running chainsaw that is not carried: both of the first checks answer.
            {"TESTERU", 1, "10a", {"Vec je ukljucena!", "Pa, ti to nemas."}},
            {"LAMPU", 11, "15c", {"KLIK. Lampa je ukljucena."}, 2, "15a"},
            {"BATERIJSKU LAMPU", 1, "15c 15a", {"Vec je ukljucena."}},
            {"LAMPU", 1, "9o", {"Nemas je."}},
        });
}

// These replies depend on the word and the room, and no row changes the score or a flag. The modem
// shows the room test: room 1 asks for the computer first, room 2 denies that it is there. Words
// without a switch, and the empty phrase, get the general refusal.
TEST(SwitchOn, FixedThingsAndRefusals) {
    RunCases(Handler::SwitchOn, {
                                    {"MODEM", 1, "", {"Prvo ukljuci kompjuter."}},
                                    {"MODEM", 2, "", {"Ovde? Jok."}},
                                    {"KOMPJUTER", 14, "", {"Ovde? Jok."}},
                                    {"NODE", 3, "", {"Oni su uvek ukljuceni."}},
                                    {"MONITOR", 1, "", {"Ovde? Jok."}},
                                    {"PROZOR", 1, "", {"To se ne moze ukljuciti."}},
                                    {"LAMPICU", 1, "10c", {"To se ne moze ukljuciti."}},
                                    {"", 1, "", {"To se ne moze ukljuciti."}},
                                });
}

// The PC's lines come with their pauses: each pause shows the screen first,
// so the newest line at each presented screen tells where the pause fell.
TEST(SwitchOn, TheComputerBootsOnlyWithItsBattery) {
    // Pauses fall after the first, third and fourth of these lines, so the second and third appear
    // together and the last two follow the final pause.
    const std::vector<std::string> boot = {"tak,tak,tak,tak,tak,tak,tak,tak. Trrrrrr. BIP!",
                                           "DOS 5.0   4DOS 4.01",
                                           "C:\\>velor",
                                           "trrrr,trr,trrrrrr,trrrrrr,trrrrrrr,trrrrrrr,trrrrrrr",
                                           "bibibibibibibibibi",
                                           "Zauzeto. Nikad neces dobiti VELOR u ovo vreme."};
    // Differs from a good boot already in its first line, which ends in two beeps; the single
    // pause comes before the failure message.
    const std::vector<std::string> cmosFailure = {"tak,tak,tak,tak,tak,tak,tak,tak. Trrrrrr. BIP-BIP!",
                                                  "CMOS Failure. Batery low."};
    // One boot attempt in room 1, with the expected text and timing side by side.
    struct Case {
        const char* phrase;
        const char* flags;
        std::vector<std::string> lines;
        std::vector<std::pair<long long, std::string>> pauses;  // start, newest line
        // The clock at the end, which also fixes the length of the last pause: starts at 0, 1000
        // and 1500 with an end at 1600 mean pauses of 1000, 500 and 100 ms.
        long long totalMs;
    };
    // The first row has neither 12c nor 12a, so the battery is still in the PC and it boots, even
    // with the case open.
    const std::vector<Case> cases = {
        {"PC", "1o", boot, {{0, boot[0]}, {1000, boot[2]}, {1500, boot[3]}}, 1600},
        {"KOMPJUTER", "12c 1o", cmosFailure, {{0, cmosFailure[0]}}, 1000},
        // The battery sitting in the chainsaw is as missing from the PC as a carried one.
        {"AT", "10c 12a 32a", cmosFailure, {{0, cmosFailure[0]}}, 1000},
    };
    // RunCases is no help here because it keeps its host to itself, while this loop needs the
    // recorded sleeps and frames.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flags);
        RecordingHost host;
        FreshWorld(host, c.flags);
        // Taken after the case's flags are set, so the comparison at the end shows that booting
        // changes none of them.
        const std::string flags = SetFlags();
        room = 1;
        score = 30;
        DoSwitchOn(c.phrase);
        EXPECT_EQ(WindowLines(), c.lines);
        // Rebuilds the expected pairs from the recording: for each sleep, its start and the text
        // that was on the bottom row of the message window at that moment.
        std::vector<std::pair<long long, std::string>> pauses;
        for (const RecordingHost::Sleep& s : host.sleeps) {
            // The screen in view when the pause began.
            std::string newest;
            // The last frame not later than the sleep wins, which relies on the frames being in
            // time order. The test must include equality: the pause at 1000 ms follows a screen
            // presented at 1000 ms, and a strict comparison would pick the older one.
            for (const Frame& shown : host.frames) {
                if (shown.atMs <= s.fromMs) newest = RowTextTrimmed(shown.screen, 20);
            }
            pauses.push_back({s.fromMs, newest});
        }
        EXPECT_EQ(pauses, c.pauses);
        EXPECT_EQ(host.NowMs(), c.totalMs);
        EXPECT_EQ(score, 30);
        EXPECT_EQ(SetFlags(), flags);
    }
}

// Switching off takes back what switching on gave: the flashlight brings 30 down to 28, the
// chainsaw brings it down to 25. Only the active flag is cleared, so 12a and 32a stay and the
// chainsaw can be started again without a new battery. For words with no case of their own, such
// as PROZOR, the reply depends on whether the flashlight is carried.
TEST(SwitchOff, GivesThePointsBack) {
    RunCases(Handler::SwitchOff, {
                                     {"LAMPU", 2, "15c 15a", {"Lampa je sada iskljucena."}, -2, "-15a"},
                                     {"BATERIJSKU LAMPU", 2, "15c", {"Nije ni ukljucena."}},
                                     {"LAMPU", 1, "", {"Nemas baterijsku lampu."}},
                                     {"TESTERU", 4, "10c 10a 12a 32a", {"Testera je sada iskljucena."}, -5, "-10a"},
                                     {"MOTORNU TESTERU", 4, "10c 12a 32a", {"Nije ni ukljucena."}},
                                     {"TESTERU", 1, "10r", {"Nemas testeru."}},
                                     {"MODEM", 1, "", {"Iskljucen je."}},
                                     {"PC", 1, "1o", {"Iskljucen je."}},
                                     {"MODEM", 2, "", {"Ovde? Jok."}},
                                     {"KOMPJUTER", 3, "", {"Ovde? Jok."}},
                                     {"PROZOR", 1, "15c", {"Nije ukljucena."}},
                                     {"PROZOR", 1, "", {"Nemas je. Potrazi okolo."}},
                                     {"NODE", 3, "", {"Nemas je. Potrazi okolo."}},
                                     {"", 1, "15c 15a", {"Nije ukljucena."}},
                                 });
}

// Success needs room 4, uncut bars, the chainsaw carried and running, and its battery inserted. It
// sets 36o and raises the score from 30 to 45. A second attempt finds 36o set and gives nothing,
// even without the chainsaw.
TEST(Saw, OnlyTheBarsWithTheRunningChainsaw) {
    const std::vector<std::string> sawn = {"Preciznim i snaznim pokretima, resetke su",
                                           "pretesterisane, i sada mozes uci u prostoriju",
                                           "sa VELOR-ovim kompjuterima. Srecno."};
    // Both forms of the word for the bars are accepted here; other words get the general refusal
    // even with everything ready.
    RunCases(Handler::Saw, {
                               {"RESETKE", 4, "10c 10a 12a 32a", sawn, 15, "36o"},
                               {"RESETKU", 4, "10c 10a 12a 32a", sawn, 15, "36o"},
                               {"RESETKE", 4, "10c 10a 12a 32a 36o", {"Vec si ih pretesterisao!"}},
                               // The room is tested first, then the bars, then the chainsaw.
                               {"RESETKE", 3, "10c 10a 12a 32a 36o", {"Ovde? Jok."}},
                               {"RESETKU", 12, "10c 10a 12a 32a", {"Ovde? Jok."}},
                               {"RESETKE", 4, "36o", {"Vec si ih pretesterisao!"}},
                               {"RESETKE", 4, "10a 12a", {"Golim rukama? Dobar stos."}},
                               {"RESETKE", 4, "10c", {kSwitchSawOn}},
                               {"RESETKE", 4, "10c 10a", {kSwitchSawOn}},  // running without its battery
                               {"RESETKE", 4, "10c 12a 32a", {kSwitchSawOn}},
                               {"ZICE", 4, "10c 10a 12a 32a", {"Nesto zapinje. Bolje odustani."}},
                               {"", 4, "10c 10a 12a 32a", {"Nesto zapinje. Bolje odustani."}},
                           });
}

}  // namespace
