// PlainTextWanted: the terminals and terminfo looked at as ncurses starts.
#include "platform/terminal/text_mode.h"

#include <unistd.h>

#include <cstdlib>
#include <cstring>

#include "platform/terminal/capability.h"
#include "platform/terminal/curses_wide.h"

namespace {
// The screen ncurses set up to look at the terminal, kept for the terminal
// host: making another would read the terminal's terminfo entry again.
bool screenPrepared = false;

// The terminal type names a terminfo entry that can move the cursor. The
// entry is read once, by the newterm the terminal host then goes on with;
// until the host takes it the terminal keeps the shell's modes.
bool TerminalAddressesCursor() {
    const char* term = std::getenv("TERM");
    if (term == nullptr || *term == '\0' || std::strcmp(term, "dumb") == 0) return false;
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
