// The title screen: the two logos, the series band, the title words in block
// letters and the credit row.
#pragma once

void FillTitleLines();   // copies the title into screenLines rows 1..24
void DrawTitleScreen();  // draws screenLines rows 1..24 from (1,1)
