// Session files: every kind of key, the seed and KeyWaiting's answers come
// back from their lines as they were written; a file that is not a session,
// or a line that is none of a session's, is refused with its line number.
#include <gtest/gtest.h>

#include <string>

#include "console/session_file.h"

namespace {

// Writes session lines, parses them back and compares the events, then feeds ParseSession
// hand-written text to show what it tolerates and what it refuses. SameKey decides whether a key
// survived: kind and modifiers must agree, and after that only the field the kind uses is
// compared, so leftovers in the other fields do not matter. A refusal has to name its line and
// leave the caller's session untouched.
bool SameKey(const DeviceKey& a, const DeviceKey& b) {
    if (a.kind != b.kind || a.modifiers != b.modifiers) return false;
    switch (a.kind) {
    case DeviceKey::Kind::Character:
        return a.character == b.character;
    case DeviceKey::Kind::Named:
        return a.name == b.name;
    case DeviceKey::Kind::Pc:
        return a.pc.extended == b.pc.extended && a.pc.code == b.pc.code;
    }
    return false;
}

TEST(SessionFileTest, EveryEventComesBackAsWritten) {
    std::vector<DeviceKey> keys = {
        DeviceKey::Char(U'a'),
        DeviceKey::Char(U'Z', KeyModifier::Shift),
        DeviceKey::Char(U'\u0161'),
        DeviceKey::Char(U'\U0001F600'),
        DeviceKey::Char(3, KeyModifier::Ctrl),
        DeviceKey::Char(U'x', KeyModifier::Alt),
        DeviceKey::Pc(KeyEvent{false, 13}),
        DeviceKey::Pc(KeyEvent{true, 0x44}),
    };
    // The remainder spreads the modifier values 0 to 7 over the named keys, so combinations are
    // tried as well as single modifiers.
    for (int i = 0; i < kNamedKeyCount; ++i) keys.push_back(DeviceKey::Named(static_cast<NamedKey>(i), i % 8));
    // 4294967295 is the largest seed that fits 32 bits; the refusal test tries the next number up.
    std::string text = SessionHeaderLine() + SessionSeedLine(4294967295u);
    long long at = 0;
    for (const DeviceKey& key : keys) {
        // Since 997 is odd, the times alternate between even and odd, and so do the answers: false
        // at 0, true at 997, false at 1994.
        text += SessionKeyLine(at, key) + SessionWaitingLine(at % 2 == 1);
        at += 997;
    }
    Session session;
    std::string error;
    ASSERT_TRUE(ParseSession(text, session, error)) << error;
    EXPECT_EQ(session.seed, 4294967295u);
    // The header and the seed are no events, so key i stands at 2 * i and its waiting answer right
    // after it.
    ASSERT_EQ(session.events.size(), 2 * keys.size());
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const SessionEvent& key = session.events[2 * i];
        const SessionEvent& waiting = session.events[2 * i + 1];
        ASSERT_EQ(key.kind, SessionEvent::Kind::Key);
        EXPECT_EQ(key.atMs, static_cast<long long>(i) * 997);
        EXPECT_TRUE(SameKey(key.key, keys[i])) << SessionKeyLine(key.atMs, key.key);
        ASSERT_EQ(waiting.kind, SessionEvent::Kind::Waiting);
        EXPECT_EQ(waiting.waiting, (key.atMs % 2) == 1);
    }
}

TEST(SessionFileTest, CommentsBlankLinesAndCarriageReturnsAreNoEvents) {
    Session session;
    std::string error;
    // The seed may follow a key, and blanks before a line are skipped.
    ASSERT_TRUE(ParseSession("tarven session 1\r\n# a comment\n\n  key 12 named F1 0\r\nseed 7\n", session, error))
        << error;
    EXPECT_EQ(session.seed, 7u);
    ASSERT_EQ(session.events.size(), 1u);
    EXPECT_EQ(session.events[0].atMs, 12);
    EXPECT_TRUE(SameKey(session.events[0].key, DeviceKey::Named(NamedKey::F1)));
}

TEST(SessionFileTest, RefusesWhatIsNoSession) {
    const struct {
        const char* text;
        const char* error;  // the start of the message
    } cases[] = {
        {"", "line 1: not a recorded session"},
        {"tarven session 2\n", "line 1: not a recorded session"},
        {"key 0 char U+0061 0\n", "line 1: not a recorded session"},
        {"tarven session 1\nkey -1 char U+0061 0\n", "line 2:"},
        {"tarven session 1\nkey 0 char 0061 0\n", "line 2:"},
        {"tarven session 1\nkey 0 char U+110000 0\n", "line 2:"},
        {"tarven session 1\nkey 0 char U+0061 256\n", "line 2:"},
        {"tarven session 1\nkey 0 char U+0061\n", "line 2:"},
        {"tarven session 1\nkey 0 char U+0061 0 0\n", "line 2:"},
        {"tarven session 1\n\nkey 0 named F11 0\n", "line 3:"},
        {"tarven session 1\nkey 0 pc 2 13\n", "line 2:"},
        {"tarven session 1\nkey 0 pc 0 256\n", "line 2:"},
        {"tarven session 1\nwaiting yes\n", "line 2:"},
        {"tarven session 1\nseed -5\n", "line 2:"},
        {"tarven session 1\nseed 4294967296\n", "line 2:"},
        {"tarven session 1\ntone 440\n", "line 2:"},
    };
    for (const auto& c : cases) {
        Session session;
        // A marker no case supplies, so any write to the session before a refusal shows up.
        session.seed = 99;
        std::string error;
        EXPECT_FALSE(ParseSession(c.text, session, error)) << c.text;
        // Searching backwards from position 0 can only match at the start, which makes this a
        // prefix test; the rest of the message is left open.
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << c.text << " gave: " << error;
        EXPECT_EQ(session.seed, 99u) << "a refused file changed the session: " << c.text;
    }
}

}  // namespace
