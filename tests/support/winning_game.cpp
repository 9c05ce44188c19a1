// The commands of a won game.
#include "support/winning_game.h"

// Commands run in order: d, j, j, j, i, i, s lead to room 4, where the bars are sawn before the
// last s.
const std::vector<std::string> kWinningCommands = {
    "pomeri stolicu", "uzmi testeru", "otvori gornju fioku", "izvuci donju fioku", "uzmi plan",
    "uzmi lampu", "uzmi uputstvo", "otvori pc", "uzmi bateriju", "inv", "ubaci bateriju u testeru",
    "ukljuci testeru", "upali lampu", "d", "j", "j", "j", "i", "i", "s", "testerisi resetke", "s",
    "ispitaj node",
};

// Counting {"d", "inv"} gives 1 + 2 + 4 = 7.
std::size_t KeyCount(const std::vector<std::string>& commands) {
    std::size_t keys = 1;
    for (const std::string& c : commands) keys += c.size() + 1;
    return keys;
}
