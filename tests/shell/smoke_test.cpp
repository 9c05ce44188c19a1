// Start-up, the title screen and the first turn through the real game code.
#include <gtest/gtest.h>

#include "console/console.h"
#include "support/scripted_host.h"
#include "world/game_state.h"

TEST(StartUp, TitleThenRoomOneThenUnknownWord) {
    ScriptedHost host;
    host.Key(' ').Command("xyz");
    GameResult result = RunGame(host);
    EXPECT_TRUE(result.exhausted);
    auto window = MessageWindow(CurrentScreen());
    EXPECT_EQ(window[10], "Zao mi je. Ne razumem \"XYZ\".");
    EXPECT_EQ(moves, 1);
}
