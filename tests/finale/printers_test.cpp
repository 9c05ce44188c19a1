// The three line printers on their own: the colour rules of a board line,
// the who-list activity column, the header colours and the paces.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "play_finale.h"

namespace {

constexpr int kBefore = 5;  // magenta: a colour none of the rules sets
constexpr const char* kHex = "0123456789abcdef";

// Colours of the written characters of row 3, as a string of hex digits.
std::string ColoursOfRow(const Screen& screen, std::size_t length) {
    std::string colours;
    for (int c = 1; c <= static_cast<int>(length); ++c) colours.push_back(kHex[Foreground(screen, c, 3)]);
    return colours;
}

struct ChatLineCase {
    const char* text;
    int upTo19;  // colour of characters 1..19
    int from20;  // colour from character 20 on
};

TEST(PrintChatLine, AppliesItsColourRulesInOrderAndColoursTheActivityColumn) {
    const ChatLineCase cases[] = {
        {" keeps the colour in force", kBefore, kBefore},
        {"Starts with a letter: white", 15, 15},
        {"Xse ukljucuje", 3, 3},
        {" (x napusta razgovor)", 3, 3},
        {" clan od", 6, 6},
        {"Poslednji poziv", 6, 6},
        {"clan od se ukljucuje", 6, 6},  // the brown rule comes last and wins
        {"kadrena      16:21 -- Chat", 15, 12},
        {"ddravinelkov 16:11 -- File Transfer", 15, 12},
        {"borkanest    15:59 -- Velor", 15, 3},
        {"jkrlanica    16:20 -- Page Off", 15, 3},
        {"kadrena     16:21 -- Chat", 15, 15},    // Chat at character 22
        {"kadrena       16:21 -- Chat", 15, 15},  // Chat at character 24
        {"Chat         16:21 -- Chat", 15, 15},   // the leftmost Chat is at 1
        {"Velor        16:21 -- Chat", 15, 12},   // only the word's own leftmost counts
        {" tfelumar    16:23 -- Chat", kBefore, 12},
        {"(zela se ukljucuje)  Velor", 3, 3},   // Velor at 22
        {"Poslednji poziv ...  Chat", 6, 6},    // Chat at 22
        {"Poslednji poziv  ..  -Chat", 6, 12},  // Chat at 23 turns it light red
    };
    for (const ChatLineCase& c : cases) {
        SCOPED_TRACE(c.text);
        RecordingHost host;
        InstallHost(&host);
        GotoXY(1, 3);
        SetTextColor(kBefore);
        PrintChatLine(c.text, 70);
        const std::string text = c.text;
        std::string want;
        for (std::size_t i = 1; i <= text.size(); ++i) want.push_back(kHex[i < 20 ? c.upTo19 : c.from20]);
        EXPECT_EQ(RowTextTrimmed(CurrentScreen(), 3), text);
        EXPECT_EQ(ColoursOfRow(CurrentScreen(), text.size()), want);
        EXPECT_EQ(host.NowMs(), 15 * static_cast<long long>(text.size()) + 70);
        EXPECT_EQ(WhereX(), 1);
        EXPECT_EQ(WhereY(), 4);
    }
}

TEST(PrintChatLine, AnEmptyTextPrintsOnlyTheLineEndAndThePauseKeepingTheColour) {
    RecordingHost host;
    InstallHost(&host);
    GotoXY(7, 3);
    SetTextColor(kBefore);
    PrintChatLine("", 250);
    EXPECT_EQ(RowTextTrimmed(CurrentScreen(), 3), "");
    EXPECT_EQ(WhereX(), 1);
    EXPECT_EQ(WhereY(), 4);
    EXPECT_EQ(TextAttribute() & 0x0F, kBefore);
    EXPECT_EQ(host.NowMs(), 250);
}

TEST(PrintSpeakerHeader, IsWhiteOrYellowForBeogradAndLeavesTheCursorOnTheRow) {
    const struct {
        const char* text;
        int colour;
    } cases[] = {{"kadrena --", 15}, {"tfelumar **", 15}, {"BEOGRAD,", 14}, {"iz BEOGRAD-a ", 14}, {"Beograd", 15}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        RecordingHost host;
        InstallHost(&host);
        GotoXY(1, 3);
        PrintSpeakerHeader(c.text, 40);
        const std::string text = c.text;
        EXPECT_EQ(ColoursOfRow(CurrentScreen(), text.size()), std::string(text.size(), kHex[c.colour]));
        EXPECT_EQ(RowText(CurrentScreen(), 3).substr(0, text.size()), text);
        EXPECT_EQ(WhereX(), static_cast<int>(text.size()) + 1);
        EXPECT_EQ(WhereY(), 3);
        EXPECT_EQ(TextAttribute() & 0x0F, c.colour);  // left in force for what follows
        EXPECT_EQ(host.NowMs(), 15 * static_cast<long long>(text.size()) + 40);
    }
}

TEST(PrintPlayerTyping, TypesInWhiteAtAHumanPaceAndPausesBeforeTheLineEnd) {
    const std::string text = "..res re zela";
    RecordingHost host;
    InstallHost(&host);
    GotoXY(1, 3);
    SetTextColor(kBefore);
    PrintPlayerTyping(Text(text), 330);
    EXPECT_EQ(RowTextTrimmed(CurrentScreen(), 3), text);
    EXPECT_EQ(ColoursOfRow(CurrentScreen(), text.size()), std::string(text.size(), 'f'));
    const long long n = static_cast<long long>(text.size());
    EXPECT_GE(host.NowMs(), 30 * n + 330);
    EXPECT_LE(host.NowMs(), 79 * n + 330);
    // The pause is spent with the cursor still after the last character: the
    // last screen shown is the one after the last character's own delay began,
    // not one with the cursor already on the next row.
    ASSERT_FALSE(host.frames.empty());
    EXPECT_GE(host.frames.back().atMs, host.NowMs() - 330 - 79);
    EXPECT_LE(host.frames.back().atMs, host.NowMs() - 330 - 30);
    EXPECT_EQ(host.frames.back().screen.cursorX, static_cast<int>(n) + 1);
    EXPECT_EQ(host.frames.back().screen.cursorY, 3);
    EXPECT_EQ(WhereX(), 1);
    EXPECT_EQ(WhereY(), 4);
}

}  // namespace
