// The one lookup of string capabilities.
#include "platform/terminal/capability.h"

#include "platform/terminal/curses_wide.h"

#include <term.h>  // after curses, for its many macros

const char* TerminalCapability(const char* name) {
    const char* value = tigetstr(name);
    if (value == nullptr || value == reinterpret_cast<const char*>(-1)) return nullptr;
    return value;
}
