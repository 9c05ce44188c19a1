// Reading another terminal type's entry, for measuring and testing the
// writer on terminals other than the one we run on.
#include "platform/terminal/curses_wide.h"
#include "platform/terminal/screen_writer.h"

#include <term.h>  // setupterm; after curses, and last, for its many macros

bool TerminalCaps::Load(const char* term, TerminalCaps& caps, int& colours, int& pairs) {
    int error = 0;
    if (setupterm(term, 1, &error) != OK) return false;
    caps = FromTerminfo();
    colours = tigetnum("colors");
    pairs = tigetnum("pairs");
    return true;
}
