// Tones and the two jingles. PlayTone always sounds; the melodies are silent
// and take no time when soundOn is false.
#pragma once

void PlayTone(unsigned hz, unsigned ms);
void PlayGainMelody();  // 1940 ms
void PlayLossMelody();  // 1990 ms
