// Temporary folders for tests and benchmarks that write files: a fresh
// folder under the system's temporary folder, removed with everything in it
// when the object goes, and a guard that makes a folder the working one for
// its lifetime. Header-only, so programs without the test library use it too.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

class TempDir {
public:
    // The folder is named <prefix>-XXXXXX; Path() is empty when it could not be made.
    explicit TempDir(const std::string& prefix = "tarven") {
        std::error_code error;
        const std::filesystem::path base = std::filesystem::temp_directory_path(error);
        const std::string pattern = ((error ? std::filesystem::path("/tmp") : base) / (prefix + "-XXXXXX")).string();
        std::vector<char> name(pattern.begin(), pattern.end());
        name.push_back('\0');
        if (mkdtemp(name.data()) != nullptr) path = std::filesystem::canonical(name.data(), error).string();
    }
    ~TempDir() {
        if (path.empty()) return;
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& Path() const { return path; }

private:
    std::string path;
};

// Makes `folder` the working folder until the guard goes.
class WorkingDir {
public:
    explicit WorkingDir(const std::string& folder) : previous(std::filesystem::current_path()) {
        std::filesystem::current_path(folder);
    }
    ~WorkingDir() {
        std::error_code ignored;
        std::filesystem::current_path(previous, ignored);
    }
    WorkingDir(const WorkingDir&) = delete;
    WorkingDir& operator=(const WorkingDir&) = delete;

private:
    std::filesystem::path previous;
};
