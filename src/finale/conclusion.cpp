// ConcludeFinale: the board logs tfelumar off, the node shuts down, a DOS
// prompt answers DIR and TARVEN, and the game ends with the final tally.
#include <string>

#include "console/console.h"
#include "console/dos_colours.h"
#include "console/letter_case.h"
#include "console/line_stream.h"
#include "play/sound.h"
#include "finale/finale.h"
#include "lang/catalogue.h"

namespace {

// A whole line of the node's output, on the screen and to the line stream.
void Say(std::string_view text) {
    WriteLine(text);
    EmitLine(LineKind::Said, text);
}

void SayEmptyLines(int count) {
    for (int i = 0; i < count; ++i) Say("");
}

// Text before the cursor where the node waits for a line.
void Prompt(std::string_view text) {
    WriteText(text);
    EmitLine(LineKind::Prompt, text);
}

void LogOffLines() {
    PrintChatLine("", 0);
    PrintChatLine(Tr("Na vezi ste proveli 30 minuta 0 sekundi."), 0);
    PrintChatLine(Tr("Za danas vam ostaje 15 minuta 8 sekundi."), 0);
    PrintChatLine("", 0);
    PrintChatLine(Tr("Dovidjenja tfelumar!"), 800);
    PrintChatLine("", 0);
}

// Waits for the key that shuts the node down. An extended key arrives as 0
// and then its scan code; the scan code is taken here so it never reaches
// the prompt.
void WaitForShutdownKey() {
    if (ReadKey() == 0) ReadKey();
}

// The node powering down: 400 Hz up to 500 Hz, 20 ms a step. Sounds whatever
// the melodies switch says.
void ShutdownSweep() {
    for (unsigned hz = 400; hz <= 500; ++hz) {
        StartTone(hz);
        Delay(20);
    }
    StopTone();
}

void ListDirectory() {
    Say("Volume in drive C is TARVEN");
    Say("Directory of    C:\\");
    SayEmptyLines(2);
    Say("  TARVEN    EXE   12675 16.05.92. 23:11");
    Say("      12675 bytes in 1 file(s)");
    Say("   12728432 bytes free");
}

void RunTarven(Points finalScore, Moves finalMoves) {
    Text userName;
    Prompt("Username: ");
    ReadLine(userName);
    Say("Users who tarven " + userName.Str() + ":");
    Say("NONE.");
    SayEmptyLines(3);

    PlayGainMelody();
    Delay(190);
    PlayGainMelody();
    Delay(190);
    PlayGainMelody();

    Say(Tr("Bravo! Sledecih nekoliko meseci si proveo u zatvoru zbog obijanja,"));
    Say(Tr("        ali si ipak srecan, jer znas da te na Veloru niko ne blokira."));

    SetTextColor(Colour::Green);
    Say("");
    Say(Fill(Tr("          Na kraju partije imao si %s od mogucih 80."), {std::to_string(finalScore.value)}));
    Say(Fill(Tr("Igru si zavrsio za %s od potrebnih 23 za osvajanje svih poena."), {std::to_string(finalMoves.value)}));
    Say("");

    SetTextColor(Colour::Red);
    HighIntensity();
    Say("                           HAPPY END");
}

}  // namespace

void ConcludeFinale(Points finalScore, Moves finalMoves) {
    LogOffLines();
    Say("+++ATH0");
    Say("Waiting for call.");
    Say("Press any key to shut down node 7.");

    WaitForShutdownKey();
    ShutdownSweep();
    Say("Node 7 is now off line.");

    bool finished = false;
    while (!finished) {
        Prompt("C:\\>");
        Text command;
        ReadLine(command);
        const Text upper = UpperCase(command);
        if (!(upper == "DIR") && !(upper == "TARVEN")) Say("Bad command or file name.");
        if (upper == "DIR") ListDirectory();
        if (upper == "TARVEN") {
            RunTarven(finalScore, finalMoves);
            finished = true;
        }
    }

    NormalAttribute();
    Halt(0);
}
