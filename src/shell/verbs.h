// The verb table and its lookup.
#pragma once

#include "console/bounded_string.h"

constexpr int kVerbCount = 49;
extern const Word verbTable[kVerbCount + 1];  // entries 1..49

// The number of the verb equal to the whole word (the last equal entry), or 0.
int FindVerb(const Text& verb);
