// State shared by the files of the text-mode machine; not for the game.
#pragma once

#include <cstdint>

#include "console/host.h"
#include "console/screen.h"

namespace machine {
constexpr std::uint8_t kNormalAttribute = 0x07;  // light grey on black, as at start
extern Host* host;
extern Screen screen;
extern std::uint8_t attribute;
extern bool changed;  // the screen changed since the host last saw it

// Shows the screen to the host if it changed; called before every wait.
void PresentIfChanged();
}  // namespace machine

void ResetKeyboard();  // forget a pending scan code
void ResetClock();     // the next delay and tone change count from now (after a key wait)
void TakeClockLook();  // a tone change waiting for the clock gets the time now (before a key wait)
