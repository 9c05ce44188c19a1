// ConcludeFinale: the board logs tfelumar off, the node shuts down, a DOS
// prompt answers DIR and TARVEN, and the game ends with the final tally.
#include "console/console.h"
#include "console/dos_colours.h"
#include "console/letter_case.h"
#include "console/sound.h"
#include "finale/finale.h"

namespace {

void LogOffLines() {
    PrintChatLine("", 0);
    PrintChatLine("Na vezi ste proveli 30 minuta 0 sekundi.", 0);
    PrintChatLine("Za danas vam ostaje 15 minuta 8 sekundi.", 0);
    PrintChatLine("", 0);
    PrintChatLine("Dovidjenja tfelumar!", 800);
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
    WriteLine("Volume in drive C is TARVEN");
    WriteLine("Directory of    C:\\");
    WriteLine();
    WriteLine();
    WriteLine("  TARVEN    EXE   12675 16.05.92. 23:11");
    WriteLine("      12675 bytes in 1 file(s)");
    WriteLine("   12728432 bytes free");
}

void RunTarven(Points finalScore, Moves finalMoves) {
    Text userName;
    WriteText("Username: ");
    ReadLine(userName);
    WriteText("Users who tarven ");
    WriteText(userName);
    WriteLine(":");
    WriteLine("NONE.");
    WriteLine();
    WriteLine();
    WriteLine();

    PlayGainMelody();
    Delay(190);
    PlayGainMelody();
    Delay(190);
    PlayGainMelody();

    WriteLine("Bravo! Sledecih nekoliko meseci si proveo u zatvoru zbog obijanja,");
    WriteLine("        ali si ipak srecan, jer znas da te na Veloru niko ne blokira.");

    SetTextColor(Colour::Green);
    WriteLine();
    WriteText("          Na kraju partije imao si ");
    WriteText(finalScore.value);
    WriteLine(" od mogucih 80.");
    WriteText("Igru si zavrsio za ");
    WriteText(finalMoves.value);
    WriteLine(" od potrebnih 23 za osvajanje svih poena.");
    WriteLine();

    SetTextColor(Colour::Red);
    HighIntensity();
    WriteLine("                           HAPPY END");
}

}  // namespace

void ConcludeFinale(Points finalScore, Moves finalMoves) {
    LogOffLines();
    WriteLine("+++ATH0");
    WriteLine("Waiting for call.");
    WriteLine("Press any key to shut down node 7.");

    WaitForShutdownKey();
    ShutdownSweep();
    WriteLine("Node 7 is now off line.");

    bool finished = false;
    while (!finished) {
        WriteText("C:\\>");
        Text command;
        ReadLine(command);
        const Text upper = UpperCase(command);
        if (!(upper == "DIR") && !(upper == "TARVEN")) WriteLine("Bad command or file name.");
        if (upper == "DIR") ListDirectory();
        if (upper == "TARVEN") {
            RunTarven(finalScore, finalMoves);
            finished = true;
        }
    }

    NormalAttribute();
    Halt(0);
}
