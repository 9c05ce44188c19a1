// The table runner of the handler tests.
#include "handler_cases.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>

#include "actions/actions.h"
#include "console/console.h"
#include "world/game_state.h"
#include "world/objects.h"

namespace {

// Turns flag notation such as "10c" into bytes of the object table and back, and uses it to run
// handler cases. RunCases builds a fresh world, notes the flags, calls one handler and compares
// the window, the score and the flags with the case. FlagByte returns a reference, so the same
// lookup serves setting and reading; letters other than a, o and c reach the revealed byte.
std::uint8_t& FlagByte(int record, char letter) {
    ObjectRecord& r = objectTable[record];
    switch (letter) {
    case 'a':
        return r.active;
    case 'o':
        return r.opened;
    case 'c':
        return r.carried;
    default:
        return r.revealed;
    }
}

std::vector<std::string> Words(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

// std::stoi stops at the first character that is no digit, so "10c" gives record 10 and back()
// gives the letter.
void SetFlag(const std::string& word, std::uint8_t value) { FlagByte(std::stoi(word), word.back()) = value; }

// The flag set of SetFlags() after the changes are applied to it.
std::string Changed(const std::string& before, const std::string& changes) {
    // The set sorts by record, then letter, and drops duplicates. That is the order SetFlags
    // writes, so the two strings can be compared directly.
    std::set<std::pair<int, char>> flags;
    for (const std::string& w : Words(before)) flags.insert({std::stoi(w), w.back()});
    for (const std::string& w : Words(changes)) {
        // The sign must go before the number is read, or "-12c" would name record -12 and erase
        // nothing.
        if (w[0] == '-') {
            flags.erase({std::stoi(w.substr(1)), w.back()});
        } else {
            flags.insert({std::stoi(w), w.back()});
        }
    }
    std::string out;
    for (const auto& [record, letter] : flags) {
        if (!out.empty()) out += ' ';
        out += std::to_string(record) + letter;
    }
    return out;
}

void Call(Handler handler, const Text& phrase) {
    switch (handler) {
    case Handler::Examine:
        DoExamine(phrase);
        break;
    case Handler::Take:
        DoTake(phrase);
        break;
    case Handler::Drop:
        DoDrop(phrase);
        break;
    case Handler::Inventory:
        ShowInventory();
        break;
    case Handler::Open:
        DoOpen(phrase);
        break;
    case Handler::Close:
        DoClose(phrase);
        break;
    case Handler::Insert:
        DoInsert(phrase);
        break;
    case Handler::SwitchOn:
        DoSwitchOn(phrase);
        break;
    case Handler::SwitchOff:
        DoSwitchOff(phrase);
        break;
    case Handler::Saw:
        DoSaw(phrase);
        break;
    }
}

}  // namespace

void FreshWorld(ScriptedHost& host, const std::string& flags) {
    // The table is filled before the flags are set; the other way round would lose them.
    InstallHost(&host);
    InitObjects();
    for (const std::string& w : Words(flags)) SetFlag(w, 1);
}

std::string SetFlags() {
    std::string out;
    for (int n = 1; n <= kNounCount; ++n) {
        // Alphabetical, to match the sorted set in Changed; another order would fail cases with
        // two flags on one record.
        for (char letter : {'a', 'c', 'o', 'r'}) {
            if (FlagByte(n, letter) == 0) continue;
            if (!out.empty()) out += ' ';
            out += std::to_string(n) + letter;
        }
    }
    return out;
}

std::vector<std::string> WindowLines() {
    std::vector<std::string> rows = MessageWindow(CurrentScreen());
    std::size_t first = 0;
    while (first < rows.size() && rows[first].empty()) ++first;
    // Blank rows between or after lines are kept; a blank window gives an empty vector.
    return std::vector<std::string>(rows.begin() + static_cast<long>(first), rows.end());
}

std::vector<std::string> WindowTail(const Screen& screen, std::size_t count) {
    std::vector<std::string> rows = MessageWindow(screen);
    // Asking for more rows than exist returns them all instead of stepping before the beginning.
    if (count > rows.size()) count = rows.size();
    return std::vector<std::string>(rows.end() - static_cast<long>(count), rows.end());
}

void RunCases(Handler handler, const std::vector<HandlerCase>& cases) {
    for (const HandlerCase& c : cases) {
        SCOPED_TRACE("phrase \"" + c.phrase + "\" in room " + std::to_string(c.room) + " with flags {" + c.flags + "}");
        ScriptedHost host;
        FreshWorld(host, c.flags);
        // Noted before the call, so a flag the handler changes without the case naming it fails
        // the comparison. From "10c 12c", the changes "32a -12c 12a" give "10c 12a 32a".
        const std::string before = SetFlags();
        room = static_cast<std::int16_t>(c.room);
        score = 30;
        moves = 10;
        Call(handler, Text(c.phrase));
        EXPECT_EQ(WindowLines(), c.lines);
        EXPECT_EQ(score, 30 + c.points);
        EXPECT_EQ(SetFlags(), Changed(before, c.changes));
    }
}
