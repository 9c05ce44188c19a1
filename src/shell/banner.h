// The quit banner: seven rows with blinking edges at the top left.
#pragma once

void DrawQuitBanner();
void DrawBannerRow(const char* text, int rowNumber);  // one row; the stripes depend on its number
