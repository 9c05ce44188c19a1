// The main routine: start-up, the title screen, and turns for ever.
#include "shell/game.h"

#include <string>
#include <string_view>

#include "console/console.h"
#include "console/cp437.h"
#include "console/dos_colours.h"
#include "play/editor.h"
#include "console/letter_case.h"
#include "play/layout.h"
#include "console/letter_fold.h"
#include "console/utf8.h"
#include "saves/position_store.h"
#include "saves/load.h"
#include "shell/title.h"
#include "shell/turn.h"
#include "shell/verbs.h"
#include "world/game_state.h"
#include "world/objects.h"
#include "world/rooms.h"

namespace {
// Positions are saved under upper-case names (the game upper-cases every
// command line, as the original machine's file system ignored case), so a
// name given on the command line that is not found as typed is looked up
// upper-cased: `tarven moja1` loads MOJA1.
// The command line is UTF-8 and the game's names are code page 437, as the
// same name typed in the game would be (Serbian letters in their plain
// spelling); saves keep them on disk as UTF-8 again. A name with a
// character the code page lacks, or bytes that are not UTF-8, is kept as
// its bytes: the path of a file saved some other way.
Text ArgumentAsScreenText(std::string_view argument) {
    std::string shown;
    for (std::size_t i = 0; i < argument.size();) {
        Utf8Decoded decoded = DecodeUtf8(argument.substr(i));
        if (decoded.status != Utf8Status::Character) return Text(argument);
        i += decoded.length;
        if (decoded.ch < 0x80) {
            shown.push_back(static_cast<char>(decoded.ch));
        } else if (std::string_view folded = FoldSerbianLetter(decoded.ch); !folded.empty()) {
            shown += folded;
        } else if (int code = Cp437FromUnicode(decoded.ch); code >= 0x80) {
            shown.push_back(static_cast<char>(code));
        } else {
            return Text(argument);
        }
    }
    return Text(shown);
}

Text PositionNameFromArgument(std::string_view argument) {
    Text typed = ArgumentAsScreenText(argument);
    Text upper = UpperCase(typed);
    if (upper == typed) return typed;
    PositionBytes probe{};
    if (InstalledPositionStore().Read(typed.Str(), probe) != ReadOutcome::NotFound) return typed;
    if (InstalledPositionStore().Read(upper.Str(), probe) != ReadOutcome::NotFound) return upper;
    return typed;
}

// The host's keeper of the game in progress, if any.
GameKeeper keeper{};
}  // namespace

void SetGameKeeper(const GameKeeper& given) { keeper = given; }

void GameMain(int argc, const char* const* argv) {
    soundOn = true;
    room = Room::PlayersRoom;
    InitObjects();
    SeedRandom();
    moves = 0;
    score = 0;
    unsaved = false;
    lastKey = 0;

    bool loadFailed = false;
    for (int i = 1; i < argc; ++i) {
        std::string_view argument(argv[i]);
        if (argument == "/bz") {
            soundOn = false;
        } else if (!LoadPosition(PositionNameFromArgument(argument))) {
            loadFailed = true;
        }
    }
    // The title would wipe the message at once: it stays until a key.
    if (loadFailed && ReadKey() == 0) ReadKey();

    SetTextBackground(Colour::Black);
    ClearScreen();
    FillTitleLines();
    DrawTitleScreen();
    lastKey = ReadKey();
    // The edition's words are made for the command line once the title is
    // out: the title does not need them.
    SetCompletionWords(
        CompletionWords{VerbWords().Words(), VerbWords().Count(), NounWords().Words(), NounWords().Count()});

    SetTextBackground(Colour::Black);
    SetTextColor(Colour::Yellow);
    HighIntensity();
    ClearScreen();
    PositionBytes kept{};
    std::string continuedLine;
    const bool continuing = keeper.continued != nullptr && keeper.continued(kept, continuedLine);
    if (continuing) DecodePosition(kept);
    DescribeRoom(room);
    unsaved = false;
    if (continuing) {
        SetTextColor(Colour::Brown);
        LowIntensity();
        ShowMessage(continuedLine);
    }
    for (;;) {
        RunTurn();
        if (keeper.afterTurn != nullptr) keeper.afterTurn();
    }
}
