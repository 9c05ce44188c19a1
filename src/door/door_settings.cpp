// The launcher's options, each a name and its value.
#include "door/door_settings.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace {
// Turns the name and value pairs of the command line into a DoorSettings that already holds its
// defaults. Numbers go through one table that pairs each option with its field and range; the
// paths are matched by name after it. Parsing stops at the first bad pair with `error` set, but
// fields filled before it keep their new values, so `settings` is not to be used after a false.
constexpr int kLeastMemoryMiB = 16;

// `field` is a pointer to member, so one loop can store into whichever setting a row names; both
// bounds are themselves allowed.
struct NumberOption {
    const char* name;
    int DoorSettings::*field;
    long least;
    long most;
};

constexpr NumberOption kNumbers[] = {
    {"--max-callers", &DoorSettings::maxCallers, 1, 10000},
    {"--idle-seconds", &DoorSettings::idleSeconds, 1, 7 * 24 * 3600},
    {"--cpu-seconds", &DoorSettings::cpuSeconds, 1, 24 * 3600},
    {"--memory-mib", &DoorSettings::memoryMiB, 0, 65536},  // 0: no limit
    {"--open-files", &DoorSettings::openFiles, 16, 4096},
    {"--file-size-kib", &DoorSettings::fileSizeKiB, 1, 1 << 20},
};

// Takes the whole text or nothing: "64" can pass, while "", "64k" and a number too big for long
// fail and leave `value` as it was. The cast fits because no row's `most` exceeds 1048576.
bool ParseNumber(const char* text, long least, long most, int& value) {
    errno = 0;
    char* end = nullptr;
    long n = std::strtol(text, &end, 10);
    if (errno != 0 || end == text || *end != '\0' || n < least || n > most) return false;
    value = static_cast<int>(n);
    return true;
}
}  // namespace

bool ParseDoorSettings(int argc, char** argv, DoorSettings& settings, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        std::string name = argv[i];
        if (i + 1 >= argc) {
            error = name + ": a value is missing";
            return false;
        }
        const char* value = argv[++i];
        bool known = false;
        for (const NumberOption& option : kNumbers) {
            if (name != option.name) continue;
            known = true;
            if (!ParseNumber(value, option.least, option.most, settings.*option.field)) {
                error = name + ": " + value + " is not a number from " + std::to_string(option.least) + " to " +
                        std::to_string(option.most);
                return false;
            }
            // Closes a gap in the table's range: 8 lies within 0 to 65536 and is stored, then is
            // refused here, while 0 and 16 go through.
            if (option.field == &DoorSettings::memoryMiB && settings.memoryMiB > 0 &&
                settings.memoryMiB < kLeastMemoryMiB) {
                error = name + ": the game needs " + std::to_string(kLeastMemoryMiB) + " MiB at least (0: no limit)";
                return false;
            }
        }
        if (known) continue;
        // An empty value fails here too, since its first character is the terminator.
        if ((name == "--state" || name == "--game") && value[0] != '/') {
            error = name + ": the path must be absolute";
            return false;
        }
        if (name == "--state") {
            settings.stateFolder = value;
        } else if (name == "--game") {
            settings.game = value;
        } else if (name == "--log") {
            settings.logFile = value;
        } else {
            error = name + ": no such option";
            return false;
        }
    }
    return true;
}

std::string CallersFolder(const DoorSettings& settings) { return settings.stateFolder + "/callers"; }
std::string BoardFolder(const DoorSettings& settings) { return settings.stateFolder + "/board"; }
