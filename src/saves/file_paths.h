// The names around a position file: where a symbolic link leads, the folder
// and base of a path, and the temporary files a save makes beside its target.
#pragma once

#include <string>

// Follows `name` through symbolic links to the file they end at (which need
// not exist yet). False for a loop of links.
bool FollowLinks(const std::string& name, std::string& target);

// "DIR/SUB/NAME" gives "DIR/SUB/" and "NAME"; a name without a slash has an
// empty folder (the current one).
std::string FolderOf(const std::string& path);
std::string BaseOf(const std::string& path);

// The mkstemp pattern of a save of `path`: ".NAME.tmp.XXXXXX" in its folder.
// It starts with a dot and is longer than any position name, so it never
// stands for a position of its own.
std::string TemporaryPattern(const std::string& path);

// Removes the temporary files an interrupted save of `base` left in
// `folder`: only names of exactly that pattern, only regular files of this
// user, only those not changed for `olderThanSeconds` (a save running now in
// another game is younger than that).
void RemoveStaleTemporaries(const std::string& folder, const std::string& base, int olderThanSeconds);
