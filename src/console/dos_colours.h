// The sixteen text colours by their DOS numbers, for SetTextColor and (the
// first eight) SetTextBackground. Adding Blink to a foreground makes it
// blink. Also their look on the VGA, for hosts that draw them themselves.
#pragma once

#include <cstdint>

namespace Colour {
enum : int {
    Black,
    Blue,
    Green,
    Cyan,
    Red,
    Magenta,
    Brown,
    LightGrey,
    DarkGrey,
    LightBlue,
    LightGreen,
    LightCyan,
    LightRed,
    LightMagenta,
    Yellow,
    White,
    Blink = 128,
};
}  // namespace Colour

// The colours as the VGA text mode shows them, 0xRRGGBB by DOS number.
constexpr std::uint32_t kDosPaletteRgb[16] = {
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
    0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF,
};
