// The three line printers of the chat replay: a line of the board's output,
// the name part that opens a chat line, and the node's user typing a line.
#include <string_view>

#include "console/console.h"
#include "console/dos_colours.h"
#include "console/line_stream.h"
#include "finale/finale.h"
#include "lang/catalogue.h"

namespace {

constexpr unsigned kBoardPaceMs = 15;  // the board prints one character per 15 ms

// The row being printed, told to the line stream whole when it ends: a
// speaker's header waits here for the text that follows it on the row.
Text row;

void EndRow(const Text& text) {
    row.Append(text.View());
    EmitLine(LineKind::Said, row.View());
    row.Clear();
}

bool Contains(const Text& text, std::string_view part) { return text.View().find(part) != std::string_view::npos; }

// True when the leftmost occurrence of `word` begins at character 23, where
// the activity column of the who-list starts.
bool ActivityAt23(const Text& text, std::string_view word) { return text.View().find(word) == 22; }

}  // namespace

void PrintChatLine(const Text& text, unsigned pauseMs) {
    // The later rules override the earlier ones.
    if (!text.Empty() && text[0] != ' ') SetTextColor(Colour::White);
    // TRANSLATORS: the parts of the chat's notices that choose their colour
    // must be parts of the translated notices too.
    if (Contains(text, TrIn("chat colour", "se ukljucuje")) || Contains(text, TrIn("chat colour", "napusta razgovor")))
        SetTextColor(Colour::Cyan);
    if (Contains(text, TrIn("chat colour", "clan od")) || Contains(text, TrIn("chat colour", "slednji poziv"))) {
        SetTextColor(Colour::Yellow);
        LowIntensity();  // brown
    }

    // Who-list lines: the activity, from its leading dashes at column 20 on,
    // is light red while busy and cyan while idle.
    const bool busy = ActivityAt23(text, "File Transfer") || ActivityAt23(text, "Chat");
    const bool idle = ActivityAt23(text, "Velor") || ActivityAt23(text, "Page Off");

    for (std::size_t i = 0; i < text.Length(); ++i) {
        if (i + 1 == 20) {
            if (busy) SetTextColor(Colour::LightRed);
            else if (idle) SetTextColor(Colour::Cyan);
        }
        WriteText(text[i]);
        Delay(kBoardPaceMs);
    }
    WriteLine();
    EndRow(text);
    Delay(pauseMs);
}

void PrintSpeakerHeader(const Text& text, unsigned pauseMs) {
    SetTextColor(Contains(text, TrIn("chat colour", "BEOGRAD")) ? Colour::Yellow : Colour::White);
    for (std::size_t i = 0; i < text.Length(); ++i) {
        WriteText(text[i]);
        Delay(kBoardPaceMs);
    }
    row.Append(text.View());
    Delay(pauseMs);
}

void PrintPlayerTyping(const Text& text, unsigned pauseMs) {
    SetTextColor(Colour::White);
    for (std::size_t i = 0; i < text.Length(); ++i) {
        WriteText(text[i]);
        Delay(30 + static_cast<unsigned>(Random(50)));  // a human's uneven pace
    }
    Delay(pauseMs);
    WriteLine();
    EndRow(text);
}
