// The sixteen text colours by their DOS numbers, for SetTextColor and (the
// first eight) SetTextBackground. Adding Blink to a foreground makes it blink.
#pragma once

namespace Colour {
enum : int {
    Black, Blue, Green, Cyan, Red, Magenta, Brown, LightGrey,
    DarkGrey, LightBlue, LightGreen, LightCyan, LightRed, LightMagenta, Yellow, White,
    Blink = 128,
};
}  // namespace Colour
