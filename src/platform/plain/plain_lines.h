// The line stream as plain lines of UTF-8 text on a stream: standard output
// in the plain-text mode, or the transcript file in either mode; and typed
// lines of UTF-8 as keys.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

#include <vector>

#include "console/host.h"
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

// The characters of a line of UTF-8; a broken sequence is skipped.
std::u32string DecodeUtf8(std::string_view line);

// A line typed on the keyboard (UTF-8) as the keys it types: its characters,
// without the control characters (TAB, Esc, CR...), which are no keys in a
// line. The console's key path folds and codes them as for every host.
std::vector<DeviceKey> TypedLineKeys(std::string_view line);
