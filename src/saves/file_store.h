// Position files on disk. A save writes the whole file under a temporary name
// beside the target and renames it into place only when it is complete, so a
// failed save leaves the old file as it was. A load reads all 420 bytes
// before anything is used, so a damaged file changes nothing.
#pragma once

#include <string>
#include <sys/types.h>

#include "saves/position_bytes.h"

enum class WriteOutcome {
    Written,       // the file holds the new position
    CannotCreate,  // no file can be made under that name; nothing was changed
    Failed,        // writing, flushing, closing or renaming failed; the old file is untouched
};

enum class ReadOutcome {
    Read,      // bytes hold the first 420 bytes of the file
    NotFound,  // no file of that name can be opened (missing, bad name, a folder)
    Damaged,   // the file is shorter than 420 bytes or cannot be read
};

// Called by SavePosition with the position name exactly as given.
WriteOutcome WritePositionFile(const std::string& name, const PositionBytes& bytes);

// Called by LoadPosition with the position name exactly as given. bytes is
// changed only when the result is Read.
ReadOutcome ReadPositionFile(const std::string& name, PositionBytes& bytes);

// The system calls behind the two operations above. They point at the real
// calls; a test swaps one for a failing one to see a save or load go wrong.
struct FileCalls {
    ssize_t (*write)(int fd, const void* data, size_t size);
    ssize_t (*read)(int fd, void* data, size_t size);
    int (*fsync)(int fd);
    int (*close)(int fd);
    int (*rename)(const char* from, const char* to);
};
extern FileCalls fileCalls;
