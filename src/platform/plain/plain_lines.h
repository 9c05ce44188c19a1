// The line stream as plain lines of UTF-8 text on a stream: standard output
// in the plain-text mode, or the transcript file in either mode.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

#include "console/line_stream.h"

class PlainLineWriter : public LineSink {
public:
    // echoTyped: write what the player typed after its prompt (off only when
    // the terminal has echoed it on this very screen already).
    PlainLineWriter(std::FILE* out, bool echoTyped);
    ~PlainLineWriter() override;  // ends a prompt line left open, then closes a file it owns

    void OnLine(LineKind kind, std::string_view text) override;

    // Ends the line of a prompt that got no answer (end of input).
    void EndOpenPrompt();

    // The writer closes the stream when it is destroyed.
    void OwnStream() { owned = true; }

private:
    std::FILE* out;
    bool echoTyped;
    bool promptOpen = false;
    bool owned = false;
};

// Screen text (code page 437 bytes) as UTF-8.
std::string Cp437TextToUtf8(std::string_view text);

// A line typed on the keyboard (UTF-8) as screen text: characters without a
// code page 437 form and control characters (TAB, Esc, CR...) are dropped.
std::string TypedLineToCp437(std::string_view line);
