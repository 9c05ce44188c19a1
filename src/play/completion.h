// TAB completion of the last word of the command line from the verb and
// noun tables.
#pragma once

#include "console/bounded_string.h"

// What TAB does to the command line, without the screen: the line as the
// editor shows it afterwards (completed, or as it was, in lower case), and
// whether the editor beeps (nothing matched, or fewer than two characters,
// which leave the line as it was). The browser's text view asks this for
// its own input line.
struct TabOutcome {
    Text line;
    bool beeps = false;
};
TabOutcome CompleteCommandLine(const Text& line);

// The beep of a TAB that completes nothing.
constexpr unsigned kRefusalHz = 1000, kRefusalMs = 300;
