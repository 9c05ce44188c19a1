// What a caller may ask of the game on the ssh command line
// (SSH_ORIGINAL_COMMAND): nothing of it is ever run. Only an edition
// (`--lang CODE`) and the melodies off (`/bz`) are taken from it.
#pragma once

#include <string>
#include <string_view>

struct CallerRequest {
    std::string language;  // empty: the game's own edition
    bool soundOff = false;
};

// False for anything but those words (each at most once), separated by
// blanks; `request` then holds what was understood before the first word
// that was not.
bool ParseCallerRequest(std::string_view command, CallerRequest& request);

// The edition a refusal of this command line is said in: the one it asks
// for when that part of it could be read, else the game's own.
std::string RefusalLanguage(std::string_view command);
