// ncurses keys, through the console's key path, to the PC keyboard's
// characters and scan codes.
#include "platform/terminal/keys.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/key_path.h"
#include "platform/terminal/curses_wide.h"

namespace {
// One row of the table below: a key as ncurses reports it and what the game must read for it. The
// same number can mean different keys, so functionKey says whether code is a KEY_ constant or a
// character.
struct Case {
    bool functionKey;
    unsigned code;
    // Deliver here means that one key reaches the game, and Ignore that none does, whichever step
    // on the way drops it.
    KeyAction action;
    bool extended;
    // A character's byte, such as 130 for é, or a scan code when extended is set, such as 59 for
    // F1. It is compared only in rows that deliver, so the others hold 0.
    int result;
};
}  // namespace

// Takes each key alone through both steps, TranslateKey and then TranslateDeviceKey. Rows must
// yield one game key or none; a letter that becomes two, such as U+0110 giving D and j, belongs in
// SequencesReadTogether.
TEST(Keys, TranslationTable) {
    const Case cases[] = {
        // ordinary characters
        {false, 'a', KeyAction::Deliver, false, 'a'},
        {false, 'Z', KeyAction::Deliver, false, 'Z'},
        {false, ' ', KeyAction::Deliver, false, ' '},
        {false, 9, KeyAction::Deliver, false, 9},
        {false, 27, KeyAction::Deliver, false, 27},
        // Enter in all its forms
        {false, 10, KeyAction::Deliver, false, 13},
        {false, 13, KeyAction::Deliver, false, 13},
        {true, KEY_ENTER, KeyAction::Deliver, false, 13},
        // Backspace in all its forms
        {true, KEY_BACKSPACE, KeyAction::Deliver, false, 8},
        {false, 127, KeyAction::Deliver, false, 8},
        {false, 8, KeyAction::Deliver, false, 8},
        // function keys and the cursor block
        {true, static_cast<unsigned>(KEY_F(1)), KeyAction::Deliver, true, 59},
        {true, static_cast<unsigned>(KEY_F(5)), KeyAction::Deliver, true, 63},
        {true, static_cast<unsigned>(KEY_F(10)), KeyAction::Deliver, true, 68},
        {true, KEY_UP, KeyAction::Deliver, true, 72},
        {true, KEY_PPAGE, KeyAction::Deliver, true, 73},
        {true, KEY_LEFT, KeyAction::Deliver, true, 75},
        {true, KEY_RIGHT, KeyAction::Deliver, true, 77},
        {true, KEY_DOWN, KeyAction::Deliver, true, 80},
        {true, KEY_NPAGE, KeyAction::Deliver, true, 81},
        {true, KEY_HOME, KeyAction::Deliver, true, 71},
        {true, KEY_END, KeyAction::Deliver, true, 79},
        {true, KEY_IC, KeyAction::Deliver, true, 82},
        {true, KEY_DC, KeyAction::Deliver, true, 83},
        {true, KEY_RESIZE, KeyAction::Resize, false, 0},
        // keys the PC keyboard has no code for
        {true, static_cast<unsigned>(KEY_F(11)), KeyAction::Ignore, false, 0},
        {true, KEY_MOUSE, KeyAction::Ignore, false, 0},
        {false, 0, KeyAction::Ignore, false, 0},
        // Unicode back through the code page; what it lacks is dropped
        {false, 0x00E9, KeyAction::Deliver, false, 130},  // é
        {false, 0x2588, KeyAction::Deliver, false, 219},  // █
        {false, 0x20AC, KeyAction::Ignore, false, 0},     // €
        {false, 0x0161, KeyAction::Deliver, false, 's'},  // š, in the game's spelling
        {false, 0x0085, KeyAction::Ignore, false, 0},     // a C1 control
    };
    for (const Case& c : cases) {
        TranslatedKey key = TranslateKey(c.functionKey, c.code);
        SCOPED_TRACE(testing::Message() << (c.functionKey ? "key code " : "character ") << c.code);
        // Only Resize is compared directly. A key the game has no code for may be dropped by
        // TranslateKey or later by TranslateDeviceKey, and the count below accepts either.
        EXPECT_EQ(key.action == KeyAction::Resize, c.action == KeyAction::Resize);
        GameKeys game = key.action == KeyAction::Deliver ? TranslateDeviceKey(key.key) : GameKeys{};
        // This must be an ASSERT because keys[0] is read next. A wrong count ends the whole test,
        // so the rows after it are not tried.
        ASSERT_EQ(game.count, c.action == KeyAction::Deliver ? 1 : 0);
        if (c.action == KeyAction::Deliver) {
            EXPECT_EQ(game.keys[0].extended, c.extended);
            EXPECT_EQ(game.keys[0].code, c.result);
        }
    }
}

