// libFuzzer target: the input is a position file. It is loaded with
// LoadPosition into a game in progress, and a few turns of play follow
// whatever room and flags it holds.
//  - exactly 420 bytes, every flag 0 or 1, a room on the map and 0 to 80
//    points (a position the game could have saved): every flag of records
//    1..42 equals its byte (the file orders them opened, carried, active,
//    revealed), score, room and moves are the little-endian words at bytes
//    4, 6 and 8, the load is confirmed and the position counts as saved;
//  - anything else: "Snimljena pozicija je ostecena." and nothing changes.
// Then the turns: the screen checks of turn_checks.h at every command line.
#include <cstddef>
#include <cstdint>
#include <fcntl.h>
#include <string>
#include <unistd.h>

#include "console/console.h"
#include "play/editor.h"
#include "fuzz_setup.h"
#include "saves/load.h"
#include "shell/turn.h"
#include "shell/verbs.h"
#include "soak/turn_checks.h"
#include "support/scripted_host.h"
#include "world/game_state.h"
#include "world/objects.h"
#include "world/rooms.h"

namespace {
constexpr std::size_t kFileSize = 420;
const char* const kFileName = "P";

// Played after the load: objects, every direction, and the node, which in
// room 3 leads into the finale (the last keys answer its prompts).
const char* const kCommands[] = {
    "ispitaj",
    "inv",
    "ispitaj testeru",
    "ispitaj lampu",
    "ispitaj lampicu",
    "uzmi bateriju",
    "ubaci bateriju",
    "ukljuci testeru",
    "upali lampu",
    "iskljuci lampu",
    "testerisi resetke",
    "otvori pc",
    "zatvori donju fioku",
    "pomeri stolicu",
    "uzmi testeru",
    "ukljuci pc",
    "s",
    "i",
    "j",
    "z",
    "g",
    "d",
    "s",
    "ispitaj node",
};

struct Flags {
    std::uint8_t opened, carried, active, revealed;
};

Flags FlagsOf(int record) {
    const ObjectRecord& o = objectTable[record];
    return {o.opened, o.carried, o.active, o.revealed};
}

[[noreturn]] void Broken(const std::string& why) {
    FuzzCheckFailed("load check failed: " + why + "\n" + DumpScreen(CurrentScreen()));
}

void WriteFile(const std::uint8_t* data, std::size_t size) {
    int fd = ::open(kFileName, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) Broken("cannot write the position file");
    std::size_t done = 0;
    while (done < size) {
        ssize_t n = ::write(fd, data + done, size - done);
        if (n <= 0) Broken("cannot write the position file");
        done += static_cast<std::size_t>(n);
    }
    ::close(fd);
}

std::int16_t LittleEndianWord(const std::uint8_t* data, std::size_t at) {
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(data[at] | (data[at + 1] << 8)));
}

// A game some way into the puzzle, so that a refused load can be seen to
// change nothing.
void SetUpGameInProgress() {
    InitObjects();
    SetCompletionWords(CompletionWords{verbTable.data(), kVerbCount, nounTable, kNounCount});
    SeedRandom();
    soundOn = true;
    room = 9;
    score = 17;
    moves = 6;
    unsaved = true;
    objectTable[Noun::Stolicu].opened = 1;
    objectTable[Noun::MotornuTesteru].revealed = 1;
    objectTable[Noun::MotornuTesteru].carried = 1;
    objectTable[Noun::DonjuFioku].opened = 1;
    objectTable[Noun::BaterijskuLampu].carried = 1;
}

// Whether the game could have saved these bytes, from the file's layout.
bool Savable(const std::uint8_t* data, std::size_t size) {
    if (size != kFileSize) return false;
    for (std::size_t at = 0; at < size; ++at)
        if (at % 10 < 4 && data[at] > 1) return false;
    const std::int16_t points = LittleEndianWord(data, 4);
    return RoomExists(LittleEndianWord(data, 6)) && points >= 0 && points <= 80;
}

bool HeardConfirmation(const ScriptedHost& host) {
    for (const ToneSpan& tone : host.Tones())
        if (tone.hz == 300 && tone.lengthMs == 60) return true;
    return false;
}

void CheckLoad(const ScriptedHost& host, const std::uint8_t* data, std::size_t size,
               const Flags (&before)[kNounCount + 1], std::int16_t scoreBefore, std::int16_t roomBefore,
               std::int16_t movesBefore) {
    const std::string shown = RowTextTrimmed(CurrentScreen(), 20);
    if (Savable(data, size)) {
        if (shown != "Pozicija uspesno ucitana.") Broken("no confirmation of the load: " + shown);
        for (int n = 1; n <= kNounCount; ++n) {
            const std::uint8_t* record = data + (n - 1) * 10;
            const Flags now = FlagsOf(n);
            if (now.opened != record[0] || now.carried != record[1] || now.active != record[2] ||
                now.revealed != record[3]) {
                Broken("flags of record " + std::to_string(n) + " differ from the file");
            }
        }
        if (score != LittleEndianWord(data, 4) || room != LittleEndianWord(data, 6) ||
            moves != LittleEndianWord(data, 8))
            Broken("counters differ from the file");
        if (unsaved) Broken("a loaded position still counts as unsaved");
        if (!HeardConfirmation(host)) Broken("no confirmation tone");
    } else {
        if (shown != "Snimljena pozicija je ostecena.")
            Broken("a file the game could not have written was not refused: " + shown);
        for (int n = 1; n <= kNounCount; ++n) {
            const Flags now = FlagsOf(n);
            if (now.opened != before[n].opened || now.carried != before[n].carried || now.active != before[n].active ||
                now.revealed != before[n].revealed) {
                Broken("a refused load changed record " + std::to_string(n));
            }
        }
        if (score != scoreBefore || room != roomBefore || moves != movesBefore)
            Broken("a refused load changed the counters");
        if (!unsaved) Broken("a refused load marked the position saved");
        if (!host.Tones().empty()) Broken("a refused load sounded a tone");
    }
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    SetUpFuzzing(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Sandbox& sandbox = FuzzSandbox();
    sandbox.Enter();
    WriteFile(data, size);

    CheckOptions options;
    options.state = false;  // the file may hold any flags and counters
    CheckedHost host(options);
    for (const char* command : kCommands) host.Command(command);
    host.Key(' ').Command("dir").Command("tarven").Command("x");

    InstallHost(&host);
    SetUpGameInProgress();
    Flags before[kNounCount + 1];
    for (int n = 1; n <= kNounCount; ++n) before[n] = FlagsOf(n);
    const std::int16_t scoreBefore = score, roomBefore = room, movesBefore = moves;

    try {
        LoadPosition(Text(kFileName));
        CheckLoad(host, data, size, before, scoreBefore, roomBefore, movesBefore);
        for (;;) RunTurn();
    } catch (const HaltSignal& halt) {
        if (halt.code != 0) Broken("the game halted with exit code " + std::to_string(halt.code));
    } catch (const ScriptExhausted&) {
        // the commands are played
    } catch (const InvariantBroken&) { FuzzCheckFailed("broken screen after a load: " + host.failure()); }
    ::unlink(kFileName);
    sandbox.Leave();
    if (sandbox.Touched()) sandbox.Clear();
    return 0;
}
