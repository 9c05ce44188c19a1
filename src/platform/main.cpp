// The program's entry: the terminal host becomes the machine and the game
// starts. The game ends the program through Halt.
#include <clocale>

#include "console/console.h"
#include "platform/terminal_host.h"
#include "shell/game.h"

int main(int argc, char** argv) {
    std::setlocale(LC_ALL, "");
    TerminalHost host;
    InstallHost(&host);
    GameMain(argc, argv);
}
