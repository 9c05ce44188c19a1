// The random seed of the hosts on this machine: the wall clock's ticks,
// folded to 32 bits, so that every game starts differently.
#pragma once

#include <chrono>
#include <cstdint>

inline std::uint32_t ClockRandomSeed() {
    auto ticks = std::chrono::system_clock::now().time_since_epoch().count();
    return static_cast<std::uint32_t>(ticks ^ (ticks >> 32));
}
