// The line stream's subscribers: a handful of fixed slots, no allocation.
#include "console/line_stream.h"

#include <cstring>

namespace {
constexpr int kMaxSinks = 4;
LineSink* sinks[kMaxSinks] = {};

// The last Status line told, so that an unchanged one is not told again.
constexpr std::size_t kStatusCapacity = 80;
char lastStatus[kStatusCapacity] = {};
std::size_t lastStatusLength = 0;
bool statusTold = false;

// The length is compared first, so memcmp only sees equally long texts. The flag keeps an empty
// first status from counting as already told.
bool SameAsLastStatus(std::string_view text) {
    return statusTold && text.size() == lastStatusLength && std::memcmp(text.data(), lastStatus, lastStatusLength) == 0;
}

void RememberStatus(std::string_view text) {
    // A status longer than 80 characters is kept cut to 80, so it never compares equal and is told
    // every time.
    lastStatusLength = text.size() < kStatusCapacity ? text.size() : kStatusCapacity;
    std::memcpy(lastStatus, text.data(), lastStatusLength);
    statusTold = true;
}
}  // namespace

void AddLineSink(LineSink* sink) {
    for (LineSink*& slot : sinks) {
        if (slot == sink) return;
    }
    // This needs its own pass: a sink in a later slot must be found before a freed earlier slot is
    // taken, or it would get each line twice.
    for (LineSink*& slot : sinks) {
        if (slot == nullptr) {
            slot = sink;
            return;
        }
    }
}

void RemoveLineSink(LineSink* sink) {
    for (LineSink*& slot : sinks) {
        if (slot == sink) slot = nullptr;
    }
}

void EmitLine(LineKind kind, std::string_view text) {
    if (kind == LineKind::Status) {
        if (SameAsLastStatus(text)) return;
        RememberStatus(text);
    }
    for (LineSink* slot : sinks) {
        if (slot != nullptr) slot->OnLine(kind, text);
    }
}

// The sinks stay subscribed; clearing the flag alone makes the next status go out.
void ResetLineStream() { statusTold = false; }