namespace {
// Characters as ncurses hands them over, one key each.
std::vector<CursesKey> Typed(const std::u32string& text) {
    std::vector<CursesKey> keys;
    // Each code point becomes a plain character, even Esc and the bytes after it, so recognising a
    // sequence is left entirely to DecodeKeys.
    for (char32_t ch : text) keys.push_back(CursesKey{false, static_cast<unsigned>(ch)});
    return keys;
}
std::vector<KeyEvent> Characters(const std::string& text) {
    std::vector<KeyEvent> keys;
    // The cast keeps a byte above 127 from turning negative where char is signed.
    for (char c : text) keys.push_back(KeyEvent{false, static_cast<std::uint8_t>(c)});
    return keys;
}
KeyEvent Scan(std::uint8_t code) { return KeyEvent{true, code}; }
// What the game reads of the keys decoded.
std::vector<KeyEvent> Game(const std::vector<DeviceKey>& keys) {
    // Flattens the device keys into game keys in order. One device key may add none, as the euro
    // sign does, or two, as U+0111 does with d and j.
    std::vector<KeyEvent> out;
    for (const DeviceKey& key : keys) {
        GameKeys game = TranslateDeviceKey(key);
        for (int k = 0; k < game.count; ++k) out.push_back(game.keys[k]);
    }
    return out;
}
// Writes keys as text, so that one string comparison checks their number, order and kind, and a
// failure prints both lists. The prefix matters: the letter H is "c72 " while the up arrow is "x72
// ".
std::string Shown(const std::vector<KeyEvent>& keys) {
    std::string out;
    for (const KeyEvent& key : keys) {
        out += key.extended ? 'x' : 'c';
        out += std::to_string(key.code);
        out += ' ';
    }
    return out;
}
}  // namespace

