// The play layout: the status header (rows 1-8) with its big score and move
// digits, and the message window (rows 10-20) through which the game speaks.
#pragma once

#include <string_view>

#include "console/bounded_string.h"
#include "play/tally.h"

// The 24 screen lines drawn at the top of the screen: the title at start,
// the header rows 1..8 during play.
extern ScreenLine screenLines[25];  // indexed 1..24

// The message window runs from its oldest row to its newest; the command
// editor sits on the row below it.
constexpr int kMessageTopRow = 10;
constexpr int kMessageBottomRow = 20;
constexpr int kCommandRow = 21;

// Removes the oldest row of the message window: every row below it moves up
// one, so the newest row and the command row are free again.
void ScrollMessageWindow();

// Shows the first 75 characters of text as the newest line of the message
// window (row 20), in the current foreground, on black.
void ShowMessage(std::string_view text);
template <std::size_t N>
void ShowMessage(const BoundedString<N>& text) {
    ShowMessage(text.View());
}

void DrawStatusHeader();
void DrawScoreDigits(Points points, Moves moves);  // modulo 100, over the box frames

// Tells the line stream the points and moves as one line (when they changed).
void SayStatus(Points points, Moves moves);
