// The stream of finished text lines the game says, beside the cells of the
// screen. Hosts that read text rather than cells (the plain-text host, the
// transcript, the browser's screen-reader region) subscribe here; none of
// them diffs screens. Text is in the screen's own code page (CP437 bytes);
// each sink converts it for its own output.
#pragma once

#include <string_view>

enum class LineKind {
    Said,    // a whole line the game says: message window, title words, chat, DOS output
    Status,  // the points and moves, as one line; told only when it changed
    Prompt,  // the game waits for input: the text before the cursor ("=> ", "C:\>")
    Typed,   // what the player entered at that prompt (a line, or the one key answered)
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

// Called by the console and the game where a line is finished. A Status
// line equal to the last one told is dropped.
void EmitLine(LineKind kind, std::string_view text);

// Called by InstallHost: a new game starts with no status told yet.
void ResetLineStream();
