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
void InstallSignalHandlers(int wakeFd, int terminalFd, const termios& shellModes,
                           const std::string& restoreBytes, int savedStderr);

// Called by the host whenever the screen changes: the bytes that print it
// into the normal screen (empty when nothing needs printing), for a fatal
// signal to leave the last screen in view as the other exits do.
void PublishLastScreen(std::string bytes);

// Takes the signals that arrived since the last call.
PendingSignals TakePendingSignals();

// Ctrl-Z: stops the process with the default action; returns once it is
// continued (after `fg` or `bg`). While it is stopped, a signal that ends
// the game ends the process at once by its default action.
void StopProcess();

// The ending signal that has arrived (0 for none), without taking it.
int QuitSignalArrived();

// Blocks the signals the host handles in the calling thread (for threads
// that libraries start, so that signals reach the main thread's wait).
void BlockHostSignals();
