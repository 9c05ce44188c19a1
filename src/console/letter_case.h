// Letter case as the game knows it: a to z and A to Z only; every other
// character, blanks and code page 437 letters included, stays as it is.
#pragma once

#include <cstddef>

#include "console/bounded_string.h"

constexpr char UpperCase(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
constexpr char LowerCase(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// The text with a to z upper-cased.
template <std::size_t N>
BoundedString<N> UpperCase(BoundedString<N> text) {
    for (std::size_t i = 0; i < text.Length(); ++i) text[i] = UpperCase(text[i]);
    return text;
}

// The text with A to Z lower-cased.
template <std::size_t N>
BoundedString<N> LowerCase(BoundedString<N> text) {
    for (std::size_t i = 0; i < text.Length(); ++i) text[i] = LowerCase(text[i]);
    return text;
}
