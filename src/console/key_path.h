// The one place where a key as a device gave it becomes what the game
// reads: code page 437 characters, Serbian letters in the game's spelling,
// control characters as their codes, extended keys with the PC's scan
// codes. Every host hands its keys over unchanged and the console runs them
// through here, so the terminal, the plain mode, the browser and the tests
// type the same.
#pragma once

#include <cstdint>

#include "console/host.h"

// What one device key gives the game: nothing (a key the PC keyboard has no
// code for), one key, or two letters (đ is typed as d and j).
struct GameKeys {
    KeyEvent keys[2];
    int count = 0;
};

GameKeys TranslateDeviceKey(const DeviceKey& key);

// Scan codes of the shifted, Ctrl and Alt function keys and of Shift+Tab:
// the PC has codes for them, the game's tables none.
namespace ShiftedScanCode {
constexpr std::uint8_t ShiftTab = 15;
constexpr std::uint8_t ShiftF1 = 84, CtrlF1 = 94, AltF1 = 104;  // F2..F10 follow each
}  // namespace ShiftedScanCode
