// The terminal's bytes to device keys when a key's bytes come apart: each
// case is a list of reads, each at its own time; what the reader gives, and
// how long it says to wait, are compared with what a player must get.
#include "platform/terminal/key_reader.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/terminal/curses_wide.h"

namespace {
using Clock = KeyReader::Clock;
using std::chrono::milliseconds;

// The key table of a terminal: F1 and the left arrow as Esc O, F10 and up
// as Esc [.
int Table(const char* bytes) {
    static const struct {
        const char* string;
        int code;
    } keys[] = {{"\033OP", KEY_F(1)}, {"\033[21~", KEY_F(10)}, {"\033[A", KEY_UP}, {"\033OD", KEY_LEFT}};
    int found = 0;
    for (const auto& key : keys) {
        if (std::strcmp(key.string, bytes) == 0) return key.code;
        if (std::strncmp(key.string, bytes, std::strlen(bytes)) == 0) found = -1;
    }
    return found;
}

std::string Shown(const std::deque<DeviceKey>& keys) {
    std::string out;
    for (const DeviceKey& key : keys) {
        if (key.modifiers & KeyModifier::Alt) out += "Alt-";
        if (key.kind == DeviceKey::Kind::Named) {
            out += std::string("<") + std::to_string(static_cast<int>(key.name)) + ">";
        } else if (key.character >= 0x20 && key.character < 0x7F) {
            out += static_cast<char>(key.character);
        } else {
            out += std::string("U+") + std::to_string(static_cast<unsigned>(key.character));
        }
    }
    return out;
}

std::string Named(NamedKey key) { return std::string("<") + std::to_string(static_cast<int>(key)) + ">"; }

struct Read {
    int atMs;
    std::string bytes;
};

struct Case {
    const char* what;
    std::vector<Read> reads;
    std::string keys;       // given by the reads, before any wait runs out
    int waitMs;             // how long after the last read the reader waits (-1: it does not)
    std::string afterWait;  // what running out of the wait gives
};

TEST(KeyReader, KeysWhoseBytesComeApart) {
    const std::string F1 = Named(NamedKey::F1), F10 = Named(NamedKey::F10), Up = Named(NamedKey::Up),
                      Left = Named(NamedKey::Left), Esc = Named(NamedKey::Escape);
    const Case cases[] = {
        {"F1 in one read", {{0, "\033OP"}}, F1, -1, ""},
        {"F1, 30 ms a byte", {{0, "\033"}, {30, "O"}, {60, "P"}}, F1, -1, ""},
        {"F10, 30 ms a byte", {{0, "\033"}, {30, "["}, {60, "2"}, {90, "1"}, {120, "~"}}, F10, -1, ""},
        {"up, 30 ms a byte", {{0, "\033"}, {30, "["}, {60, "A"}}, Up, -1, ""},
        {"left, 30 ms a byte, between letters",
         {{0, "ab\033"}, {30, "O"}, {60, "Dc"}},
         std::string("ab") + Left + "c",
         -1,
         ""},
        {"F1 with a second between its last bytes", {{0, "\033O"}, {900, "P"}}, F1, -1, ""},
        // Waits: an Esc alone a moment, a begun sequence ESCDELAY after its latest byte.
        {"a lone Esc", {{0, "x\033"}}, "x", 100, Esc},
        {"Esc and O, the rest never comes", {{0, "\033"}, {30, "O"}}, "", 1000, "Alt-O"},
        {"Esc [ 2 1, the rest never comes", {{0, "\033["}, {40, "21"}}, "", 1000, ""},
        {"a sequence the table does not know, slowly", {{0, "\033[1"}, {30, ";5"}, {60, "C"}, {70, "z"}}, "z", -1, ""},
        {"Esc then a letter soon after", {{0, "\033"}, {50, "a"}}, "Alt-a", -1, ""},
        {"a character's bytes apart", {{0, "\xC5"}, {30, "\xA1"}}, "U+353", -1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        KeyReader reader(Table, true, KeyReader::WaitsFor(1000));
        const Clock::time_point start{};
        std::deque<DeviceKey> keys;
        for (const Read& read : c.reads) {
            const Clock::time_point at = start + milliseconds(read.atMs);
            // No wait has run out before the next read came.
            if (reader.Waiting()) { ASSERT_GT(reader.WaitEnds(), at); }
            reader.Take(read.bytes, at, keys);
        }
        EXPECT_EQ(Shown(keys), c.keys);
        ASSERT_EQ(reader.Waiting(), c.waitMs >= 0);
        if (c.waitMs < 0) continue;
        EXPECT_EQ(reader.WaitEnds(), start + milliseconds(c.reads.back().atMs + c.waitMs));
        keys.clear();
        reader.GiveUp(keys);
        EXPECT_EQ(Shown(keys), c.afterWait);
        EXPECT_FALSE(reader.Waiting());
    }
}

// ncurses' ESCDELAY: the wait for a begun sequence; an Esc alone waits the
// shorter of it and 100 ms.
TEST(KeyReader, WaitsFollowEscDelay) {
    const struct {
        int escDelay, lone, sequence;
    } cases[] = {{1000, 100, 1000}, {250, 100, 250}, {25, 25, 25}, {0, 0, 0}, {-1, 0, 0}};
    for (const auto& c : cases) {
        KeyReader::Waits waits = KeyReader::WaitsFor(c.escDelay);
        EXPECT_EQ(waits.lone, milliseconds(c.lone)) << c.escDelay;
        EXPECT_EQ(waits.sequence, milliseconds(c.sequence)) << c.escDelay;
    }
    KeyReader reader(Table, true, KeyReader::WaitsFor(25));
    std::deque<DeviceKey> keys;
    reader.Take("\033O", Clock::time_point{}, keys);
    EXPECT_EQ(reader.WaitEnds(), Clock::time_point{} + milliseconds(25));
}
}  // namespace
