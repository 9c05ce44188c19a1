// Positions in the browser: every position is a record of its own in the
// page's IndexedDB store (positions.js), written and read while the game
// waits, so every tab sees every other tab's saves. The browser's entry
// installs this store (saves/position_store.h); the build links no position
// files. It also checks a file the player hands to the page before the page
// stores it.
#pragma once

#include <string>
#include <string_view>

#include "saves/position_store.h"

class BrowserPositionStore : public PositionStore {
public:
    // A name the store cannot keep is one no file can be created under, as
    // a name with a missing folder is in the terminal: "Nemoguce ime.".
    WriteOutcome Write(const std::string& name, const PositionBytes& bytes) override;
    ReadOutcome Read(const std::string& name, PositionBytes& bytes) override;
    WriteFailure LastWriteFailure() const override;

private:
    WriteFailure lastFailure;
};

// Whether the store can keep a position under `name`: a plain name, since
// the browser has no folders ("../X" and "/tarven/Z" name none).
bool IsStorableName(std::string_view name);
