// The recorder and the replay of a session, and their files.
#include "platform/program/session_hosts.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "platform/system/write_all.h"

// Key times count from this moment on the wrapped host's clock, so a replay can add them to a
// start time of its own.
RecordingSession::RecordingSession(Host& innerHost, int file) : inner(innerHost), fd(file), start(innerHost.Now()) {
    Write(SessionHeaderLine());
}

void RecordingSession::Write(const std::string& line) {
    // A session file that stops taking lines (a full disk) ends the record,
    // not the game.
    if (fd >= 0 && !WriteAll(fd, line.data(), line.size())) {
        close(fd);
        // With -1 here, later calls of Write do nothing and Halt does not close the descriptor a
        // second time.
        fd = -1;
    }
}

DeviceKey RecordingSession::ReadKey() {
    DeviceKey key = inner.ReadKey();
    // The clock is read after the key has come, so the wait for it counts: a key returned 2.3456 s
    // after the start is written as 2345.
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(inner.Now() - start).count();
    Write(SessionKeyLine(ms < 0 ? 0 : static_cast<long long>(ms), key));
    return key;
}

bool RecordingSession::KeyWaiting() {
    bool waiting = inner.KeyWaiting();
    Write(SessionWaitingLine(waiting));
    return waiting;
}

std::uint32_t RecordingSession::RandomSeed() {
    std::uint32_t seed = inner.RandomSeed();
    Write(SessionSeedLine(seed));
    return seed;
}

void RecordingSession::Halt(int code) {
    // Closed first, because the wrapped host's Halt does not come back.
    if (fd >= 0) close(fd);
    fd = -1;
    inner.Halt(code);
    std::exit(code);  // every host's Halt ends the program; this only tells the compiler
}

// The replay's clock starts at the real time, as --fast's does; only its
// steps come from the file.
ReplaySession::ReplaySession(Host& innerHost, Session played)
    : inner(innerHost), session(std::move(played)), start(innerHost.Now()), now(start) {}

// Recorded KeyWaiting answers that the game has not asked for are skipped on the way to the next
// key. Halt does not return, so the index is valid after the check.
DeviceKey ReplaySession::ReadKey() {
    while (next < session.events.size() && session.events[next].kind != SessionEvent::Kind::Key) ++next;
    if (next >= session.events.size()) Halt(1);
    const SessionEvent& event = session.events[next++];
    Clock::time_point at = start + std::chrono::milliseconds(event.atMs);
    // The clock never runs back: for a key at 1500 ms, a clock at 800 ms jumps to 1500, while one
    // that sleeping took to 2000 stays there.
    if (at > now) now = at;
    return event.key;
}

bool ReplaySession::KeyWaiting() {
    // When a key is next, it is left in place for ReadKey.
    if (next >= session.events.size() || session.events[next].kind != SessionEvent::Kind::Waiting) return false;
    return session.events[next++].waiting;
}

void ReplaySession::Halt(int code) {
    inner.Halt(code);
    std::exit(code);  // as above
}

int OpenSessionForRecording(const std::string& name) {
    int fd = name.empty() ? -1 : open(name.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    // An empty name never reaches open, so errno would hold an unrelated error; ENOENT stands in
    // for it.
    if (fd < 0) std::fprintf(stderr, "tarven: %s: %s\n", name.c_str(), std::strerror(name.empty() ? ENOENT : errno));
    return fd;
}

bool ReadSessionFile(const std::string& name, Session& session) {
    std::FILE* file = name.empty() ? nullptr : std::fopen(name.c_str(), "rb");
    if (file == nullptr) {
        std::fprintf(stderr, "tarven: %s: %s\n", name.c_str(), std::strerror(name.empty() ? ENOENT : errno));
        return false;
    }
    std::string text;
    char buffer[4096];
    std::size_t got;
    while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0) text.append(buffer, got);
    std::fclose(file);
    std::string error;
    if (!ParseSession(text, session, error)) {
        std::fprintf(stderr, "tarven: %s: %s\n", name.c_str(), error.c_str());
        return false;
    }
    return true;
}
