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
    Damaged,     // the file is not exactly 420 bytes long or cannot be read
    BadName,     // the name cannot stand for a position (a control character, a link not to follow)
};

// Why a save failed (WriteOutcome::Failed), as far as the store can tell.
enum class SaveFailure {
    Unknown,       // an I/O error, or nothing more is known
    FolderGone,    // the folder the game was started in has been removed
    NoPermission,  // the folder may not be written in (or the disk is read-only)
    ReadOnlyFile,  // the position's file is write-protected
    DiskFull,      // no room left on the disk (or in the browser's storage)
    FileTooBig,    // the file would pass the size limit (ulimit -f)
    TooManyFiles,  // the program may open no more files (ulimit -n)
};

struct WriteFailure {
    SaveFailure why = SaveFailure::Unknown;
    // Where a save could go instead (a folder the player may write in),
    // when the folder was not writable; empty when none is known.
    std::string instead;
};

class PositionStore {
public:
    virtual ~PositionStore() = default;
    // Called by SavePosition with the position name exactly as given (the
    // game's code page 437); an existing position of that name is replaced
    // only when the new one is whole.
    virtual WriteOutcome Write(const std::string& name, const PositionBytes& bytes) = 0;
    // Called by LoadPosition and at start-up with the name exactly as given.
    // bytes is changed only when the result is Read; what they hold is the
    // caller's to check (CheckSavablePosition).
    virtual ReadOutcome Read(const std::string& name, PositionBytes& bytes) = 0;
    // Called by SavePosition after a Write that gave Failed: why.
    virtual WriteFailure LastWriteFailure() const { return {}; }
};

// Called by the program's entry (and the tests' scripted host) before the
// game runs; the store must outlive the game. nullptr takes it away.
void InstallPositionStore(PositionStore* store);
// The store installed, or one that holds nothing and refuses every save.
PositionStore& InstalledPositionStore();
