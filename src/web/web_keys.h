// Keys from the page to device keys. The page sends each key as one number:
// a character (a Unicode code point) or one of the named keys, with its
// modifiers; the names it listens for are the browser's names of those
// keys, which it takes from here at start-up. Plain C++, so that the key
// table test runs the browser's keys without a browser.
#pragma once

#include <cstdint>

#include "console/host.h"

// The kinds of key in a page's key number: bits 24 and up.
enum class PageKeyKind : int { Character = 0, Named = 1 };

// A page's key number: kind << 24 | modifiers << 21 | value, the value a
// code point or a NamedKey.
constexpr int PackPageKey(PageKeyKind kind, std::uint8_t modifiers, std::uint32_t value) {
    return static_cast<int>(kind) << 24 | (modifiers & 7) << 21 | static_cast<int>(value & 0x1FFFFF);
}
DeviceKey PageKeyToDeviceKey(int packed);

// The browser's name (KeyboardEvent.key) of a named key.
const char* BrowserKeyName(NamedKey key);
