// Finding notes in a recording of the speaker by the length of each cycle.
#include "tone_analysis.h"

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>

namespace {
bool Sounding(std::int16_t sample) { return std::abs(static_cast<int>(sample)) > kSoundThreshold; }

struct Span {
    std::size_t begin, end;  // samples [begin, end)
};

// Stretches of sound, joined across silences shorter than `gap` samples
// (the wave passes zero at every edge).
std::vector<Span> SoundSpans(const std::vector<std::int16_t>& samples, std::size_t gap) {
    std::vector<Span> spans;
    std::size_t i = 0;
    while (i < samples.size()) {
        while (i < samples.size() && !Sounding(samples[i])) ++i;
        if (i == samples.size()) break;
        Span span{i, i + 1};
        std::size_t lastSound = i;
        for (; i < samples.size() && i - lastSound <= gap; ++i)
            if (Sounding(samples[i])) lastSound = i;
        span.end = lastSound + 1;
        spans.push_back(span);
        i = span.end;
    }
    return spans;
}

// Rising zero crossings within a span, in fractional samples.
std::vector<double> RisingCrossings(const std::vector<std::int16_t>& samples, Span span) {
    std::vector<double> crossings;
    for (std::size_t i = span.begin + 1; i < span.end; ++i) {
        double before = samples[i - 1], after = samples[i];
        if (before < 0 && after >= 0) crossings.push_back(static_cast<double>(i - 1) + -before / (after - before));
    }
    return crossings;
}

bool Agrees(double period, double reference) { return std::fabs(period - reference) <= 0.03 * reference; }

// One note under construction: its start and its cycles of steady pitch,
// the cycles first..last (cycle k runs from crossing k to crossing k + 1).
struct Group {
    double start;  // samples
    std::size_t first = 0, last = 0;
    double cycleSum = 0;
    int cycles = 0;
    double Period() const { return cycleSum / cycles; }
};

// The least-squares line through crossings from..to (inclusive) against
// their number: crossing n ~ offset + n * period.
struct Line {
    double offset, period;
};

Line FitCrossings(const std::vector<double>& c, std::size_t from, std::size_t to) {
    double n = 0, sx = 0, sy = 0, sxx = 0, sxy = 0;
    for (std::size_t k = from; k <= to; ++k) {
        double x = static_cast<double>(k);
        n += 1;
        sx += x;
        sy += c[k];
        sxx += x * x;
        sxy += x * c[k];
    }
    double period = (n * sxy - sx * sy) / (n * sxx - sx * sx);
    return Line{(sy - period * sx) / n, period};
}

// The change from group a to the next group b: the phase runs on through a
// change of frequency, so the crossings of each note lie on a line, and the
// change is where the two lines meet. Each line is fitted over its note's
// cycles away from the change (the cycle holding the change is a mixture).
// The wave's edges fall on whole samples, so a single cycle is off by up to
// a sample; the fits are not.
double RefinedStart(const std::vector<double>& c, const Group& a, const Group& b) {
    constexpr std::size_t kMargin = 2, kLeast = 4;
    if (a.last < a.first + kMargin + kLeast || b.last < b.first + kMargin + kLeast) return b.start;
    Line before = FitCrossings(c, a.first, a.last + 1 - kMargin);
    Line after = FitCrossings(c, b.first + kMargin, b.last + 1);
    if (std::fabs(before.period - after.period) < 1e-9) return b.start;
    double n = (after.offset - before.offset) / (before.period - after.period);
    double at = before.offset + n * before.period;
    // Trust the meeting point only near where the grouping put the change.
    return std::fabs(at - b.start) <= before.period ? at : b.start;
}

void NotesOfSpan(const std::vector<std::int16_t>& samples, Span span, int rate, std::vector<Note>& notes) {
    std::vector<double> c = RisingCrossings(samples, span);
    std::vector<double> p;  // p[k]: the cycle from c[k] to c[k+1]
    for (std::size_t k = 0; k + 1 < c.size(); ++k) p.push_back(c[k + 1] - c[k]);

    std::vector<Group> groups{Group{static_cast<double>(span.begin)}};
    bool transition = false;  // the previous cycle belonged to neither pitch
    for (std::size_t k = 0; k < p.size(); ++k) {
        Group& current = groups.back();
        if (current.cycles == 0 || Agrees(p[k], current.Period())) {
            if (current.cycles == 0) current.first = k;
            current.last = k;
            current.cycleSum += p[k];
            ++current.cycles;
            transition = false;
            continue;
        }
        bool steady = k + 2 < p.size() && Agrees(p[k + 1], p[k]) && Agrees(p[k + 2], p[k]);
        if (!steady) {  // the cycle in which the frequency changed, or a glitch
            transition = true;
            continue;
        }
        // The new pitch starts at c[k]; if the cycle before was a mixture of
        // the two, the change happened inside it, where its length says.
        double start = c[k];
        if (transition) {
            double oldPeriod = current.Period(), mixed = p[k - 1];
            double share = (mixed - p[k]) / (oldPeriod - p[k]);
            share = share < 0 ? 0 : (share > 1 ? 1 : share);
            start = c[k - 1] + share * oldPeriod;
        }
        groups.push_back(Group{start, k, k, p[k], 1});
        transition = false;
    }
    for (std::size_t g = 1; g < groups.size(); ++g) groups[g].start = RefinedStart(c, groups[g - 1], groups[g]);

    for (std::size_t g = 0; g < groups.size(); ++g) {
        double end = g + 1 < groups.size() ? groups[g + 1].start : static_cast<double>(span.end);
        double hz = groups[g].cycles > 0 ? rate / groups[g].Period() : 0.0;
        notes.push_back(Note{hz, 1000.0 * groups[g].start / rate, 1000.0 * (end - groups[g].start) / rate});
    }
}
}  // namespace

std::vector<std::int16_t> ReadSamples(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<std::int16_t> samples(bytes.size() / 2);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        auto lo = static_cast<unsigned char>(bytes[2 * i]), hi = static_cast<unsigned char>(bytes[2 * i + 1]);
        samples[i] = static_cast<std::int16_t>(static_cast<std::uint16_t>(lo | (hi << 8)));
    }
    return samples;
}

std::vector<Note> FindNotes(const std::vector<std::int16_t>& samples, int sampleRate) {
    std::vector<Note> notes;
    for (Span span : SoundSpans(samples, static_cast<std::size_t>(sampleRate / 500)))
        NotesOfSpan(samples, span, sampleRate, notes);
    return notes;
}
