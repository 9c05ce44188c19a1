// The door's own pieces without sshd: the caller's fingerprint, the command
// line a caller may send, the settings, the board's nodes and its lines.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "door/board_nodes.h"
#include "door/caller_key.h"
#include "door/caller_request.h"
#include "door/door_settings.h"
#include "door/door_texts.h"
#include "door/sha256.h"
#include "lang/catalogue.h"

namespace {
// Exercises the door's helpers directly, without a connection: hashing, turning an authentication
// report into a caller identity, accepting or refusing a command line, reading settings, handing
// out nodes and choosing message texts. Most tests walk a table of inputs and expected results,
// with the input streamed into the failure message. The node test works on real files in a
// temporary folder, and the text test changes a global language, so both tidy up at their end.
std::string Hex(const std::array<std::uint8_t, 32>& digest) {
    std::string out;
    char two[3];
    for (std::uint8_t b : digest) {
        std::snprintf(two, sizeof two, "%02x", b);
        out += two;
    }
    return out;
}

// SHA-256 pads a message with one marker byte and an eight-byte length, in 64-byte blocks. 55 + 1
// + 8 fills one block exactly, 56 bytes spill the length into a second block, and 64 bytes fill a
// block and leave the padding one of its own.
TEST(Sha256, KnownDigestsAcrossTheBlockEdges) {
    struct Case {
        std::string message;
        const char* digest;
    };
    const Case cases[] = {
        {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        // 55 bytes: the length still fits the last block; 56 does not.
        {std::string(55, 'a'), "9f4390f8d30c2dd92ec9f095b65e2b9ae9b0a925a5258e241c9f1e910f734318"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
        {std::string(64, 'a'), "ffe054fe7ae0cb6dc65c3af9b61d5209f439851db43d0ba5997337df154668eb"},
    };
    for (const Case& c : cases) EXPECT_EQ(Hex(Sha256(c.message)), c.digest) << c.message.size() << " bytes";
}

// The fingerprints are what ssh-keygen -l printed for these keys.
TEST(CallerKey, FingerprintAndFolderOfTheKeyInSshdsReport) {
    struct Case {
        const char* report;
        const char* fingerprint;
        const char* folder;
    };
    const Case cases[] = {
        {"publickey ssh-ed25519 AAAAC3NzaC1lZDI1NTE5AAAAIIJQoL9w3Co9GhMAsu/6IxV0enNwnHKWWR0kfWcZAEGo\n",
         "SHA256:ShXsPr+ilh6dZ1RNZvBYBopExalF09isSJDlmJFL3Sc", "ShXsPr-ilh6dZ1RNZvBYBopExalF09isSJDlmJFL3Sc"},
        {"publickey ssh-rsa AAAAB3NzaC1yc2EAAAADAQABAAAAgQCmMTCOkplRcNgIMidOe8CBHWSzsaNCXQLKuprP/OVi4CjkTxewfwswqDZod0"
         "OJ7HKEE6KQ7bmGWwGwmISENrnXQhfvUFpapVD+HfcRDvMZufO75/vtjKkqTift+cpEc3J9X+T7oknhSDppW1VvZnHctdjD3/6l2vdbrEJr"
         "O9Ot6Q==",
         "SHA256:UFRT8m91U3N/CdFp2LCxJbTz/OJdHB/malK8xWXRRQ0", "UFRT8m91U3N_CdFp2LCxJbTz_OJdHB_malK8xWXRRQ0"},
        // Another method before the key: the key's line counts.
        {"keyboard-interactive\npublickey ssh-ed25519 "
         "AAAAC3NzaC1lZDI1NTE5AAAAIIJQoL9w3Co9GhMAsu/6IxV0enNwnHKWWR0kfWcZAEGo",
         "SHA256:ShXsPr+ilh6dZ1RNZvBYBopExalF09isSJDlmJFL3Sc", "ShXsPr-ilh6dZ1RNZvBYBopExalF09isSJDlmJFL3Sc"},
    };
    for (const Case& c : cases) {
        CallerId caller;
        ASSERT_TRUE(CallerFromAuthReport(c.report, caller)) << c.report;
        EXPECT_EQ(caller.fingerprint, c.fingerprint);
        EXPECT_EQ(caller.folder, c.folder);
        // A slash left in the name would split it into nested folders, so one caller would no
        // longer match one folder directly under the callers' folder.
        EXPECT_EQ(caller.folder.find('/'), std::string::npos);
    }
}

// A report yields a caller only if a line has the exact method word, a key type and decodable
// base64. A lone "A" carries just six bits, less than one byte, and "publickeys" must not pass as
// a prefix match.
TEST(CallerKey, NoKeyNoCaller) {
    for (const char* report : {"", "password\n", "keyboard-interactive\n", "publickey\n", "publickey ssh-ed25519\n",
                               "publickey ssh-ed25519 AAAA*not-base64\n", "publickey ssh-ed25519 A\n",
                               "  publickeys ssh-ed25519 AAAAC3NzaC1lZDI1NTE5\n"}) {
        CallerId caller;
        EXPECT_FALSE(CallerFromAuthReport(report, caller)) << report;
        // A refused report must also leave the folder empty, so that no half-filled identity
        // remains in the output argument.
        EXPECT_TRUE(caller.folder.empty());
    }
}

// The grammar is a closed list: an optional "--lang" with a known edition and an optional "/bz",
// in either order, separated by blanks or tabs. Each may appear once, case counts, and a single
// foreign word refuses the whole line instead of being skipped. An empty line is valid and leaves
// both fields at their defaults.
TEST(CallerRequest, OnlyTheEditionAndTheMelodiesAreTaken) {
    struct Case {
        const char* command;
        bool taken;
        const char* language;
        bool soundOff;
    };
    const Case cases[] = {
        {"", true, "", false},
        {"/bz", true, "", true},
        {"--lang en", true, "en", false},
        {"  --lang sr\t/bz ", true, "sr", true},
        {"/bz --lang en", true, "en", true},
        {"cat /etc/passwd", false, "", false},
        {"sh -c id", false, "", false},
        {"internal-sftp", false, "", false},
        {"scp -t .", false, "", false},
        {"--lang", false, "", false},
        {"--lang xx", false, "", false},
        {"--lang=en", false, "", false},
        {"--lang en --lang sr", false, "", false},
        {"/bz /bz", false, "", false},
        {"/BZ", false, "", false},
        {"/bz;id", false, "", false},
        {"/bz\nid", false, "", false},
        {"/bz $(id)", false, "", false},
        {"ISTO", false, "", false},  // a position to load: only through the game's own load
    };
    for (const Case& c : cases) {
        CallerRequest request;
        EXPECT_EQ(ParseCallerRequest(c.command, request), c.taken) << c.command;
        // The request's fields are compared only for accepted lines; what a refused parse leaves
        // in them is not pinned down here.
        if (!c.taken) continue;
        EXPECT_EQ(request.language, c.language) << c.command;
        EXPECT_EQ(request.soundOff, c.soundOff) << c.command;
    }
    CallerRequest request;
    // Leading blanks are allowed, as the table shows, so it is the length alone that refuses this
    // otherwise valid "/bz".
    EXPECT_FALSE(ParseCallerRequest(std::string(300, ' ') + "/bz", request)) << "a very long command line";
}

// Even a refused line can pick the language of its refusal, but only when a known "--lang" opens
// it. After another command, or with an unknown edition, the result is empty.
TEST(CallerRequest, ARefusalSpeaksTheEditionAskedFor) {
    EXPECT_EQ(RefusalLanguage("--lang en cat /etc/passwd"), "en");
    EXPECT_EQ(RefusalLanguage("cat /etc/passwd --lang en"), "");
    EXPECT_EQ(RefusalLanguage("--lang xx"), "");
}

// Numbers must be whole and in range, so "5s" fails on its suffix. Zero is option-specific: it is
// refused for the callers but lifts the memory limit, although a limit of 1 is refused. The state
// folder must be an absolute path, and an option without its value is an error.
TEST(DoorSettings, OptionsAndTheirErrors) {
    struct Case {
        std::vector<const char*> arguments;
        bool valid;
    };
    const Case cases[] = {
        {{}, true},
        {{"--max-callers", "2", "--idle-seconds", "60", "--state", "/srv/board", "--log", "/tmp/x.log"}, true},
        {{"--max-callers", "0"}, false},
        {{"--max-callers", "two"}, false},
        {{"--idle-seconds", "5s"}, false},
        {{"--memory-mib", "1"}, false},
        {{"--memory-mib", "0"}, true},  // no limit
        {{"--state", "relative/folder"}, false},
        {{"--game"}, false},
        {{"--shell", "/bin/sh"}, false},
    };
    for (const Case& c : cases) {
        // The parser takes a main-style argument vector, so the program name fills slot 0 and the
        // options start at slot 1.
        std::vector<char*> argv = {const_cast<char*>("tarven-door")};
        for (const char* argument : c.arguments) argv.push_back(const_cast<char*>(argument));
        DoorSettings settings;
        std::string error;
        bool parsed = ParseDoorSettings(static_cast<int>(argv.size()), argv.data(), settings, error);
        EXPECT_EQ(parsed, c.valid) << (c.arguments.empty() ? "(none)" : c.arguments[0]) << ": " << error;
        // The error text is set exactly when parsing fails, so a caller can rely on either signal.
        EXPECT_EQ(error.empty(), c.valid);
    }
    DoorSettings settings;
    const char* argv[] = {"tarven-door", "--max-callers", "2", "--idle-seconds", "60", "--state", "/srv/board"};
    std::string error;
    ASSERT_TRUE(ParseDoorSettings(7, const_cast<char**>(argv), settings, error));
    EXPECT_EQ(settings.maxCallers, 2);
    EXPECT_EQ(settings.idleSeconds, 60);
    EXPECT_EQ(CallersFolder(settings), "/srv/board/callers");
    // Newly built settings show the defaults that apply when no option is given: 32 callers and
    // 1800 seconds, which is half an hour.
    EXPECT_EQ(DoorSettings().maxCallers, 32);
    EXPECT_EQ(DoorSettings().idleSeconds, 1800);
}

TEST(BoardNodes, CallerNPlusOneFindsNoNodeUntilOneIsFreed) {
    // mkdtemp writes the unique name over the X's, so the pattern has to be a writable array and
    // not a string literal.
    char pattern[] = "/tmp/tarven-door-nodes-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    // Only the parent exists at this point; the first TakeNode has to create "board" itself.
    std::string folder = std::string(pattern) + "/board";
    int first = TakeNode(folder, 2);
    int second = TakeNode(folder, 2);
    EXPECT_GE(first, 0);
    EXPECT_GE(second, 0);
    // A full board answers -1, whereas the unusable folder further down answers -2, so the two
    // refusals can be told apart. Successful calls return a file descriptor, which holds the node
    // until it is closed.
    EXPECT_EQ(TakeNode(folder, 2), -1);
    ::close(first);
    int again = TakeNode(folder, 2);
    EXPECT_GE(again, 0) << "a call that ends frees its node";
    ::close(second);
    ::close(again);
    EXPECT_EQ(TakeNode(std::string(pattern) + "/no/such/folder", 2), -2);
    std::filesystem::remove_all(pattern);
}

TEST(DoorTexts, EachEditionSaysItInItsOwnWords) {
    ASSERT_TRUE(SetLanguage("sr"));
    std::string busy = BusyText();
    EXPECT_NE(busy.find("zauzeta"), std::string::npos);
    ASSERT_TRUE(SetLanguage("en"));
    EXPECT_NE(std::string(BusyText()).find("busy"), std::string::npos);
    // "Tabla" belongs to the Serbian wording, so finding it while English is selected means that a
    // text fell back to the other edition.
    for (const char* text : {BusyText(), NoKeyText(), RefusedCommandText(), IdleText(), OutOfOrderText()})
        EXPECT_EQ(std::string(text).find("Tabla"), std::string::npos) << "untranslated: " << text;
    // The language is global state; tests that run later in this process start from "sr" and not
    // from the English chosen above.
    SetLanguage("sr");
}
}  // namespace
