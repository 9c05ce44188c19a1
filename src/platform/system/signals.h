// Signals while the terminal is in the game's hands. The handlers only note
// the signal and wake the waiting host through a self-pipe; the host acts on
// it at a safe point. Fatal signals restore the terminal with
// async-signal-safe calls and then take their default course.
#pragma once

#include <termios.h>

#include <string>

// What the host has to do after a wake-up.
struct PendingSignals {
    int quit = 0;          // SIGINT, SIGTERM, SIGHUP or another ending signal: end the game
    bool suspend = false;  // SIGTSTP: give the terminal back and stop
    bool resize = false;   // SIGWINCH: the window changed size
    bool resumed = false;  // SIGCONT: redraw, someone may have painted over us
};

// Called once after ncurses has started. `wakeFd` is the write end of the
// host's self-pipe (non-blocking). For fatal signals: the terminal's fd, its
// modes from before ncurses started, the bytes that leave the terminal's
// special modes, and the saved stderr to put back.
void InstallSignalHandlers(int wakeFd, int terminalFd, const termios& shellModes, const std::string& restoreBytes,
                           int savedStderr);

// Called by the host once: what prints the last screen into the normal
// screen (with async-signal-safe calls), for a fatal signal to leave it in
// view as the other exits do.
void SetLastScreenPrinter(void (*print)(int fd));

// Lets the host wait for keys in a blocking read of `fd`, which must be
// an opening of the terminal of the host's own (no other program shares its
// flags): from now on a wake signal makes the file non-blocking, so that a
// read under way or about to begin returns at once. Every thread but the
// main one blocks the wake signals (the sound's writer does); a signal that
// still reaches another thread is passed on to the main one.
void InterruptReadsOn(int fd);

// Makes the reads blocking again after a signal made them non-blocking;
// true if it had. Called before TakePendingSignals, so that a signal that
// comes between the two is taken, not lost.
bool RestoreBlockingReads();

// Takes the signals that arrived since the last call.
PendingSignals TakePendingSignals();

// Whether RestoreBlockingReads or TakePendingSignals has anything to do: a
// look at the flags alone, for a host that checks before every key.
bool SignalsArrived();

// Ctrl-Z: stops the process with the default action; returns once it is
// continued (after `fg` or `bg`). While it is stopped, a signal that ends
// the game ends the process at once by its default action.
void StopProcess();

// The ending signal that has arrived (0 for none), without taking it.
int QuitSignalArrived();
