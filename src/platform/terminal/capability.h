// A string capability of the terminal's terminfo entry, after setupterm or
// newterm: nullptr when the entry lacks it (terminfo's absent and cancelled
// values both).
#pragma once

const char* TerminalCapability(const char* name);
