// The program's entry: options first, then the terminal host becomes the
// machine and the game starts. The game ends the program through Halt.
#include <clocale>

#include "console/console.h"
#include "platform/options.h"
#include "platform/standard_files.h"
#include "platform/terminal_host.h"
#include "shell/game.h"

int main(int argc, char** argv) {
    PrepareStandardFiles();
    Options options;
    if (int code = ParseOptions(argc, argv, options); code >= 0) return code;
    std::setlocale(LC_ALL, "");
    TerminalHost host;
    InstallHost(&host);
    GameMain(static_cast<int>(options.gameArguments.size()), options.gameArguments.data());
}
