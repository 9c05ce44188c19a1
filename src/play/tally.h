// The two figures the status header and the final tally show. They are
// distinct types, so a call cannot take one for the other.
#pragma once

struct Points {
    explicit constexpr Points(int v) : value(v) {}
    int value;
};

struct Moves {
    explicit constexpr Moves(int v) : value(v) {}
    int value;
};
