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
#include "saves/position_store.h"

// The store of the terminal and plain-text builds (and the tests): position
// files in the folder the game was started from.
class DiskPositionStore : public PositionStore {
public:
    WriteOutcome Write(const std::string& name, const PositionBytes& bytes) override;
    ReadOutcome Read(const std::string& name, PositionBytes& bytes) override;
    WriteFailure LastWriteFailure() const override;
};

// Called by DiskPositionStore::Write with the position name exactly as given (the
// game's code page 437; the file's name on disk is its UTF-8). A name that
// is a symbolic link saves into the file it points to, unless it is someone
// else's link in a shared sticky folder. A read-only file is
// refused and left as it is; a replaced file keeps its permissions.
WriteOutcome WritePositionFile(const std::string& name, const PositionBytes& bytes);

// Why the last WritePositionFile that gave Failed failed.
WriteFailure LastPositionFileFailure();

// Called by DiskPositionStore::Read with the position name exactly as given. bytes is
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
    int (*open)(const char* path, int flags, mode_t mode);
    int (*mkstemp)(char* pattern);
};
extern FileCalls fileCalls;

// How old a temporary file left by an interrupted save must be before a
// later save of the same name removes it, in seconds.
constexpr int kStaleTemporarySeconds = 60;
