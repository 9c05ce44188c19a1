// TAB completion: the last matching table entry wins.
#include "play/completion.h"

#include "play/editor.h"
#include "console/letter_case.h"

namespace {
CompletionWords words;

bool StartsWith(const Word& entry, const Text& partial) {
    if (entry.Length() < partial.Length()) return false;
    return entry.View().substr(0, partial.Length()) == partial.View();
}

// The number of the last entry (1..count) that begins with partial, or 0.
int LastMatch(const Word* table, int count, const Text& partial) {
    int found = 0;
    for (int i = 1; i <= count; ++i)
        if (StartsWith(table[i], partial)) found = i;
    return found;
}

}  // namespace

void SetCompletionWords(const CompletionWords& newWords) { words = newWords; }

namespace {
// The completed line, or false when no table entry begins with its last word.
bool Completed(Text& line) {
    std::string_view text = line.View();
    std::size_t blank = text.rfind(' ');
    if (blank != std::string_view::npos) {
        Text partial = UpperCase(Text(text.substr(blank + 1)));
        int noun = LastMatch(words.nouns, words.nounCount, partial);
        if (noun == 0) return false;
        Text completed(text.substr(0, blank + 1));
        completed.Append(words.nouns[noun].View());
        line = completed;
    } else {
        Text partial = UpperCase(Text(text));
        int verb = LastMatch(words.verbs, words.verbCount, partial);
        if (verb == 0) return false;
        Text completed(words.verbs[verb].View());
        completed.Append(' ');
        line = completed;
    }
    return true;
}
}  // namespace

TabOutcome CompleteCommandLine(const Text& line) {
    TabOutcome outcome;
    outcome.line = line;
    if (line.Length() < 2) {
        outcome.beeps = true;
        return outcome;
    }
    outcome.beeps = !Completed(outcome.line);
    outcome.line = LowerCase(outcome.line);
    return outcome;
}
