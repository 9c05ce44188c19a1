// Positions in the browser: every position is a record of its own in the
// page's IndexedDB store (positions.js), written and read while the game
// waits, so every tab sees every other tab's saves. This file gives the
// browser build the file store's two operations (WritePositionFile and
// ReadPositionFile of saves/file_store.h); the build links no position
// files. It also checks a file the player hands to the page before the page
// stores it.
#pragma once

#include <string_view>

// Whether the store can keep a position under `name`: a plain name, since
// the browser has no folders ("../X" and "/tarven/Z" name none).
bool IsStorableName(std::string_view name);
