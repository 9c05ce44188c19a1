// Set-up shared by the fuzz targets.
#include "fuzz_setup.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <vector>

namespace {
// Holds one process-wide sandbox and extends the fuzzer's argument list. SetUpFuzzing must run
// before FuzzSandbox, which dereferences the pointer set there.
Sandbox* sandbox = nullptr;
std::vector<std::string> addedArguments;
// Outlives SetUpFuzzing because argv is left pointing into this array and the strings above.
std::vector<char*> arguments;
}  // namespace

void SetUpFuzzing(int* argc, char*** argv) {
    sandbox = new Sandbox();
    std::atexit([] {
        delete sandbox;
        sandbox = nullptr;
    });

    bool hasPrefix = false;
    for (int i = 1; i < *argc; ++i)
        if (std::strncmp((*argv)[i], "-artifact_prefix=", 17) == 0) hasPrefix = true;
    if (hasPrefix) return;
    addedArguments.push_back("-artifact_prefix=" + std::filesystem::current_path().string() + "/");
    arguments.assign(*argv, *argv + *argc);
    for (std::string& added : addedArguments) arguments.push_back(added.data());
    // The closing null is not counted: three arguments plus the added one make five entries, and
    // argc becomes 4.
    arguments.push_back(nullptr);
    *argc = static_cast<int>(arguments.size()) - 1;
    *argv = arguments.data();
}

Sandbox& FuzzSandbox() { return *sandbox; }

void FuzzCheckFailed(const std::string& why) {
    std::fprintf(stderr, "%s\n", why.c_str());
    if (sandbox != nullptr) sandbox->Leave();
    std::abort();
}
