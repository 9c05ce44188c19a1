// Set-up shared by the fuzz targets: the sandbox the game plays in, and the
// report of a broken check.
#pragma once

#include <string>

#include "soak/sandbox.h"

// Called from LLVMFuzzerInitialize. Makes the sandbox (removed at exit) and,
// unless -artifact_prefix is given, adds one naming the folder the fuzzer was
// started in: the game runs inside the sandbox, and a crash file written
// there would be lost with it.
void SetUpFuzzing(int* argc, char*** argv);

// The sandbox; each run enters it and leaves it again.
Sandbox& FuzzSandbox();

// Prints why a check failed and aborts, so that libFuzzer keeps the input.
[[noreturn]] void FuzzCheckFailed(const std::string& why);
