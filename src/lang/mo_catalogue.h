// A compiled message catalogue (the .mo format msgfmt writes) read in
// place: the original texts are sorted, so a lookup is a binary search.
#pragma once

#include <cstddef>
#include <cstdint>

class MoCatalogue {
public:
    MoCatalogue() = default;
    // An empty catalogue when the bytes are not a well-formed catalogue.
    MoCatalogue(const unsigned char* bytes, std::size_t size);

    // The translation of `key` (a context, byte 4 and the text, when it has
    // one), or nullptr.
    const char* Find(const char* key) const;
    std::size_t Count() const { return count; }
    // The n-th original text and its translation, in the catalogue's order.
    const char* Original(std::size_t n) const;
    const char* Translation(std::size_t n) const;

private:
    std::uint32_t Word(std::size_t at) const;
    const char* String(std::size_t table, std::size_t n) const;

    const unsigned char* bytes = nullptr;
    std::size_t size = 0;
    bool swapped = false;
    std::size_t count = 0;
    std::size_t originals = 0, translations = 0;
};
