// The seam between the game and the machine it runs on for the screen, the
// keys, the speaker and the clock. The console services call it; the game
// never does. platform/ implements it for a real terminal and sound card,
// web/ for a browser tab; tests/support/ with a script and a virtual clock.
// A host only moves things: it hands over keys as its device gave them
// (console/key_path.h makes them the PC's codes), shows finished screens,
// and sounds each tone change at the time the console gives it.
// Text comes out a second way, as finished lines (console/line_stream.h),
// for the hosts that read text rather than cells. Positions are the one
// other way out, through their own seam (saves/position_store.h): the disk
// store makes its POSIX calls itself, file_store.cpp through the FileCalls
// table a test can swap, file_paths.cpp (links, folders, stale temporary
// files) directly.
#pragma once

#include <chrono>
#include <cstdint>

#include "console/screen.h"

// A key as the game reads it: an ordinary character (a code page 437 byte),
// or an extended key (function and cursor keys) given by its PC scan code.
struct KeyEvent {
    bool extended = false;
    std::uint8_t code = 0;
};

// The keys a device names rather than types as a character.
enum class NamedKey : std::uint8_t {
    Enter,
    Backspace,
    Escape,
    Tab,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    Up,
    Down,
    Left,
    Right,
    PageUp,
    PageDown,
    Home,
    End,
    Insert,
    Delete,
};
constexpr int kNamedKeyCount = static_cast<int>(NamedKey::Delete) + 1;

// Modifier bits held with a key.
namespace KeyModifier {
constexpr std::uint8_t Shift = 1, Ctrl = 2, Alt = 4;
}

// A key as a host's device gave it: a Unicode character (control
// characters included), a named key, either with its modifiers; or a key
// already in the PC's own codes, from a host that is itself a PC keyboard
// (the tests' script).
struct DeviceKey {
    enum class Kind : std::uint8_t { Character, Named, Pc };
    Kind kind = Kind::Character;
    std::uint8_t modifiers = 0;
    NamedKey name = NamedKey::Enter;  // Named
    char32_t character = 0;           // Character
    KeyEvent pc;                      // Pc

    static DeviceKey Char(char32_t ch, std::uint8_t mods = 0) {
        DeviceKey key;
        key.character = ch;
        key.modifiers = mods;
        return key;
    }
    static DeviceKey Named(NamedKey named, std::uint8_t mods = 0) {
        DeviceKey key;
        key.kind = Kind::Named;
        key.name = named;
        key.modifiers = mods;
        return key;
    }
    static DeviceKey Pc(KeyEvent event) {
        DeviceKey key;
        key.kind = Kind::Pc;
        key.pc = event;
        return key;
    }
};

class Host {
public:
    using Clock = std::chrono::steady_clock;

    virtual ~Host() = default;

    // Called by the console before every wait (key read, delay, halt) when the
    // screen changed since the last call: show the cells and the cursor.
    virtual void Present(const Screen& screen) = 0;

    // Called by ReadKey and ReadLine: blocks until a key is pressed, and
    // gives it as the device did. End of input is the host's own business
    // (it halts with an error code).
    virtual DeviceKey ReadKey() = 0;

    // Called by the command editor when it refuses a key: whether more keys
    // have already arrived (a paste), so that ReadKey would not wait.
    virtual bool KeyWaiting() = 0;

    // Called by StartTone/StopTone: from `at` on the speaker sounds at hz
    // (0: silent). The console dates every change on its own timeline: the
    // deadline of the delay it starts in, or the time it was made after a key
    // wait. `at` may lie a little in the past; the host plays the change
    // there, or as soon after as it can.
    virtual void Tone(unsigned hz, Clock::time_point at) = 0;

    // Called by Delay: the current time, and a sleep to an absolute deadline.
    virtual Clock::time_point Now() = 0;
    virtual void SleepUntil(Clock::time_point deadline) = 0;

    // Called once at start-up to seed Random.
    virtual std::uint32_t RandomSeed() = 0;

    // Called by Halt after a last Present: give the terminal back with the
    // last screen left visible, and end the program with this exit code.
    [[noreturn]] virtual void Halt(int code) = 0;
};
