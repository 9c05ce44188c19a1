// The melodies switch. It belongs to the game state, but the editor (F5, F6)
// and the melodies live below the world, so it is declared here on its own.
#pragma once

extern bool soundOn;
