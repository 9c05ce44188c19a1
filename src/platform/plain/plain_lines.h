// The line stream as plain lines of UTF-8 text on a stream: standard output
// in the plain-text mode, or the transcript file in either mode.
#pragma once

#include <cstdio>
#include <functional>
#include <string>
#include <string_view>

#include "console/line_stream.h"

class PlainLineWriter : public LineSink {
public:
    // echoTyped: write what the player typed after its prompt (off only when
    // the terminal has echoed it on this very screen already).
    PlainLineWriter(std::FILE* out, bool echoTyped);

    // A side channel on a file descriptor of its own (the transcript): a
    // write that fails, or a reader that goes away, never ends the game
    // (SIGPIPE is held back for the write); the writer then calls
    // `failed` once with the error, closes the descriptor and writes no
    // more. The descriptor is the writer's.
    PlainLineWriter(int fd, bool echoTyped, std::function<void(int error)> failed);
    ~PlainLineWriter() override;  // ends a prompt line left open, then closes a file it owns

    void OnLine(LineKind kind, std::string_view text) override;

    // Ends the line of a prompt that got no answer (end of input).
    void EndOpenPrompt();

    // The writer closes the stream when it is destroyed.
    void OwnStream() { owned = true; }

private:
    void Put(std::string_view bytes);
    void Flush();

    std::FILE* out = nullptr;
    int sideFd = -1;
    std::function<void(int)> sideFailed;
    std::string pending;  // the bytes of the line being written, for the side channel
    bool echoTyped;
    bool promptOpen = false;
    bool owned = false;
};

// Screen text (code page 437 bytes) as UTF-8.
std::string Cp437TextToUtf8(std::string_view text);

// Writes all of `bytes` to `fd` with SIGPIPE held back: a pipe whose reader
// is gone gives EPIPE here and no signal. 0 when all was written, else the
// error.
int WriteWithoutSigpipe(int fd, std::string_view bytes);

// A line typed on the keyboard (UTF-8) as screen text: characters without a
// code page 437 form and control characters (TAB, Esc, CR...) are dropped.
std::string TypedLineToCp437(std::string_view line);
