// The turn cycle: header, command, dispatch, then the melodies, the move
// count, the unsaved mark and the description of a newly entered room.
#include "shell/turn.h"

#include "console/console.h"
#include "console/dos_colours.h"
#include "play/editor.h"
#include "play/layout.h"
#include "console/line_stream.h"
#include "play/sound.h"
#include "saves/load.h"
#include "saves/position_bytes.h"
#include "saves/save.h"
#include "shell/banner.h"
#include "shell/command_forms.h"
#include "shell/verbs.h"
#include "world/game_state.h"
#include "world/rooms.h"
#include "console/letter_case.h"
#include "lang/catalogue.h"

namespace {

// Asks the yes/no question of an unsaved position; true for yes.
bool AskToSave() {
    ShowMessage(Tr("Trenutna pozicija nije snimljena. Snimi (Da/Ne) ?"));
    // The initials of the answers, as the question shows them.
    const char yes = TrIn("answer", "D")[0], no = TrIn("answer", "N")[0];
    for (;;) {
        EmitLine(LineKind::Prompt, "=> ");
        lastKey = ReadKey();
        // The key as typed; a control key or an extended key shows as nothing.
        const char answer[1] = {lastKey};
        EmitLine(LineKind::Typed, std::string_view(answer, static_cast<unsigned char>(lastKey) < 32 ? 0 : 1));
        if (UpperCase(lastKey) == yes) return true;
        if (UpperCase(lastKey) == no) return false;
    }
}

// A save the player asked for that failed stops the quit or the load: its
// message stays in view, the game goes on, and the player may try another
// name or answer N. Cancelling the save (o) lets them go ahead.
bool OfferToSave() {
    if (!unsaved || !AskToSave()) return true;
    return SavePosition(Text()) != SaveResult::Failed;
}

// Set when this turn's quit came back because its save failed.
bool quitTurnedBack = false;

// Takes the words that name nothing (an edition's articles: "TAKE THE
// LAMP") off the front of an object phrase. The game's own language has none.
void DropArticles(Text& phrase) {
    // TRANSLATORS: the words an object phrase may begin with that name
    // nothing, in capitals, as "THE|A|AN"; "-" for none.
    const std::string_view articles = TrIn("articles", "-");
    for (bool dropped = true; dropped;) {
        dropped = false;
        for (std::size_t start = 0; start < articles.size();) {
            std::size_t bar = articles.find('|', start);
            if (bar == std::string_view::npos) bar = articles.size();
            const std::string_view article = articles.substr(start, bar - start);
            const std::string_view text = phrase.View();
            if (article != "-" && !article.empty() && text.size() > article.size() + 1 &&
                text.substr(0, article.size()) == article && text[article.size()] == ' ') {
                phrase = Text(text.substr(article.size() + 1));
                dropped = true;
            }
            start = bar + 1;
        }
    }
}

void SayNotUnderstood(const Text& word) { ShowMessage(Fill(Tr("Zao mi je. Ne razumem \"%s\"."), {word.View()})); }

void DescribeIfMoved(std::int16_t oldRoom) {
    if (room == oldRoom) return;
    SetTextColor(Colour::Yellow);
    HighIntensity();
    DescribeRoom(room);
}

// The turn's own words of an edition (AGAIN, WAIT, UNDO). The position
// before the last turn that may have changed it is kept whole, so that UNDO
// gives it back byte for byte; UNDO once, and never across a save or a load.
enum class UndoState { Nothing, Kept, Undone, Stored };
UndoState undoState = UndoState::Nothing;
PositionBytes beforeLastTurn{};
Text lastTurnCommand;  // the command of the turn kept
Text lastCommand;      // the last command, for AGAIN

void KeepPositionBefore(const Text& command) {
    beforeLastTurn = EncodePosition();
    lastTurnCommand = command;
    undoState = UndoState::Kept;
}

void Undo() {
    switch (undoState) {
    case UndoState::Kept:
        DecodePosition(beforeLastTurn);
        unsaved = true;
        undoState = UndoState::Undone;
        ShowMessage(Fill(Tr("Poslednji potez je vracen (%s)."), {lastTurnCommand.View()}));
        return;
    case UndoState::Undone:
        ShowMessage(Tr("Vraca se samo jedan potez."));
        return;
    case UndoState::Stored:
        ShowMessage(Tr("Snimanje i ucitavanje ne mogu da se vrate."));
        return;
    case UndoState::Nothing:
        ShowMessage(Tr("Nema poteza koji bi se vratio."));
        return;
    }
}
}  // namespace

void QuitGame() {
    NormalAttribute();
    ClearScreen();
    DrawQuitBanner();
    Halt(0);
}

// Returns only when the save before quitting failed.
void QuitAfterAsking(const Text&) {
    if (OfferToSave()) QuitGame();
    quitTurnedBack = true;
}

void LoadAfterAsking(const Text& name) {
    if (OfferToSave()) LoadPosition(name);
}

void RunTurn() {
    SetTextColor(Colour::White);
    LowIntensity();
    SetTextBackground(Colour::Black);
    DrawStatusHeader();
    DrawScoreDigits(Points(score), Moves(moves));

    quitTurnedBack = false;
    Text command, word, phrase;
    ReadCommand(command);
    TurnWord turnWord = ApplyCommandForms(command);
    if (turnWord == TurnWord::Again) {
        if (lastCommand.Empty()) {
            ShowMessage(Tr("Nema komande koja bi se ponovila."));
            return;
        }
        command = lastCommand;
        turnWord = ApplyCommandForms(command);
    }
    const std::int16_t oldScore = score;
    const std::int16_t oldRoom = room;
    if (turnWord == TurnWord::Undo) {
        // No move and no melody: the books are those of the position given back.
        LowIntensity();
        SetTextColor(Colour::Brown);
        Undo();
        DescribeIfMoved(oldRoom);
        return;
    }
    lastCommand = command;
    if (turnWord == TurnWord::Wait) {
        KeepPositionBefore(command);
        LowIntensity();
        SetTextColor(Colour::Brown);
        ShowMessage(Tr("Vreme prolazi."));
        moves = static_cast<std::int16_t>(moves + 1);
        unsaved = true;
        return;
    }
    if (AskedWhichWay(command)) {
        LowIntensity();
        SetTextColor(Colour::Brown);
        ShowMessage(Tr("Kuda? Sever, jug, istok, zapad, gore ili dole."));
        return;
    }
    SplitCommand(command, word, phrase);
    TakeVerbOfSeveralWords(command, word, phrase);
    const int verbNumber = FindVerb(word);
    const Verb& verb = verbEntries[verbNumber];
    // A position's name (save, load) is taken as it stands.
    if (verb.marksUnsaved) DropArticles(phrase);
    if (verb.marksUnsaved) KeepPositionBefore(command);

    LowIntensity();
    SetTextColor(Colour::Brown);
    LowIntensity();
    if (verb.handler != nullptr) {
        verb.handler(phrase);
    } else {
        SayNotUnderstood(word);
    }
    if (SavesOrLoads(verbNumber)) undoState = UndoState::Stored;

    if (score < oldScore) PlayLossMelody();
    if (score > oldScore) PlayGainMelody();
    // A quit that came back (its save failed) is no move, like the save itself.
    if (verb.countsMove && !quitTurnedBack) moves = static_cast<std::int16_t>(moves + 1);
    if (verb.marksUnsaved) unsaved = true;
    DescribeIfMoved(oldRoom);
}
