// TAB completion of the last word of the command line from the verb and
// noun tables.
#pragma once

#include "console/bounded_string.h"

// Completes the line in place; beeps when nothing matches. The caller then
// turns the line to lower case and redraws it.
void CompleteWord(Text& line);
