// Which of the two ways to play this run uses: the full screen needs a
// terminal on both standard input and output that can address the cursor;
// otherwise (or when asked) the game is played as lines of plain text.
#pragma once

bool PlainTextWanted(bool asked);
