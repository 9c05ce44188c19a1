// The board's nodes: one lock file per caller that may be connected at
// once. A call holds a node's lock for as long as it lasts; the lock goes
// with the launcher's process, however it ends, so a node is never lost.
#pragma once

#include <string>

// Takes a free node among `count` in `folder` (made if missing). The
// descriptor that holds it (closed on exec) is returned; -1 when every
// node is taken, -2 when the folder or its files cannot be used.
int TakeNode(const std::string& folder, int count);
