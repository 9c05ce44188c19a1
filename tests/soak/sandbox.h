// A private temporary working directory for runs that type position names
// at random, and a guard that keeps their saves inside it.
#pragma once

#include <string>

#include "support/temp_dir.h"

// A fresh directory tree under the system's temporary folder, removed again
// by the destructor. Enter makes its innermost folder the working directory
// and Leave goes back to the one before.
//
// The working folder lies four folders deep, so a position name of at most
// 12 characters such as "../../../XYZ" still names a file inside the tree.
// While the sandbox is entered, mkstemp (which every save goes through)
// refuses any folder outside the tree, so a typed absolute name such as "/X"
// cannot create a file elsewhere; the save then fails as for a bad name.
class Sandbox {
public:
    Sandbox();
    ~Sandbox();
    Sandbox(const Sandbox&) = delete;
    Sandbox& operator=(const Sandbox&) = delete;

    void Enter();
    void Leave();

    // Removes every file the runs left anywhere in the tree, keeping the
    // folders, so that the next run starts with no position files.
    void Clear();

    // True when a save created a file since the last Clear.
    bool Touched() const;

    const std::string& Root() const { return root; }

private:
    TempDir folder;  // removed, with all the runs left in it, after Leave
    std::string root;
    std::string work;
    std::string previous;  // empty while not entered
};
