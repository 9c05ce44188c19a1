// The program's own options (those that start with "--"), taken off the
// command line before the game sees the rest: /bz and position names stay
// the game's, handled left to right.
#pragma once

#include <string>
#include <vector>

struct Options {
    bool plain = false;                      // --plain: lines of text instead of the full screen
    bool fast = false;                       // --fast: no pauses, no melodies
    std::string transcript;                  // --transcript FILE: append the plain lines to FILE
    std::string language;                    // --lang CODE: the edition of the game's texts ("" the game's own)
    std::string record;                      // --record FILE: write the session's keys with their times to FILE
    std::string replay;                      // --replay FILE: play the session recorded in FILE
    std::vector<const char*> gameArguments;  // argv[0], then what the game handles
};

// Parses argv into options. Returns -1 when the game should start; else the
// exit code of an option that ends the program at once (--help, --version:
// 0, written to stdout; a mistake: 2, written to stderr with a hint). "-h"
// is --help too; a position named "-h" is loaded after "--".
int ParseOptions(int argc, char** argv, Options& options);

// The text --version prints.
std::string VersionText();

// The text --help prints.
std::string UsageText(const char* program);
