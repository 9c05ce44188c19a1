// The one-line command editor on row 21 and its two readers, the command
// splitter and the help text.
#pragma once

#include "console/bounded_string.h"

// The word lists of TAB completion, handed down by the shell at start-up.
struct CompletionWords {
    const Word* verbs = nullptr;  // entries 1..verbCount
    int verbCount = 0;
    const Word* nouns = nullptr;  // entries 1..nounCount
    int nounCount = 0;
};
void SetCompletionWords(const CompletionWords& words);

void EditLine(Text& line, int colour);
void ReadCommand(Text& command);
void ReadFileName(Text& name);
void SplitCommand(const Text& command, Text& verb, Text& phrase);
void ShowHelp();
