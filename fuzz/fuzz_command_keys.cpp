// libFuzzer target: the input is a key sequence played into the real game
// from the title screen on, with the play-state checks of turn_checks.h at
// every empty input line. A byte 0x00 makes the next byte an extended key's
// scan code; every other byte is an ordinary key with that code.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_setup.h"
#include "soak/turn_checks.h"
#include "support/scripted_host.h"

namespace {
// Keeps one run short; a whole won game with the finale takes about 250 keys.
constexpr std::size_t kMaxKeys = 3000;
}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    SetUpFuzzing(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    CheckedHost host;
    std::size_t keys = 0;
    for (std::size_t i = 0; i < size && keys < kMaxKeys; ++i, ++keys) {
        if (data[i] != 0) {
            host.Key(data[i]);
        } else if (i + 1 < size) {
            host.Extended(data[++i]);
        }
    }

    Sandbox& sandbox = FuzzSandbox();
    sandbox.Enter();
    try {
        // Quitting and the end of the finale halt; running out of keys ends
        // the run anywhere else. Both are caught by RunGame.
        const GameResult result = RunGame(host);
        if (result.halted && result.exitCode != 0)
            FuzzCheckFailed("the game halted with exit code " + std::to_string(result.exitCode));
    } catch (const InvariantBroken&) { FuzzCheckFailed("broken play state: " + host.failure()); }
    sandbox.Leave();
    if (sandbox.Touched()) sandbox.Clear();  // every run starts with no position files
    return 0;
}
