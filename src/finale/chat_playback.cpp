// RunFinale: the set-up of the node's screen, the player of the chat script,
// the time-limit beeps and the logoff confirmation erased right to left.
#include <string_view>

#include "console/console.h"
#include "console/dos_colours.h"
#include "console/line_stream.h"
#include "finale/chat_script.h"
#include "finale/finale.h"
#include "lang/catalogue.h"

namespace {

constexpr unsigned kBoardPaceMs = 15;

Text lastTyped;  // what tfelumar typed last, for the board's echo

void WriteAtBoardPace(std::string_view text) {
    for (char c : text) {
        WriteText(c);
        Delay(kBoardPaceMs);
    }
}

void SpeakerLine(const char* header, int colour, const Text& text, unsigned pauseMs) {
    // The handles are the board's; the words said are the edition's.
    PrintSpeakerHeader(header, 0);
    SetTextColor(colour);
    PrintChatLine(text, pauseMs);
}

// The board's warning that the call's time is nearly up. Sounds whatever the
// melodies switch says.
void TimeLimitBeeps() {
    StartTone(1000);
    Delay(200);
    StopTone();
    Delay(80);
    StartTone(1000);
    Delay(200);
    StopTone();
}

// "Kraj rada (Da/Ne)? D": the initials (after the bracket and the slash)
// and the answer (the last character) in white, written at once, the rest
// in cyan at the board's pace; then the row is wiped from right to left,
// leaving the cursor at column 1 with white in force.
void ConfirmLogoff() {
    const std::string_view question = Tr("Kraj rada (Da/Ne)? D");
    for (std::size_t i = 0; i < question.size(); ++i) {
        const bool white = i + 1 == question.size() || (i > 0 && (question[i - 1] == '(' || question[i - 1] == '/'));
        if (white) {
            SetTextColor(Colour::White);
            WriteText(question[i]);
        } else {
            SetTextColor(Colour::Cyan);
            WriteAtBoardPace(question.substr(i, 1));
        }
    }
    EmitLine(LineKind::Said, question);

    while (WhereX() > 1) {
        GotoXY(WhereX() - 1, WhereY());
        WriteText(' ');
        GotoXY(WhereX() - 1, WhereY());
        Delay(kBoardPaceMs);
    }
}

void PlayStep(const ChatStep& step) {
    switch (step.kind) {
    case StepKind::Speaker:
        SpeakerLine(step.header, step.colour, Tr(step.text), step.pauseMs);
        break;
    case StepKind::Notice:
        PrintChatLine(Tr(step.text), step.pauseMs);
        break;
    case StepKind::Typing:
        lastTyped = Tr(step.text);
        PrintPlayerTyping(lastTyped, step.pauseMs);
        break;
    case StepKind::Echo: {
        Text echo(" ");
        echo.Append(lastTyped.View());
        SpeakerLine(step.header, step.colour, echo, step.pauseMs);
        break;
    }
    case StepKind::Profile:
        PrintSpeakerHeader(step.header, 0);
        PrintSpeakerHeader(Tr(step.place), 0);
        PrintChatLine(Tr(step.text), step.pauseMs);
        break;
    case StepKind::Beeps:
        TimeLimitBeeps();
        break;
    case StepKind::Logoff:
        ConfirmLogoff();
        break;
    }
}

}  // namespace

void RunFinale(Points finalScore, Moves finalMoves) {
    SetTextColor(Colour::White);
    SetTextBackground(Colour::Black);
    LowIntensity();  // light grey on black
    ClearScreen();
    Delay(500);
    GotoXY(1, 1);

    lastTyped.Clear();
    for (std::size_t i = 0; i < chatScriptLength; ++i) PlayStep(chatScript[i]);

    ConcludeFinale(finalScore, finalMoves);
}
