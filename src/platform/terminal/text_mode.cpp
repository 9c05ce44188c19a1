// PlainTextWanted: the terminals and terminfo looked at before ncurses starts.
#include "platform/terminal/text_mode.h"

#include <unistd.h>

#include <cstdlib>
#include <cstring>

#include "platform/terminal/capability.h"
#include "platform/terminal/curses_wide.h"
#include <term.h>

namespace {
// The terminal type names a terminfo entry that can move the cursor.
bool TerminalAddressesCursor() {
    const char* term = std::getenv("TERM");
    if (term == nullptr || *term == '\0' || std::strcmp(term, "dumb") == 0) return false;
    int status = 0;
    if (setupterm(nullptr, STDOUT_FILENO, &status) != OK) return false;
    bool addresses = TerminalCapability("cup") != nullptr;
    del_curterm(cur_term);
    return addresses;
}
}  // namespace

bool PlainTextWanted(bool asked) {
    if (asked) return true;
    if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) return true;
    return !TerminalAddressesCursor();
}
