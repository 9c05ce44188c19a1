// The terminal's type: TERM, read once when the program starts, and what
// its terminfo entry says. Which of the two ways to play a run uses: the
// full screen needs a terminal on both standard input and output that can
// address the cursor; otherwise (or when asked) the game is played as lines
// of plain text.
#pragma once

// TERM as the program was started with it ("" when unset). Everything that
// asks which terminal this is asks here.
const char* TerminalType();

// A string capability of the terminal's terminfo entry, after setupterm or
// newterm: nullptr when the entry lacks it (terminfo's absent and cancelled
// values both).
const char* TerminalCapability(const char* name);

// Called by main before any host starts: whether this run plays as plain
// text (asked is --plain).
bool PlainTextWanted(bool asked);

// After PlainTextWanted chose the full screen, ncurses' screen is already
// made (its terminfo entry read): true, once, with the terminal put in the
// modes ncurses set up; false when there is none to take.
bool TakePreparedScreen();