// What arrives in one moment, ncurses having passed on what terminfo does
// not list, and the keys the game gets.
TEST(Keys, SequencesReadTogether) {
    const struct {
        const char* what;
        // All of it is decoded in one call. An octal escape ends after three digits, so "\0331" is
        // Esc followed by the digit 1.
        std::u32string ready;
        // An empty list means the input must vanish: the cut sequence Esc [ 1 2 must not reach the
        // game as typed text.
        std::vector<KeyEvent> keys;
    } cases[] = {
        {"plain text", U"abc", Characters("abc")},
        {"a lone Esc", U"\033", Characters("\033")},
        {"Esc before Enter", U"\033\r", Characters("\033\r")},
        {"keypad Enter", U"ab\033OM", Characters("ab\r")},
        {"keypad digits", U"\033Op\033Oq\033Ou\033Oy", Characters("0159")},
        {"keypad operators", U"\033Oj\033Ok\033Ol\033Om\033On\033Oo\033OX", Characters("*+,-./=")},
        {"keypad arrows and PF keys", U"\033OA\033OD\033OP\033OS", {Scan(72), Scan(75), Scan(59), Scan(62)}},
        {"unknown keypad key", U"\033OZx", Characters("x")},
        {"unknown control sequence", U"\033[1;5Ax", Characters("x")},
        {"bracketed paste", U"\033[200~uzmi\033[201~", Characters("uzmi")},
        {"sequence cut short", U"\033[12", {}},
        {"Alt and letters", U"\033d\033Q\033m", {Scan(0x20), Scan(0x10), Scan(0x32)}},
        {"Alt and digits", U"\0331\0330\033=", {Scan(0x78), Scan(0x81), Scan(0x83)}},
        {"Alt and O or [ alone", U"\033O", {Scan(0x18)}},
        {"Alt then text", U"\033defg", {Scan(0x20), KeyEvent{false, 'e'}, KeyEvent{false, 'f'}, KeyEvent{false, 'g'}}},
        {"control characters", U"\x13\x11\x1c", Characters("\x13\x11\x1c")},
        {"Serbian letters", U"ise\u0107i \u017eicu", Characters("iseci zicu")},
        {"all small letters", U"\u010d\u0107\u0161\u017e\u0111", Characters("ccszdj")},
        {"all capitals", U"\u010c\u0106\u0160\u017d\u0110", Characters("CCSZDj")},
        {"other letters through the code page", U"\u00e9\u20ac", {KeyEvent{false, 130}}},
        // what a terminal sends that is not a key
        {"mouse report", U"a\033[M !!b", Characters("ab")},
        {"mouse report at the far corner", U"\033[M#\u00ff\u00ffb", Characters("b")},
        {"mouse report, newer form", U"\033[<0;12;5Mx\033[<0;12;5m", Characters("x")},
        {"cursor position report", U"\033[24;80Rdole", Characters("dole")},
        {"device attributes", U"\033[?62;22cx", Characters("x")},
        {"colour answer ended by BEL", U"\033]11;rgb:0000/0000/0000\x07x", Characters("x")},
        {"colour answer ended by Esc \\", U"\033]10;rgb:ffff/ffff/ffff\033\\x", Characters("x")},
        {"device control string", U"\033P1$r0m\033\\x", Characters("x")},
        {"application string", U"\033_Gi=1;OK\033\\x", Characters("x")},
        {"Alt and P, no string after it", U"\033Px", {Scan(0x19), KeyEvent{false, 'x'}}},
    };
    for (const auto& c : cases) {
        // Starts as true so that the check below proves DecodeKeys clears the flag itself when no
        // resize arrived.
        bool resized = true;
        std::vector<KeyEvent> keys = Game(DecodeKeys(Typed(c.ready), resized));
        EXPECT_EQ(Shown(keys), Shown(c.keys)) << c.what;
        EXPECT_FALSE(resized) << c.what;
    }
}

// Where terminfo names Esc [ M or Esc [ < as the mouse key, ncurses gives
// that key and the report's characters follow it.
TEST(Keys, MouseKeyTakesItsReport) {
    bool resized = false;
    // This form has a fixed length: three characters follow the key, for button, column and row.
    // The blank and the two exclamation marks are used up, and the letter a is the first real key.
    std::vector<CursesKey> x10 = {{true, KEY_MOUSE}, {false, ' '}, {false, '!'}, {false, '!'}, {false, 'a'}};
    EXPECT_EQ(Shown(Game(DecodeKeys(x10, resized))), Shown(Characters("a")));
    // This form has no fixed length: numbers split by semicolons run up to a closing M or m. Here
    // 0;3;9m is swallowed and only the letter a is left.
    std::vector<CursesKey> sgr = {{true, KEY_MOUSE}, {false, '0'}, {false, ';'}, {false, '3'},
                                  {false, ';'},      {false, '9'}, {false, 'm'}, {false, 'a'}};
    EXPECT_EQ(Shown(Game(DecodeKeys(sgr, resized))), Shown(Characters("a")));
}

TEST(Keys, FunctionKeysBetweenCharacters) {
    bool resized = false;
    // The resize sits between Esc and the letter, so the two must not join into Alt and a: Esc
    // comes out as character 27 and the letter as itself. The resize gives no key and shows only
    // in the flag.
    std::vector<CursesKey> ready = {{true, KEY_UP}, {false, 27}, {true, KEY_RESIZE}, {false, 'a'}};
    EXPECT_EQ(Shown(Game(DecodeKeys(ready, resized))), Shown({Scan(72), KeyEvent{false, 27}, KeyEvent{false, 'a'}}));
    EXPECT_TRUE(resized);
}
