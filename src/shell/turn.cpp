// The turn cycle: header, command, dispatch, then the melodies, the move
// count, the unsaved mark and the description of a newly entered room.
#include "shell/turn.h"

#include "actions/actions.h"
#include "console/console.h"
#include "console/dos_colours.h"
#include "console/editor.h"
#include "console/layout.h"
#include "console/sound.h"
#include "saves/load.h"
#include "saves/save.h"
#include "shell/banner.h"
#include "shell/verbs.h"
#include "world/game_state.h"
#include "world/rooms.h"

namespace {
constexpr int kQuitVerb = 38;
const char* const kSaveQuestion = "Trenutna pozicija nije snimljena. Snimi (Da/Ne) ?";

// Asks the yes/no question of an unsaved position; true for yes.
bool AskToSave() {
    ShowMessage(kSaveQuestion);
    for (;;) {
        lastKey = ReadKey();
        if (lastKey == 'D' || lastKey == 'd') return true;
        if (lastKey == 'N' || lastKey == 'n') return false;
    }
}

// A save the player asked for that failed stops the quit or the load: its
// message stays in view, the game goes on, and the player may try another
// name or answer N. Cancelling the save (o) lets them go ahead.
bool SaveIfWanted(std::int16_t room, std::int16_t moves, std::int16_t score) {
    if (!unsaved || !AskToSave()) return true;
    return SavePosition(score, moves, room, Text()) != SaveResult::Failed;
}

// Returns only when the save before quitting failed.
void Quit(std::int16_t room, std::int16_t moves, std::int16_t score) {
    if (SaveIfWanted(room, moves, score)) QuitGame();
}

void Load(std::int16_t& room, std::int16_t& moves, std::int16_t& score, const Text& phrase) {
    if (SaveIfWanted(room, moves, score)) LoadPosition(score, moves, room, phrase);
}

void Dispatch(int verbNumber, const Text& verb, const Text& phrase, std::int16_t& room,
              std::int16_t& moves, std::int16_t& score) {
    switch (verbNumber) {
        case 1: case 2: case 3: case 4: case 37: case 44: case 45:
            DoExamine(phrase, room, score, moves);
            break;
        case 5: case 6: case 7:
            DoTake(phrase, room, score);
            break;
        case 8: case 9:
            DoDrop(phrase, room);
            break;
        case 10: case 11: case 36:
            DoOpen(phrase, room, score);
            break;
        case 12: case 13:
            DoClose(phrase, room);
            break;
        case 14: case 15:
            DoInsert(phrase, room, score);
            break;
        case 16: case 17:
            DoSwitchOn(phrase, room, score);
            break;
        case 18: case 19: case 20: case 21: case 22: case 46: case 47: case 48: case 49:
            DoSaw(phrase, room, score);
            break;
        case 23:
            DoSwitchOff(phrase, room, score);
            break;
        case 24: case 25: MoveNorth(room, score); break;
        case 26: case 27: MoveEast(room); break;
        case 28: case 29: MoveSouth(room, score); break;
        case 30: case 31: MoveWest(room); break;
        case 32: case 33: MoveUp(room); break;
        case 34: case 35: MoveDown(room); break;
        case kQuitVerb: Quit(room, moves, score); break;
        case 39: case 40: ShowInventory(); break;
        case 41: ShowHelp(); break;
        case 42: SavePosition(score, moves, room, phrase); break;
        case 43: Load(room, moves, score, phrase); break;
        default: {
            Text reply("Zao mi je. Ne razumem \"");
            reply.Append(verb.View());
            reply.Append("\".");
            ShowMessage(reply);
            break;
        }
    }
}
}  // namespace

void QuitGame() {
    NormalAttribute();
    ClearScreen();
    DrawQuitBanner();
    Halt(0);
}

void RunTurn(std::int16_t& room, std::int16_t& moves, std::int16_t& score) {
    SetTextColor(Colour::White);
    LowIntensity();
    SetTextBackground(Colour::Black);
    DrawStatusHeader();
    DrawScoreDigits(moves, score);

    Text command, verb, phrase;
    ReadCommand(command);
    SplitCommand(command, verb, phrase);
    int verbNumber = FindVerb(verb);

    LowIntensity();
    SetTextColor(Colour::Brown);
    LowIntensity();
    std::int16_t oldScore = score;
    std::int16_t oldRoom = room;
    Dispatch(verbNumber, verb, phrase, room, moves, score);

    if (score < oldScore) PlayLossMelody();
    if (score > oldScore) PlayGainMelody();
    // A quit that came back (its save failed) is no move, like the save itself.
    if (verbNumber <= 40 && verbNumber != kQuitVerb) moves = static_cast<std::int16_t>(moves + 1);
    if (verbNumber < 41 || verbNumber > 43) unsaved = true;
    if (room != oldRoom) {
        SetTextColor(Colour::Yellow);
        HighIntensity();
        DescribeRoom(room);
    }
}
