// What the launcher says to a caller it does not let in or lets go, in the
// caller's edition: one line each, from the catalogues (context "door").
#pragma once

// Every node is taken: the board is busy, call again later.
const char* BusyText();
// The caller logged in without a public key that sshd reported.
const char* NoKeyText();
// The ssh command line held something other than --lang CODE and /bz.
const char* RefusedCommandText();
// The caller typed nothing for the idle time: the call is ended.
const char* IdleText();
// The board cannot take the call (its folders, the confinement, the game).
const char* OutOfOrderText();
