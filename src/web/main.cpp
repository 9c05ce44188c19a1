// The browser edition's entry: the page's arguments (/bz from the address)
// go to the game, which runs behind the browser host until it halts;
// --lang=CODE, the page's choice of edition, is taken off first, and the
// page is handed its words in that edition. The game in progress the page
// kept, if any, is continued after the title.
#include <string_view>
#include <vector>

#include "console/console.h"
#include "console/line_stream.h"
#include "lang/catalogue.h"
#include "shell/game.h"
#include "web/kept_game.h"
#include "web/page_words.h"
#include "web/web_host.h"
#include "web/web_positions.h"

int main(int argc, char** argv) {
    static WebHost host;
    InstallHost(&host);
    static BrowserPositionStore positions;
    InstallPositionStore(&positions);
    AddLineSink(&host);
    std::vector<const char*> gameArguments;
    for (int i = 0; i < argc; ++i) {
        std::string_view argument(argv[i]);
        if (i > 0 && argument.substr(0, 7) == "--lang=") {
            SetLanguage(argument.substr(7));  // an unknown code keeps the game's own
        } else {
            gameArguments.push_back(argv[i]);
        }
    }
    SendPageWords();
    KeepGameInProgress();
    GameMain(static_cast<int>(gameArguments.size()), gameArguments.data());
}
