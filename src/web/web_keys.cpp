// The browser's names of the named keys, and the page's key numbers.
#include "web/web_keys.h"

namespace {
// Indexed directly by NamedKey in BrowserKeyName, so the order here must follow the enum's values.
constexpr const char* kBrowserNames[kNamedKeyCount] = {
    "Enter",     "Backspace",  "Escape", "Tab",      "F1",   "F2",  "F3",      "F4",
    "F5",        "F6",         "F7",     "F8",       "F9",   "F10", "ArrowUp", "ArrowDown",
    "ArrowLeft", "ArrowRight", "PageUp", "PageDown", "Home", "End", "Insert",  "Delete",
};
}  // namespace

// Undoes PackPageKey: 18874370 is 1 << 24 | 1 << 21 | 2, so kind Named, modifiers 1, value 2,
// "Escape".
DeviceKey PageKeyToDeviceKey(int packed) {
    auto modifiers = static_cast<std::uint8_t>((packed >> 21) & 7);
    auto value = static_cast<std::uint32_t>(packed) & 0x1FFFFFu;
    // The range test comes before the cast, so a number past the table never becomes a NamedKey.
    if (static_cast<PageKeyKind>(packed >> 24) == PageKeyKind::Named && value < kNamedKeyCount)
        return DeviceKey::Named(static_cast<NamedKey>(value), modifiers);
    if (static_cast<PageKeyKind>(packed >> 24) == PageKeyKind::Named) return DeviceKey::Char(0);  // not a key
    return DeviceKey::Char(static_cast<char32_t>(value), modifiers);
}

const char* BrowserKeyName(NamedKey key) { return kBrowserNames[static_cast<int>(key)]; }
