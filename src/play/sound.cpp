// The tone primitive and the gain and loss jingles.
#include "play/sound.h"

#include "console/console.h"
#include "play/sound_switch.h"

// Sounds a tone by starting it, waiting and stopping it, and plays the jingles as tables of such
// tones, holding up the caller throughout. The switch is read once, before the first note.
bool soundOn = true;

namespace {
struct Note {
    unsigned hz;
    unsigned ms;
    unsigned silenceAfter;
};

constexpr Note kGainMelody[] = {
    {262, 400, 0}, {392, 160, 0}, {349, 160, 0}, {330, 160, 0}, {349, 160, 0}, {330, 400, 0}, {349, 500, 0},
};
constexpr Note kLossMelody[] = {
    {330, 400, 30},
    {330, 400, 30},
    {330, 400, 30},
    {262, 700, 0},
};

template <std::size_t N>
void PlayMelody(const Note (&notes)[N]) {
    if (!soundOn) return;
    for (const Note& note : notes) {
        PlayTone(note.hz, note.ms);
        // The pause separates repeated notes of equal pitch, which would otherwise run together.
        if (note.silenceAfter > 0) Delay(note.silenceAfter);
    }
}
}  // namespace

void PlayTone(unsigned hz, unsigned ms) {
    StartTone(hz);
    Delay(ms);
    StopTone();
}

void PlayGainMelody() { PlayMelody(kGainMelody); }
void PlayLossMelody() { PlayMelody(kLossMelody); }
