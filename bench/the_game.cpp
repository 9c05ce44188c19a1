// The game the benchmarks measure.
#include "the_game.h"

#include <cstdlib>

#include "platform/terminal/screen_writer.h"
#include "support/scripted_host.h"

// Settles what is measured: an environment variable overrides the built-in program path, a
// scripted in-process run yields the title's closing word, and terminal names are filtered by
// whether their capabilities load.
const char* GameBinary() {
    const char* path = std::getenv("TARVEN_BINARY");
    return path != nullptr ? path : TARVEN_BINARY_PATH;
}

std::string TitleLastWord() {
    ScriptedHost host;
    RunGame(host);  // runs out of keys at the title's key wait
    std::string row = RowTextTrimmed(host.LastPresented(), 24);
    std::size_t blank = row.rfind(' ');
    // A row without a blank is returned whole; otherwise "AB CD" gives "CD".
    return blank == std::string::npos ? row : row.substr(blank + 1);
}

std::vector<std::string> KnownTerms() {
    std::vector<std::string> terms;
    for (const char* term : kTerms) {
        TerminalCaps caps;
        int colours = 0, pairs = 0;
        if (TerminalCaps::Load(term, caps, colours, pairs)) terms.push_back(term);
    }
    return terms;
}
