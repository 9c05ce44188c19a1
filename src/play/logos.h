// The two four-letter logos of the title screen and the status header,
// five rows each, as code page 437 text.
#pragma once

#include <string>

constexpr int kLeftLogoWidth = 13;
constexpr int kRightLogoWidth = 15;

std::string LeftLogoRow(int row);   // row 1..5: 13 characters of █ and blanks
std::string RightLogoRow(int row);  // row 1..5: 15 characters of █, one ▄, one ▀ and blanks

// Turns a drawing into code page 437: '#' is the given block, every other
// character stays; '^' is the lower half block ▄ and 'v' the upper half ▀.
std::string Cp437Art(const char* drawing, char block);
