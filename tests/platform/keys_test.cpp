// ncurses keys to the PC keyboard's characters and scan codes.
#include "platform/keys.h"

#include <gtest/gtest.h>

#include "platform/curses_wide.h"

namespace {
struct Case {
    bool functionKey;
    unsigned code;
    KeyAction action;
    bool extended;
    int result;
};
}  // namespace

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
        {false, 0x00E9, KeyAction::Deliver, false, 130},   // é
        {false, 0x2588, KeyAction::Deliver, false, 219},   // █
        {false, 0x20AC, KeyAction::Ignore, false, 0},      // €
        {false, 0x0161, KeyAction::Ignore, false, 0},      // š
        {false, 0x0085, KeyAction::Ignore, false, 0},      // a C1 control
    };
    for (const Case& c : cases) {
        TranslatedKey key = TranslateKey(c.functionKey, c.code);
        SCOPED_TRACE(testing::Message() << (c.functionKey ? "key code " : "character ") << c.code);
        EXPECT_EQ(key.action, c.action);
        if (c.action == KeyAction::Deliver) {
            EXPECT_EQ(key.event.extended, c.extended);
            EXPECT_EQ(key.event.code, c.result);
        }
    }
}
