// The line stream's subscribers: a handful of fixed slots, no allocation.
#include "console/line_stream.h"

namespace {
constexpr int kMaxSinks = 4;
LineSink* sinks[kMaxSinks] = {};
}  // namespace

void AddLineSink(LineSink* sink) {
    for (LineSink*& slot : sinks) {
        if (slot == sink) return;
    }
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
    for (LineSink* slot : sinks) {
        if (slot != nullptr) slot->OnLine(kind, text);
    }
}
