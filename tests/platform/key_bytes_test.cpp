// Reading keys from the terminal's bytes with a key table: strings the
// table binds become keys, whether they come in one read or several; a
// string that began and was never finished comes out as its bytes.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/terminal/key_bytes.h"

namespace {
// A small table as terminfo might give it: up, F1, backspace, and Esc [ 1 ~.
int Table(const char* bytes) {
    static const struct {
        const char* string;
        int code;
    } keys[] = {{"\033[A", 1001}, {"\033OP", 1002}, {"\177", 1003}, {"\033[1~", 1004}};
    int found = 0;
    for (const auto& key : keys) {
        if (std::strcmp(key.string, bytes) == 0) return key.code;
        if (std::strncmp(key.string, bytes, std::strlen(bytes)) == 0) found = -1;
    }
    return found;
}

std::string Shown(const std::vector<CursesKey>& keys) {
    std::string out;
    for (const CursesKey& key : keys) {
        if (key.functionKey) {
            out.append("<").append(std::to_string(key.code)).append(">");
        } else if (key.code < 0x20 || key.code >= 0x7F) {
            out.append("\\").append(std::to_string(key.code));
        } else {
            out += static_cast<char>(key.code);
        }
    }
    return out;
}
}  // namespace

TEST(KeyBytes, ReadsTheTableKeysAcrossReads) {
    const struct {
        const char* what;
        std::vector<std::string> reads;
        bool giveUp;  // the wait after the last read ran out
        std::string keys;
        bool waiting;
    } cases[] = {
        {"plain bytes", {"ab c"}, false, "ab c", false},
        {"a key between characters", {"a\033[Ab\177"}, false, "a<1001>b<1003>", false},
        {"a key split over reads", {"x\033", "[", "A"}, false, "x<1001>", false},
        {"the start of a key waits", {"a\033["}, false, "a", true},
        {"a lone Esc, given up", {"\033"}, true, "\\27", false},
        {"a cut string given up", {"\033[1"}, true, "\\27[1", false},
        {"an unknown string: its bytes", {"\033[1;5Ax"}, false, "\\27[1;5Ax", false},
        {"a key right after an unknown string", {"\033[B\033OP"}, false, "\\27[B<1002>", false},
        {"a NUL inside a string", {std::string("\033[\0A", 4)}, false, "\\27[\\0A", false},
        {"keys after waiting are read again", {"\033", "OP\033[1~"}, false, "<1002><1004>", false},
    };
    for (const auto& c : cases) {
        KeyBytes reader(Table);
        std::vector<CursesKey> ready;
        for (const std::string& bytes : c.reads) reader.Take(bytes, ready);
        if (c.giveUp) reader.GiveUpWaiting(ready);
        EXPECT_EQ(Shown(ready), c.keys) << c.what;
        EXPECT_EQ(reader.Waiting(), c.waiting) << c.what;
    }
}
