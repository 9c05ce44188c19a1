// The private working directory of the soak test and the fuzz targets, and
// the mkstemp guard that keeps their saves inside it.
#include "soak/sandbox.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {
std::string activeRoot;  // empty while no Sandbox exists
bool touched = false;

bool FolderInsideActiveSandbox(const char* pattern) {
    if (activeRoot.empty()) return true;
    fs::path folder = fs::path(pattern).parent_path();
    if (folder.empty()) folder = ".";
    std::error_code error;
    fs::path resolved = fs::canonical(folder, error);
    if (error) return false;
    const std::string text = resolved.string();
    return text == activeRoot ||
           (text.size() > activeRoot.size() && text.compare(0, activeRoot.size(), activeRoot) == 0 &&
            text[activeRoot.size()] == '/');
}
}  // namespace

// Takes the place of the C library's mkstemp in the programs that link this
// file: the saves create their temporary file with it beside the target.
extern "C" int mkstemp(char* pattern) {
    if (!FolderInsideActiveSandbox(pattern)) {
        errno = EACCES;
        return -1;
    }
    int fd = mkostemp(pattern, 0);
    if (fd >= 0) touched = true;
    return fd;
}

Sandbox::Sandbox() : folder("tarven-play"), root(folder.Path()) {
    if (root.empty()) throw std::runtime_error("cannot make a temporary folder");
    work = root + "/a/b/c/play";
    fs::create_directories(work);
}

Sandbox::~Sandbox() { Leave(); }

void Sandbox::Enter() {
    if (!previous.empty()) return;
    if (!activeRoot.empty()) throw std::logic_error("another sandbox is entered");
    previous = fs::current_path().string();
    fs::current_path(work);
    activeRoot = root;
}

void Sandbox::Leave() {
    if (previous.empty()) return;
    activeRoot.clear();
    std::error_code error;
    fs::current_path(previous, error);
    previous.clear();
}

void Sandbox::Clear() {
    std::error_code error;
    std::vector<fs::path> files;
    for (auto it = fs::recursive_directory_iterator(root, error); !error && it != fs::recursive_directory_iterator();
         it.increment(error)) {
        if (!it->is_directory(error)) files.push_back(it->path());
    }
    for (const fs::path& file : files) fs::remove(file, error);
    touched = false;
}

bool Sandbox::Touched() const { return touched; }
