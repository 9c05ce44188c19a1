// The game the benchmarks measure.
#include "the_game.h"

#include <cstdlib>

#include "support/scripted_host.h"

const char* GameBinary() {
    const char* path = std::getenv("TARVEN_BINARY");
    return path != nullptr ? path : TARVEN_BINARY_PATH;
}

std::string TitleLastWord() {
    ScriptedHost host;
    RunGame(host);  // runs out of keys at the title's key wait
    std::string row = RowTextTrimmed(host.LastPresented(), 24);
    std::size_t blank = row.rfind(' ');
    return blank == std::string::npos ? row : row.substr(blank + 1);
}
