// The current edition and the lookup of its texts in the compiled
// catalogues the build embeds.
#include "lang/catalogue.h"

#include <cstring>

#include "lang/embedded_catalogues.h"
#include "lang/mo_catalogue.h"

namespace {
// Translates by looking a source text up in one current catalogue, and falls back to the source
// itself when nothing is found. SetLanguage changes `current` and `currentCatalogue` together: Tr
// and TrIn test the first to skip the lookup for Serbian, then search the second. Edition codes
// come from the embedded table, except "sr", which is built in because it needs no catalogue.
const EmbeddedCatalogue* current = nullptr;  // nullptr: the Serbian edition
MoCatalogue currentCatalogue;
}  // namespace

const char* Tr(const char* source) {
    // The empty text is the catalogue's header, never a translation.
    if (current == nullptr || *source == '\0') return source;
    const char* found = currentCatalogue.Find(source);
    return found != nullptr ? found : source;
}

// A miss returns the bare `source`, without its context, and does not go on to try the text under
// no context.
const char* TrIn(const char* context, const char* source) {
    if (current == nullptr || *source == '\0') return source;
    std::string key = context;
    key += '\004';  // how a catalogue joins a context to its text
    key += source;
    const char* found = currentCatalogue.Find(key.c_str());
    return found != nullptr ? found : source;
}

// Bare and numbered places may be mixed, and only bare ones advance `next`: "%2$s %s" with {"a",
// "b"} gives "b a".
std::string Fill(std::string_view pattern, std::initializer_list<std::string_view> values) {
    std::string out;
    std::size_t next = 0;  // the value a bare %s takes
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] != '%' || i + 1 >= pattern.size()) {
            out += pattern[i];
            continue;
        }
        // %N$s: the Nth value (from 1), wherever it stands.
        std::size_t digits = i + 1, position = 0;
        // Reads two digits at most, so the highest place is 99.
        while (digits < pattern.size() && pattern[digits] >= '0' && pattern[digits] <= '9' && digits - i <= 2)
            position = position * 10 + static_cast<std::size_t>(pattern[digits++] - '0');
        if (digits > i + 1 && digits + 1 < pattern.size() && pattern[digits] == '$' && pattern[digits + 1] == 's' &&
            position >= 1 && position <= values.size()) {
            out += values.begin()[position - 1];
            // Leaves `i` on the 's'; the loop's own step moves past it.
            i = digits + 1;
        } else if (pattern[i + 1] == 's' && next < values.size()) {
            out += values.begin()[next++];
            ++i;
        } else {
            // A percent sign that takes no value is printed as it stands: "5% x" stays whole, and
            // so does "%3$s" when only two values are given.
            out += pattern[i];
        }
    }
    return out;
}

// Catalogues not marked as listed are left out here, yet IsEdition and SetLanguage accept their
// codes.
std::vector<Edition> Editions() {
    std::vector<Edition> editions = {{"sr", "srpski"}};
    for (std::size_t i = 0; i < embeddedCatalogueCount; ++i)
        if (embeddedCatalogues[i].listed) editions.push_back({embeddedCatalogues[i].code, embeddedCatalogues[i].name});
    return editions;
}

std::string EditionList() {
    std::string list;
    for (const Edition& edition : Editions()) {
        if (!list.empty()) list += ", ";
        list += edition.code;
    }
    return list;
}

bool IsEdition(std::string_view code) {
    if (code == "sr") return true;
    for (std::size_t i = 0; i < embeddedCatalogueCount; ++i)
        if (code == embeddedCatalogues[i].code) return true;
    return false;
}

bool SetLanguage(std::string_view code) {
    if (code == "sr") {
        current = nullptr;
        currentCatalogue = MoCatalogue();
        return true;
    }
    for (std::size_t i = 0; i < embeddedCatalogueCount; ++i) {
        const EmbeddedCatalogue& catalogue = embeddedCatalogues[i];
        if (code != catalogue.code) continue;
        current = &catalogue;
        currentCatalogue = MoCatalogue(catalogue.bytes, catalogue.size);
        return true;
    }
    // An unknown code leaves the edition in force unchanged.
    return false;
}

const char* Language() { return current == nullptr ? "sr" : current->code; }

bool SerbianEdition() { return current == nullptr; }
