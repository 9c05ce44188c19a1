// The names around a position file: where a symbolic link leads, the folder
// and base of a path, and the temporary files a save makes beside its target.
#pragma once

#include <string>

// The name of a position on disk: the name as the game shows it (code page
// 437) in UTF-8, so that what the player typed is what the shell lists and
// takes back; ASCII names stay as they are. False for a name with a control
// character, which names no position.
bool DiskName(const std::string& shown, std::string& disk);

// Follows `name` through symbolic links to the file they end at (which need
// not exist yet). False for a loop of links, and for a link the system
// would not follow either: one in a sticky folder that anyone may write
// to, owned by neither this user nor the folder's owner (someone else's
// link in /tmp must not send a save or a load elsewhere).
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
