// The game in progress kept by the page: after every turn the game's
// position (the same 420 bytes a save writes) goes to the page, which keeps
// it in IndexedDB apart from the named positions; at start the page hands
// back the game to continue, if any. It is no save to the game: it marks
// nothing saved, and named positions and the quit question are as they
// were.
#pragma once

// Called by main before GameMain: after the title the game continues the
// game the page kept, if it has one the game could have saved, and hands
// every turn's position to the page.
void KeepGameInProgress();
