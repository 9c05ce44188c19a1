// The edition's forms of a command, read from the catalogue's lists of
// words ("AGAIN|G"; "-" for none).
#include "shell/command_forms.h"

#include <string_view>

#include "lang/catalogue.h"
#include "shell/verbs.h"

namespace {

// Whether `word` is one of the list's words.
bool Listed(std::string_view list, std::string_view word) {
    while (!list.empty()) {
        const std::size_t bar = list.find('|');
        const std::string_view listed = list.substr(0, bar);
        if (listed != "-" && listed == word) return true;
        if (bar == std::string_view::npos) break;
        list.remove_prefix(bar + 1);
    }
    return false;
}

// TRANSLATORS: each of these is a list of words in capitals, as "AGAIN|G",
// or "-" when the edition has none. A word of them is a command of its own.
const char* AgainWords() { return TrIn("verb again", "-"); }  // repeats the last command
const char* WaitWords() { return TrIn("verb wait", "-"); }    // passes a move
const char* UndoWords() { return TrIn("verb undo", "-"); }    // takes back the last turn
// TRANSLATORS: words that, before a direction, mean only the direction ("GO|WALK").
const char* WalkWords() { return TrIn("verb go", "-"); }
// TRANSLATORS: the marks a command may end with, one character each, as ".|!|?".
const char* EndMarks() { return TrIn("command end", "-"); }

// An end mark goes with the blanks before it; a command that is only marks
// stays as typed.
void DropEndMarks(Text& command) {
    const std::string_view marks = EndMarks();
    std::string_view text = command.View();
    while (text.size() > 1 && Listed(marks, text.substr(text.size() - 1))) {
        text.remove_suffix(1);
        while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    }
    if (!text.empty()) command = Text(text);
}

// "TURN LAMP ON" as "TURN ON LAMP": a verb of the edition of two words whose
// second word ends the command takes the words between as its object.
void JoinVerbOfTwoWords(Text& command) {
    const std::string_view text = command.View();
    const EditionWords& verbs = VerbWords();
    for (int i = 1; i <= verbs.Count(); ++i) {
        const std::string_view verb = verbs.Words()[i].View();
        const std::size_t blank = verb.find(' ');
        if (blank == std::string_view::npos || verb.find(' ', blank + 1) != std::string_view::npos) continue;
        const std::string_view first = verb.substr(0, blank), last = verb.substr(blank + 1);
        if (text.size() < first.size() + last.size() + 3) continue;
        if (text.substr(0, first.size() + 1) != std::string(first) + ' ') continue;
        if (text.substr(text.size() - last.size() - 1) != ' ' + std::string(last)) continue;
        const std::string_view between = text.substr(first.size() + 1, text.size() - first.size() - last.size() - 2);
        command = Text(std::string(verb) + ' ' + std::string(between));
        return;
    }
}

// The walking word and what follows it, or false.
bool SplitWalk(const Text& command, std::string_view& rest) {
    const std::string_view text = command.View();
    const std::size_t blank = text.find(' ');
    if (!Listed(WalkWords(), text.substr(0, blank))) return false;
    rest = blank == std::string_view::npos ? std::string_view() : text.substr(blank + 1);
    return true;
}

}  // namespace

TurnWord ApplyCommandForms(Text& command) {
    DropEndMarks(command);
    const std::string_view text = command.View();
    if (Listed(AgainWords(), text)) return TurnWord::Again;
    if (Listed(WaitWords(), text)) return TurnWord::Wait;
    if (Listed(UndoWords(), text)) return TurnWord::Undo;
    std::string_view rest;
    if (SplitWalk(command, rest) && IsDirection(FindVerb(Text(rest)))) {
        command = Text(rest);
        return TurnWord::None;
    }
    JoinVerbOfTwoWords(command);
    return TurnWord::None;
}

bool AskedWhichWay(const Text& command) {
    std::string_view rest;
    return SplitWalk(command, rest) && !IsDirection(FindVerb(Text(rest)));
}
