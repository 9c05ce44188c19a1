// The two pieces of screen art that frame a game: the title screen and the
// quit banner.
#pragma once

void FillTitleLines();   // copies the title into screenLines rows 1..24
void DrawTitleScreen();  // draws screenLines rows 1..24 from (1,1)
void DrawQuitBanner();   // seven blinking-edged rows at the top left
void DrawBannerRow(const char* text, int rowNumber);
