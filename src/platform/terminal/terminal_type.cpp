// The terminal's type and its terminfo entry: TERM read once, the one
// lookup of string capabilities, whether the terminal can carry the full
// screen (looked at before ncurses starts), and reading another type's
// entry, for measuring and testing the writer on terminals other than the
// one we run on.
#include "platform/terminal/terminal_type.h"

#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/terminal/curses_wide.h"
#include "platform/terminal/screen_writer.h"

#include <term.h>  // after curses, and last, for its many macros

const char* TerminalType() {
    static const std::string type = [] {
        const char* term = std::getenv("TERM");
        return std::string(term != nullptr ? term : "");
    }();
    return type.c_str();
}

const char* TerminalCapability(const char* name) {
    const char* value = tigetstr(name);
    if (value == nullptr || value == reinterpret_cast<const char*>(-1)) return nullptr;
    return value;
}

namespace {
// The terminal type names a terminfo entry that can move the cursor.
bool TerminalAddressesCursor() {
    const char* term = TerminalType();
    if (*term == '\0' || std::strcmp(term, "dumb") == 0) return false;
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

bool TerminalCaps::Load(const char* term, TerminalCaps& caps, int& colours, int& pairs) {
    int error = 0;
    if (setupterm(term, 1, &error) != OK) return false;
    caps = FromTerminfo();
    colours = tigetnum("colors");
    pairs = tigetnum("pairs");
    return true;
}
