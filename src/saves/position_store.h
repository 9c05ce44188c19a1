// The seam between the game and the place its positions are kept. The game
// calls it (SavePosition, LoadPosition, and the start-up's look-up of a
// position named on the command line); the program's entry installs one
// store before GameMain, as it installs the Host:
//   DiskPositionStore (saves/file_store.h)      files in the current folder:
//                                               the terminal and plain-text builds, the tests
//   BrowserPositionStore (web/web_positions.h)  a record each in the page's IndexedDB
// With none installed, nothing is found and nothing can be saved.
#pragma once

#include <string>

#include "saves/position_bytes.h"

enum class WriteOutcome {
    Written,       // the file holds the new position
    CannotCreate,  // the name cannot stand for a position file (a folder, a device, no such folder)
    Failed,        // the name is fine but the file was not written (read-only, no room, no folder
                   // left, I/O error); an existing file is untouched
};

enum class ReadOutcome {
    Read,        // bytes hold the first 420 bytes of the file
    NotFound,    // no position of that name: missing, bad name, or not a regular file
    Unreadable,  // the file exists but may not be opened
    Damaged,     // the file is shorter than 420 bytes or cannot be read
    BadName,     // the name cannot stand for a position (a control character, a link not to follow)
};

class PositionStore {
public:
    virtual ~PositionStore() = default;
    // Called by SavePosition with the position name exactly as given (the
    // game's code page 437); an existing position of that name is replaced
    // only when the new one is whole.
    virtual WriteOutcome Write(const std::string& name, const PositionBytes& bytes) = 0;
    // Called by LoadPosition and at start-up with the name exactly as given.
    // bytes is changed only when the result is Read.
    virtual ReadOutcome Read(const std::string& name, PositionBytes& bytes) = 0;
};

// Called by the program's entry (and the tests' scripted host) before the
// game runs; the store must outlive the game. nullptr takes it away.
void InstallPositionStore(PositionStore* store);
// The store installed, or one that holds nothing and refuses every save.
PositionStore& InstalledPositionStore();
