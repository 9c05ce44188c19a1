// The commands of a won game, read from the fixtures.
#include "support/winning_game.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>

namespace {
// Reads a won game's commands from its edition's fixture, one per non-empty line, and
// WinningCommands keeps each list after its first use; a fixture that yields no commands ends the
// program with exit code 2.
std::vector<std::string> ReadCommands(std::string_view edition) {
    std::string path = std::string(TARVEN_FIXTURES_DIR) + "/won_game_" + std::string(edition) + ".txt";
    std::ifstream file(path);
    std::vector<std::string> commands;
    for (std::string line; std::getline(file, line);)
        if (!line.empty()) commands.push_back(line);
    if (commands.empty()) {
        std::fprintf(stderr, "no won game in %s\n", path.c_str());
        std::exit(2);
    }
    return commands;
}
}  // namespace

const std::vector<std::string>& WinningCommands(std::string_view edition) {
    // Map entries do not move when another edition is added, so references already handed out stay
    // valid.
    static std::map<std::string, std::vector<std::string>, std::less<>> read;
    auto found = read.find(edition);
    if (found == read.end()) found = read.emplace(std::string(edition), ReadCommands(edition)).first;
    return found->second;
}

const std::vector<std::string>& kWinningCommands = WinningCommands("sr");

std::size_t KeyCount(const std::vector<std::string>& commands) {
    // Starts at 1 for the title key: {"A", "BC"} gives 1 + 2 + 3 = 6.
    std::size_t keys = 1;
    for (const std::string& c : commands) keys += c.size() + 1;
    return keys;
}
