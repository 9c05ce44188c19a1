// The caller's ssh command line, read word by word against the few it may hold.
#include "door/caller_request.h"

#include <vector>

#include "lang/catalogue.h"

namespace {
constexpr std::size_t kLongestCommand = 200;

// The words are views into `text`, so they must not outlive it.
std::vector<std::string_view> Words(std::string_view text) {
    std::vector<std::string_view> words;
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t start = text.find_first_not_of(" \t", at);
        if (start == std::string_view::npos) break;
        std::size_t end = text.find_first_of(" \t", start);
        if (end == std::string_view::npos) end = text.size();
        words.push_back(text.substr(start, end - start));
        at = end;
    }
    return words;
}
}  // namespace

bool ParseCallerRequest(std::string_view command, CallerRequest& request) {
    request = CallerRequest{};
    if (command.size() > kLongestCommand) return false;
    // Where char is signed, bytes from 0x80 up would be negative and count as control characters
    // without the cast.
    for (char c : command)
        if (static_cast<unsigned char>(c) < 0x20 && c != '\t') return false;  // new lines, escapes
    std::vector<std::string_view> words = Words(command);
    bool languageSeen = false;
    for (std::size_t i = 0; i < words.size(); ++i) {
        // A second "/bz" fails this test and ends in the refusal below, as a second "--lang" does.
        if (words[i] == "/bz" && !request.soundOff) {
            request.soundOff = true;
        } else if (words[i] == "--lang" && !languageSeen && i + 1 < words.size() && IsEdition(words[i + 1])) {
            // Steps over the code as well, so that the loop does not judge it as a word of its
            // own.
            request.language = words[++i];
            languageSeen = true;
        } else {
            return false;
        }
    }
    return true;
}

std::string RefusalLanguage(std::string_view command) {
    CallerRequest request;
    // The result is ignored, since a refused command may still have named its edition first.
    // Cutting to the limit lets the words of an overlong command be read at all.
    ParseCallerRequest(command.substr(0, kLongestCommand), request);
    return request.language;
}
