// The browser edition's entry: the page's arguments (/bz from the address)
// go to the game, which runs behind the browser host until it halts.
#include "console/console.h"
#include "console/line_stream.h"
#include "shell/game.h"
#include "web/web_host.h"

int main(int argc, char** argv) {
    static WebHost host;
    InstallHost(&host);
    AddLineSink(&host);
    GameMain(argc, argv);
}
