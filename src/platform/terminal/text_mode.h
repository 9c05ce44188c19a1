// Which of the two ways to play this run uses: the full screen needs a
// terminal on both standard input and output that can address the cursor;
// otherwise (or when asked) the game is played as lines of plain text.
#pragma once

bool PlainTextWanted(bool asked);

// After PlainTextWanted chose the full screen, ncurses' screen is already
// made (its terminfo entry read): true, once, with the terminal put in the
// modes ncurses set up; false when there is none to take.
bool TakePreparedScreen();
