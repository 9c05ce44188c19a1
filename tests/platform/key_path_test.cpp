// One table of keys run through every host's adapter and then the console's
// key path: the terminal's ncurses keys, the browser's key events and the
// plain mode's typed lines must give the game the same codes.
#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "console/key_path.h"
#include "console/utf8.h"
#include "platform/plain/plain_lines.h"
#include "platform/terminal/curses_wide.h"
#include "platform/terminal/keys.h"
#include "web/web_keys.h"

namespace {
// A key event as the page reports it: KeyboardEvent.key and the modifiers.
struct BrowserKey {
    const char* key;
    std::uint8_t modifiers = 0;
};

constexpr std::uint8_t kShift = KeyModifier::Shift, kCtrl = KeyModifier::Ctrl, kAlt = KeyModifier::Alt;

// The page's key number for an event, made as keyboard.js makes it: a name
// the game listed is a named key, a single character is a character.
int PageKey(const BrowserKey& event) {
    for (int k = 0; k < kNamedKeyCount; ++k)
        if (std::strcmp(BrowserKeyName(static_cast<NamedKey>(k)), event.key) == 0)
            return PackPageKey(PageKeyKind::Named, event.modifiers, static_cast<std::uint32_t>(k));
    Utf8Decoded ch = DecodeUtf8(event.key);
    EXPECT_EQ(ch.length, std::strlen(event.key)) << event.key;
    return PackPageKey(PageKeyKind::Character, event.modifiers, ch.ch);
}

std::string Shown(const std::vector<DeviceKey>& keys) {
    std::string out;
    for (const DeviceKey& key : keys) {
        GameKeys game = TranslateDeviceKey(key);
        for (int k = 0; k < game.count; ++k)
            out.append(game.keys[k].extended ? "x" : "c").append(std::to_string(game.keys[k].code)).append(" ");
    }
    return out;
}

struct Case {
    const char* what;
    std::vector<CursesKey> terminal;
    BrowserKey browser;
    std::optional<std::string> plain;  // the same key typed in a line, where a line can hold it
    const char* game;
};
}  // namespace

TEST(KeyPath, EveryHostGivesTheGameTheSameKeys) {
    const Case cases[] = {
        {"a letter", {{false, 'a'}}, {"a"}, "a", "c97 "},
        {"a capital", {{false, 'A'}}, {"A", kShift}, "A", "c65 "},
        {"\xC4\x8D is c", {{false, 0x010D}}, {"\xC4\x8D"}, "\xC4\x8D", "c99 "},
        {"\xC4\x91 is dj", {{false, 0x0111}}, {"\xC4\x91"}, "\xC4\x91", "c100 c106 "},
        {"\xC4\x90 is Dj", {{false, 0x0110}}, {"\xC4\x90", kShift}, "\xC4\x90", "c68 c106 "},
        {"\xC3\xA9 through the code page", {{false, 0x00E9}}, {"\xC3\xA9"}, "\xC3\xA9", "c130 "},
        {"\xE2\x82\xAC is no key", {{false, 0x20AC}}, {"\xE2\x82\xAC"}, "\xE2\x82\xAC", ""},
        {"Enter", {{true, KEY_ENTER}}, {"Enter"}, std::nullopt, "c13 "},
        {"Enter as CR", {{false, 13}}, {"Enter", kShift}, std::nullopt, "c13 "},
        {"Backspace", {{false, 127}}, {"Backspace"}, std::nullopt, "c8 "},
        {"Esc", {{false, 27}}, {"Escape"}, std::nullopt, "c27 "},
        {"TAB", {{false, 9}}, {"Tab"}, std::nullopt, "c9 "},
        {"Shift+TAB", {{true, KEY_BTAB}}, {"Tab", kShift}, std::nullopt, "x15 "},
        {"Ctrl-A", {{false, 1}}, {"a", kCtrl}, std::nullopt, "c1 "},
        {"Ctrl-H is Backspace", {{false, 8}}, {"h", kCtrl}, std::nullopt, "c8 "},
        {"Ctrl-M is Enter", {{false, 13}}, {"m", kCtrl}, std::nullopt, "c13 "},
        {"Ctrl-[ is Esc", {{false, 27}}, {"[", kCtrl}, std::nullopt, "c27 "},
        {"Ctrl and a digit", {}, {"5", kCtrl}, std::nullopt, ""},
        {"F1", {{true, static_cast<unsigned>(KEY_F(1))}}, {"F1"}, std::nullopt, "x59 "},
        {"F10", {{true, static_cast<unsigned>(KEY_F(10))}}, {"F10"}, std::nullopt, "x68 "},
        {"Shift+F1", {{true, static_cast<unsigned>(KEY_F(13))}}, {"F1", kShift}, std::nullopt, "x84 "},
        {"Shift+F10", {{true, static_cast<unsigned>(KEY_F(22))}}, {"F10", kShift}, std::nullopt, "x93 "},
        {"Ctrl+F1", {{true, static_cast<unsigned>(KEY_F(25))}}, {"F1", kCtrl}, std::nullopt, "x94 "},
        {"Alt+F10", {{true, static_cast<unsigned>(KEY_F(58))}}, {"F10", kAlt}, std::nullopt, "x113 "},
        {"Ctrl+Shift+F1", {}, {"F1", kCtrl | kShift}, std::nullopt, ""},
        {"Alt and a letter", {{false, 27}, {false, 'd'}}, {"d", kAlt}, std::nullopt, "x32 "},
        {"Alt and Shift and a letter", {{false, 27}, {false, 'Q'}}, {"Q", kAlt | kShift}, std::nullopt, "x16 "},
        {"arrow up", {{true, KEY_UP}}, {"ArrowUp"}, std::nullopt, "x72 "},
        {"Shift keeps an arrow", {}, {"ArrowLeft", kShift}, std::nullopt, "x75 "},
        {"page down", {{true, KEY_NPAGE}}, {"PageDown"}, std::nullopt, "x81 "},
        {"delete", {{true, KEY_DC}}, {"Delete"}, std::nullopt, "x83 "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (!c.terminal.empty()) {
            bool resized = false;
            EXPECT_EQ(Shown(DecodeKeys(c.terminal, resized)), c.game) << "terminal";
        }
        EXPECT_EQ(Shown({PageKeyToDeviceKey(PageKey(c.browser))}), c.game) << "browser";
        if (c.plain) { EXPECT_EQ(Shown(TypedLineKeys(*c.plain)), c.game) << "plain"; }
    }
}

// A line in the plain mode is text: its control characters type nothing.
TEST(KeyPath, APlainLineTypesItsTextOnly) {
    EXPECT_EQ(Shown(TypedLineKeys("a\tb\x1B"
                                  "c\r\x7F")),
              "c97 c98 c99 ");
}

// A page key number the game did not hand out is no key.
TEST(KeyPath, AnUnknownBrowserKeyIsNoKey) {
    EXPECT_EQ(Shown({PageKeyToDeviceKey(PackPageKey(PageKeyKind::Named, 0, kNamedKeyCount))}), "");
    EXPECT_EQ(Shown({PageKeyToDeviceKey(PackPageKey(PageKeyKind::Character, 0, 0))}), "");
}
