// The compiled catalogues the build put into the program, one per
// language besides the game's own (the build writes their list).
#pragma once

#include <cstddef>

struct EmbeddedCatalogue {
    const char* code;  // "en"
    const char* name;  // the language's name in itself: "English"
    const unsigned char* bytes;
    std::size_t size;
    bool listed;  // false: an edition for the tests, chosen by its code but never offered
};

extern const EmbeddedCatalogue embeddedCatalogues[];
extern const std::size_t embeddedCatalogueCount;
