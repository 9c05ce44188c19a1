// Position files on disk. A save writes the whole file under a temporary name
// beside the target and renames it into place only when it is complete, so a
// failed save leaves the old file as it was. A load reads all 420 bytes
// before anything is used, so a damaged file changes nothing. Only regular
// files are positions: folders, pipes, devices and terminals are refused
// without ever blocking on them.
#pragma once

#include <string>
#include <sys/types.h>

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

// Called by SavePosition with the position name exactly as given (the
// game's code page 437; the file's name on disk is its UTF-8). A name that
// is a symbolic link saves into the file it points to, unless it is someone
// else's link in a shared sticky folder. A read-only file is
// refused and left as it is; a replaced file keeps its permissions.
WriteOutcome WritePositionFile(const std::string& name, const PositionBytes& bytes);

// Called by LoadPosition with the position name exactly as given. bytes is
// changed only when the result is Read; what they hold is the caller's to
// check (CheckSavablePosition).
ReadOutcome ReadPositionFile(const std::string& name, PositionBytes& bytes);

// The system calls behind the two operations above. They point at the real
// calls; a test swaps one for a failing one to see a save or load go wrong.
struct FileCalls {
    ssize_t (*write)(int fd, const void* data, size_t size);
    ssize_t (*read)(int fd, void* data, size_t size);
    int (*fsync)(int fd);
    int (*close)(int fd);
    int (*rename)(const char* from, const char* to);
    int (*open)(const char* path, int flags, mode_t mode);
    int (*mkstemp)(char* pattern);
};
extern FileCalls fileCalls;

// How old a temporary file left by an interrupted save must be before a
// later save of the same name removes it, in seconds.
constexpr int kStaleTemporarySeconds = 60;
