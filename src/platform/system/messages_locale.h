// The language of the system's own texts (strerror's): the locale's
// LC_MESSAGES, taken from the environment when such a text may first be
// needed rather than at the start, since loading it reads two files more and
// the title needs none of it.
#pragma once

// Takes LC_MESSAGES from the environment, once; later calls do nothing.
// Called by the main thread only, before any other thread starts (setlocale
// is not safe beside threads that use the locale): by main before an option
// whose files may fail, by the plain host's start, and by the terminal host
// at its first wait and before its first tone (the speaker's thread starts
// with the first tone).
void TakeMessagesLocale();
