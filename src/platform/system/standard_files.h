// The process's standard files and signals as the game needs them before
// anything else runs.
#pragma once

// Called first thing by main. Opens /dev/null onto any of fds 0, 1 and 2
// that the caller left closed: otherwise the next file or pipe the program
// opens would take that number and be read or written as the terminal. A
// missing input then reads as the end of input. Also ignores SIGXFSZ, so
// that a write past the file size limit fails with EFBIG and the save that
// made it says so, instead of the game being killed. At the program's end,
// a write to standard output that failed is said on standard error and the
// exit code becomes 1 (a closed standard output counts as one that fails).
void PrepareStandardFiles();

// Remembers why a write to standard output failed (its errno), for the
// message at the program's end: stdio keeps only that one failed.
void NoteStandardOutputError(int error);
