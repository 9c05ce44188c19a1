// Session files: writing each event as a line, and reading them back.
#include "console/session_file.h"

#include <array>
#include <charconv>
#include <cstdio>
#include <utility>

namespace {

constexpr std::string_view kHeader = "tarven session 1";

// The position of a name is the value of its NamedKey, cast in both directions, so the order must
// match that enum. SessionKeyLine prints data() with %s, which works because each name is a whole
// literal ending in a zero.
constexpr std::array<std::string_view, kNamedKeyCount> kNamedKeyNames = {
    "Enter", "Backspace", "Escape", "Tab",  "F1",   "F2",    "F3",     "F4",       "F5",   "F6",  "F7",     "F8",
    "F9",    "F10",       "Up",     "Down", "Left", "Right", "PageUp", "PageDown", "Home", "End", "Insert", "Delete",
};

// The line's words, split at blanks.
std::vector<std::string_view> Words(std::string_view line) {
    // The words are views into the line, not copies, so they last only as long as the session
    // text.
    std::vector<std::string_view> words;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
        std::size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') ++i;
        // Blanks at the end of a line leave start at its end; without this test they would add an
        // empty word.
        if (i > start) words.push_back(line.substr(start, i - start));
    }
    return words;
}

template <typename Number>
bool ReadNumber(std::string_view word, Number& value, int base = 10) {
    const char* end = word.data() + word.size();
    auto [stop, failure] = std::from_chars(word.data(), end, value, base);
    // The whole word must be used up: "12x" stops at the x and fails, as do an empty word and a
    // number too large for the type.
    return failure == std::errc() && stop == end;
}

// "char U+0041 M", "named F1 M" or "pc E C": the words after the time.
bool ReadKey(const std::vector<std::string_view>& words, DeviceKey& key) {
    // The count covers "key" and the time as well, so words[2] to words[4] exist for each kind
    // below.
    if (words.size() != 5) return false;
    std::string_view kind = words[2];
    unsigned first = 0, second = 0;
    if (kind == "char") {
        // The "U+" test comes first, so substr(2) never starts past the end of a short word. The
        // digits are hexadecimal: U+0041 gives 65. 0x10FFFF is the last Unicode code point.
        if (words[3].substr(0, 2) != "U+" || !ReadNumber(words[3].substr(2), first, 16) || first > 0x10FFFF)
            return false;
        if (!ReadNumber(words[4], second) || second > 0xFF) return false;
        key = DeviceKey::Char(static_cast<char32_t>(first), static_cast<std::uint8_t>(second));
        return true;
    }
    if (kind == "named") {
        for (int i = 0; i < kNamedKeyCount; ++i) {
            if (kNamedKeyNames[static_cast<std::size_t>(i)] != words[3]) continue;
            if (!ReadNumber(words[4], second) || second > 0xFF) return false;
            key = DeviceKey::Named(static_cast<NamedKey>(i), static_cast<std::uint8_t>(second));
            return true;
        }
        return false;
    }
    if (kind == "pc") {
        // The first number must be exactly 0 or 1, the second must fit the one-byte code: "pc 1
        // 59" is extended key 59.
        if (!ReadNumber(words[3], first) || first > 1 || !ReadNumber(words[4], second) || second > 0xFF) return false;
        key = DeviceKey::Pc(KeyEvent{first == 1, static_cast<std::uint8_t>(second)});
        return true;
    }
    return false;
}

// One line of the file into the session; false when it is none of the lines above.
bool ReadLine(std::string_view line, Session& session) {
    std::vector<std::string_view> words = Words(line);
    // Words returns no empty words, so words[0][0] exists once the list is not empty.
    if (words.empty() || words[0][0] == '#') return true;
    // A later seed line replaces an earlier one; without any, the seed stays 0.
    if (words[0] == "seed") return words.size() == 2 && ReadNumber(words[1], session.seed);
    SessionEvent event;
    if (words[0] == "waiting") {
        if (words.size() != 2 || (words[1] != "0" && words[1] != "1")) return false;
        event.kind = SessionEvent::Kind::Waiting;
        event.waiting = words[1] == "1";
    } else if (words[0] == "key") {
        // Only the time is checked here; ReadKey checks the number of words and the rest.
        if (words.size() < 2 || !ReadNumber(words[1], event.atMs) || event.atMs < 0) return false;
        if (!ReadKey(words, event.key)) return false;
    } else {
        return false;
    }
    session.events.push_back(event);
    return true;
}

}  // namespace

std::string SessionHeaderLine() { return std::string(kHeader) + "\n"; }

std::string SessionSeedLine(std::uint32_t seed) { return "seed " + std::to_string(seed) + "\n"; }

std::string SessionKeyLine(long long atMs, const DeviceKey& key) {
    char text[64];
    switch (key.kind) {
    case DeviceKey::Kind::Character:
        // Four hexadecimal digits are the least, not the limit. The letter A at 1500 ms without
        // modifiers gives "key 1500 char U+0041 0".
        std::snprintf(text, sizeof text, "key %lld char U+%04X %u\n", atMs, static_cast<unsigned>(key.character),
                      static_cast<unsigned>(key.modifiers));
        break;
    case DeviceKey::Kind::Named:
        std::snprintf(text, sizeof text, "key %lld named %s %u\n", atMs,
                      kNamedKeyNames[static_cast<std::size_t>(key.name)].data(), static_cast<unsigned>(key.modifiers));
        break;
    case DeviceKey::Kind::Pc:
        std::snprintf(text, sizeof text, "key %lld pc %d %u\n", atMs, key.pc.extended ? 1 : 0,
                      static_cast<unsigned>(key.pc.code));
        break;
    }
    return text;
}

std::string SessionWaitingLine(bool waiting) { return waiting ? "waiting 1\n" : "waiting 0\n"; }

bool ParseSession(std::string_view text, Session& session, std::string& error) {
    // Lines are collected here and moved to the caller's session only at the end, so a bad line
    // halfway leaves that session as it was.
    Session read;
    int number = 0;
    bool first = true;
    while (!text.empty()) {
        std::size_t end = text.find('\n');
        // Without a line feed, end is npos and substr takes all that is left, so an unfinished
        // last line is read too.
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        // Blank and comment lines count as well, so the number in an error is the line's place in
        // the file.
        ++number;
        if (first) {
            // The header is compared as a whole line, so a carriage return must go first; in later
            // lines Words treats it as a blank.
            if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
            if (line != kHeader) {
                error = "line 1: not a recorded session (it starts with \"" + std::string(kHeader) + "\")";
                return false;
            }
            first = false;
            continue;
        }
        if (!ReadLine(line, read)) {
            error = "line " + std::to_string(number) + ": cannot read \"" + std::string(line.substr(0, 60)) + "\"";
            return false;
        }
    }
    // Only an empty text gets here with first still set, since the loop either accepts the header
    // or returns.
    if (first) {
        error = "line 1: not a recorded session (it is empty)";
        return false;
    }
    session = std::move(read);
    return true;
}
