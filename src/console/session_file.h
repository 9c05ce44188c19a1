// A recorded session: the keys a host's device gave the game, each with the
// time it came, the game's random seed and the host's answers to
// KeyWaiting, so that a replay on the file's clock gives the same screens,
// lines and positions. --record writes one, --replay plays one back, and
// the tests keep recorded sessions as fixtures (tests/fixtures/).
//
// The file is text, one event a line, in the order they happened:
//   tarven session 1      the first line
//   seed 1234             the random seed the game started with
//   key MS char U+0041 M  a character, read MS milliseconds after the start,
//                         with modifiers M (KeyModifier's bits)
//   key MS named F1 M     a named key
//   key MS pc E C         a key in the PC's codes: extended 0 or 1, code C
//   waiting 0             KeyWaiting's answer (1: more keys had arrived)
// Blank lines and lines starting with # are comments.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "console/host.h"

struct SessionEvent {
    enum class Kind : std::uint8_t { Key, Waiting };
    Kind kind = Kind::Key;
    long long atMs = 0;    // Key: when the key came, since the start
    DeviceKey key;         // Key
    bool waiting = false;  // Waiting
};

struct Session {
    std::uint32_t seed = 0;
    std::vector<SessionEvent> events;
};

// The lines of a session file, each with its line feed.
std::string SessionHeaderLine();
std::string SessionSeedLine(std::uint32_t seed);
std::string SessionKeyLine(long long atMs, const DeviceKey& key);
std::string SessionWaitingLine(bool waiting);

// Reads a whole session file. False for a text that is no session, with
// `error` saying which line and why; `session` is then unchanged.
bool ParseSession(std::string_view text, Session& session, std::string& error);
