// PlainHost: lines out, lines in.
#include "platform/plain/plain_host.h"

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include "lang/catalogue.h"
#include "platform/system/clock_seed.h"
#include "platform/speaker/speaker.h"

namespace {
const DeviceKey kEnter = DeviceKey::Named(NamedKey::Enter);

// A line typed on a terminal is already shown there by the terminal's own
// echo (also when our output goes through a pipe to the same screen, as in
// `tarven | tee log`); a line from a file or a pipe is written after its
// prompt, so that the output reads as a transcript.
bool EchoTypedLines() { return !isatty(STDIN_FILENO); }
}  // namespace

PlainHost::PlainHost(bool withSound) : output(stdout, EchoTypedLines()), sound(withSound) {
    AddLineSink(this);
    if (!sound) return;
    // The sound libraries write warnings on stderr from their own threads;
    // a screen reader would read them out between the game's lines.
    savedStderr = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 3);
    int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (savedStderr >= 0 && null >= 0) dup2(null, STDERR_FILENO);
    if (null >= 0) close(null);
}

PlainHost::~PlainHost() { RemoveLineSink(this); }

void PlainHost::Present(const Screen&) {}

void PlainHost::OnLine(LineKind kind, std::string_view text) {
    if (kind == LineKind::Prompt) {
        // Whatever the last line left unread (the rest of a one-key answer)
        // belongs to that line, not to this prompt.
        keys.clear();
        lineWanted = true;
    }
    output.OnLine(kind, text);
}

// Reads one line from standard input into the key queue, then Enter.
// False at the end of input.
bool PlainHost::ReadInputLine() {
    std::string line;
    int c;
    while ((c = std::getchar()) != EOF && c != '\n') line.push_back(static_cast<char>(c));
    if (c == EOF && line.empty()) return false;
    for (const DeviceKey& key : TypedLineKeys(line)) keys.push_back(key);
    keys.push_back(kEnter);
    return true;
}

DeviceKey PlainHost::ReadKey() {
    if (keys.empty()) {
        // A wait for any key (the title, the node's shutdown) goes on by
        // itself: only a prompt reads a line.
        if (!lineWanted) return kEnter;
        lineWanted = false;
        if (!ReadInputLine()) {
            // TRANSLATORS: the Serbian text says it in English too, as the notice
            // of a program that ends without being asked.
            Finish(1, Tr("kraj ulaza (end of input)"));
        }
    }
    DeviceKey key = keys.front();
    keys.pop_front();
    return key;
}

void PlainHost::Tone(unsigned hz, Clock::time_point at) {
    if (sound) SetSpeakerFrequency(hz, at);
}

Host::Clock::time_point PlainHost::Now() { return Clock::now(); }

void PlainHost::SleepUntil(Clock::time_point deadline) { std::this_thread::sleep_until(deadline); }

std::uint32_t PlainHost::RandomSeed() { return ClockRandomSeed(); }

void PlainHost::Halt(int code) { Finish(code, nullptr); }

void PlainHost::Finish(int code, const char* message) {
    if (sound) {
        SetSpeakerFrequency(0, Clock::now());
        CloseSpeaker();  // before stderr comes back: the sound libraries talk on closing
    }
    if (savedStderr >= 0) dup2(savedStderr, STDERR_FILENO);
    output.EndOpenPrompt();
    std::fflush(stdout);
    if (message != nullptr) std::fprintf(stderr, "tarven: %s\n", message);
    std::exit(code);
}
