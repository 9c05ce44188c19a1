// The melodies switch: F5 and F6 in the editor set it, the melodies and the
// confirmation tones of saves and loads read it. It lives on the play
// screen, beside the melodies, in a header that includes nothing, so the
// game state can hold it without a loop.
#pragma once

extern bool soundOn;  // true at start; "/bz" on the command line clears it
