// The chat replayed on the node's screen at the end of the game: the steps
// as records, played in order by RunFinale.
#pragma once

#include <cstddef>

enum class StepKind {
    Speaker,  // header in white, then the text in `colour` on the same row
    Notice,   // a line of the board's output with its own colour rules
    Typing,   // tfelumar typing a line
    Echo,     // the board repeating what tfelumar typed last
    Profile,  // the newcomer's profile row: name, town, membership line
    Beeps,    // the board's time-limit warning tones
    Logoff,   // "Kraj rada (Da/Ne)? D", then erased
};

struct ChatStep {
    StepKind kind;
    const char* header = "";  // Speaker, Echo: handle and mark; Profile: the name part
    const char* place = "";   // Profile: the town, yellow by the header rule
    int colour = 0;           // Speaker, Echo: colour of the text
    const char* text = "";    // Speaker, Notice, Typing, Profile
    unsigned pauseMs = 0;     // the pause of the step's last printer
};

extern const ChatStep chatScript[];
extern const std::size_t chatScriptLength;
