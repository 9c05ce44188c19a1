// The melodies switch: F5 and F6 in the editor set it, the melodies and the
// confirmation tones of saves and loads read it. It lives in the console,
// beside the melodies, so the console links on its own.
#pragma once

extern bool soundOn;  // true at start; "/bz" on the command line clears it
