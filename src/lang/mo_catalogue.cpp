// Reading a compiled message catalogue: a header of 32-bit words (in
// either byte order), two tables of (length, offset) pairs, the strings
// each ending in a zero byte.
#include "lang/mo_catalogue.h"

#include <cstring>
#include <initializer_list>

namespace {
constexpr std::uint32_t kMagic = 0x950412de;
constexpr std::uint32_t kSwappedMagic = 0xde120495;
}  // namespace

std::uint32_t MoCatalogue::Word(std::size_t at) const {
    std::uint32_t b0 = bytes[at], b1 = bytes[at + 1], b2 = bytes[at + 2], b3 = bytes[at + 3];
    return swapped ? (b0 << 24 | b1 << 16 | b2 << 8 | b3) : (b3 << 24 | b2 << 16 | b1 << 8 | b0);
}

MoCatalogue::MoCatalogue(const unsigned char* data, std::size_t length) : bytes(data), size(length) {
    if (size < 20) {
        *this = MoCatalogue();
        return;
    }
    swapped = false;
    std::uint32_t magic = Word(0);
    if (magic == kSwappedMagic) {
        swapped = true;
    } else if (magic != kMagic) {
        *this = MoCatalogue();
        return;
    }
    count = Word(8);
    originals = Word(12);
    translations = Word(16);
    // Every table entry and every string must lie inside the bytes, each
    // string with its closing zero.
    bool sound = originals + 8 * count <= size && translations + 8 * count <= size;
    for (std::size_t n = 0; sound && n < count; ++n) {
        for (std::size_t table : {originals, translations}) {
            std::size_t stringLength = Word(table + 8 * n), offset = Word(table + 8 * n + 4);
            if (offset + stringLength >= size || bytes[offset + stringLength] != 0) sound = false;
        }
    }
    if (!sound) *this = MoCatalogue();
}

const char* MoCatalogue::String(std::size_t table, std::size_t n) const {
    return reinterpret_cast<const char*>(bytes + Word(table + 8 * n + 4));
}

const char* MoCatalogue::Original(std::size_t n) const { return String(originals, n); }
const char* MoCatalogue::Translation(std::size_t n) const { return String(translations, n); }

const char* MoCatalogue::Find(const char* key) const {
    std::size_t low = 0, high = count;
    while (low < high) {
        std::size_t middle = low + (high - low) / 2;
        int order = std::strcmp(Original(middle), key);
        if (order == 0) return Translation(middle);
        if (order < 0) low = middle + 1;
        else high = middle;
    }
    return nullptr;
}
