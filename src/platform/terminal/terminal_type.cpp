// The terminal's type and its terminfo entry: TERM read once, the one
// lookup of string capabilities, whether the terminal can carry the full
// screen (looked at as ncurses starts), and reading another type's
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
// The screen ncurses set up to look at the terminal, kept for the terminal
// host: making another would read the terminal's terminfo entry again.
bool screenPrepared = false;

// The terminal type names a terminfo entry that can move the cursor. The
// entry is read once, by the newterm the terminal host then goes on with;
// until the host takes it the terminal keeps the shell's modes.
bool TerminalAddressesCursor() {
    const char* term = TerminalType();
    if (*term == '\0' || std::strcmp(term, "dumb") == 0) return false;
    use_env(FALSE);  // the window's real size, as the terminal host wants it
    use_tioctl(TRUE);
    SCREEN* screen = newterm(nullptr, stdout, stdin);
    if (screen == nullptr) return false;
    if (TerminalCapability("cup") == nullptr) {
        endwin();
        delscreen(screen);
        return false;
    }
    def_prog_mode();
    reset_shell_mode();
    screenPrepared = true;
    return true;
}
}  // namespace

bool TakePreparedScreen() {
    if (!screenPrepared) return false;
    screenPrepared = false;
    reset_prog_mode();
    return true;
}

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
