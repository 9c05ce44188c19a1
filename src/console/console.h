// The console and speaker services the game relies on: colours, cursor,
// text output with scrolling, the keyboard with the 0 + scan-code protocol,
// line input, tones, delays, the random source and the end of the program.
// Everything works on the in-memory screen and reaches the outside only
// through the installed Host.
#pragma once

#include <cstdint>
#include <string_view>

#include "console/bounded_string.h"
#include "console/host.h"
#include "console/screen.h"

// Scan codes of the extended keys the game knows.
namespace ScanCode {
constexpr std::uint8_t F1 = 59, F2 = 60, F3 = 61, F4 = 62, F5 = 63, F6 = 64, F7 = 65, F8 = 66, F9 = 67, F10 = 68;
constexpr std::uint8_t Up = 72, PgUp = 73, Left = 75, Right = 77, Down = 80, PgDn = 81;
constexpr std::uint8_t Home = 71, End = 79, Insert = 82, Delete = 83;
}  // namespace ScanCode

// Called once by the program's entry (or a test) before anything else:
// resets the screen, the attribute, the keyboard and the clock, and makes
// `host` the machine. The attribute found at start is light grey on black.
void InstallHost(Host* host);

// The in-memory screen, for hosts and tests to look at.
const Screen& CurrentScreen();

// Attribute byte of the next output.
void SetTextColor(int n);       // foreground n mod 16; blink when n > 15
void SetTextBackground(int n);  // background n mod 8
void LowIntensity();            // clear bit 3 of the foreground
void HighIntensity();           // set bit 3 of the foreground
void NormalAttribute();         // the attribute in force at start
std::uint8_t TextAttribute();

void ClearScreen();                // blank in the current attribute, cursor to (1,1)
void GotoXY(int column, int row);  // ignored outside the screen
int WhereX();
int WhereY();
void DeleteLine();  // remove the cursor's row; row 25 becomes blank

void WriteText(char c);
void WriteText(std::string_view text);
void WriteText(int number);
template <std::size_t N>
void WriteText(const BoundedString<N>& text) {
    WriteText(text.View());
}
void WriteLine();
void WriteLine(char c);
void WriteLine(std::string_view text);
void WriteLine(int number);
template <std::size_t N>
void WriteLine(const BoundedString<N>& text) {
    WriteLine(text.View());
}

// Waits for a key, no echo. An extended key gives 0, and the next call its
// scan code.
char ReadKey();

// Whether a key has arrived that ReadKey would give without waiting (the
// scan code of an extended key included).
bool KeyWaiting();

// Line input with echo at the cursor, at most 126 characters; Backspace
// removes the last character, Esc the whole line, Enter ends it and moves to
// the next row. Extended keys and other control keys are not taken.
void ReadLineInto(Text& line);
template <std::size_t N>
void ReadLine(BoundedString<N>& line) {
    Text text;
    ReadLineInto(text);
    line = BoundedString<N>(text.View());
}

void StartTone(unsigned hz);  // below 19 Hz the speaker is left as it was
void StopTone();
void Delay(unsigned ms);  // sleeps to an absolute deadline, so runs of delays do not drift

int Random(int n);  // 0..n-1
void SeedRandom();  // seeds Random from the host, once at start

[[noreturn]] void Halt(int code);
