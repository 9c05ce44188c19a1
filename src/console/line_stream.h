// The stream of finished text lines the game says, beside the cells of the
// screen. Hosts that read text rather than cells (the plain-text host, the
// transcript, the browser's screen-reader region) subscribe here; none of
// them diffs screens. Text is in the screen's own code page (CP437 bytes);
// each sink converts it for its own output.
#pragma once

#include <string_view>

enum class LineKind {
    Said,    // a whole line the game says: message window, title words, chat, DOS output
    Status,  // the status header changed: points and moves, as one line
    Prompt,  // the game waits for a line: the text before the cursor ("=> ", a question)
    Typed,   // the line the player entered at a prompt
};

class LineSink {
public:
    virtual ~LineSink() = default;
    // Called by EmitLine, in the order the game says things.
    virtual void OnLine(LineKind kind, std::string_view text) = 0;
};

// Called by hosts at start-up (and tests): sinks are told every later line.
void AddLineSink(LineSink* sink);
void RemoveLineSink(LineSink* sink);

// Called by the console and the game where a line is finished.
void EmitLine(LineKind kind, std::string_view text);
