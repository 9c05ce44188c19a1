// The checks made at every empty input line of a scripted game: the message
// window, the flag bytes, the score against the flags, the move count.
#include "soak/turn_checks.h"

#include <cstdio>

#include "console/console.h"
#include "saves/position_bytes.h"
#include "saves/position_check.h"
#include "world/game_state.h"
#include "world/objects.h"

namespace {
constexpr std::uint8_t kCommandAttribute = 0x1F;  // white on blue
constexpr std::uint8_t kNameAttribute = 0x20;     // black on green, before typing

bool Set(std::uint8_t flag) { return flag != 0; }

// The mask keeps three background bits and drops the top bit of the attribute, so 0x1F gives 1.
int BackgroundOf(const Cell& cell) { return (cell.attr >> 4) & 0x07; }
}  // namespace

// Works the score out afresh from the flags and the room, without any history, so points given
// twice or missed show up as a difference. With everything set and the room 3 or 4 the sum is 72.
int PointsAccountedFor(int where) {
    const ObjectRecord* o = objectTable;
    int points = 0;
    if (Set(o[Noun::Stolicu].opened)) points += 7;
    if (Set(o[Noun::MotornuTesteru].carried)) points += 7;
    // Either flag earns the 12 points, so they stay when the battery is active but no longer
    // carried. Being active adds 10 more, 22 in all.
    if (Set(o[Noun::CmosBateriju].carried) || Set(o[Noun::CmosBateriju].active)) points += 12;
    if (Set(o[Noun::CmosBateriju].active)) points += 10;
    if (Set(o[Noun::BaterijskuLampu].carried)) points += 3;
    if (Set(o[Noun::UputstvoZaTesteru].carried)) points += 3;
    if (Set(o[Noun::Plan].carried)) points += 3;
    if (Set(o[Noun::MotornuTesteru].active)) points += 5;
    if (Set(o[Noun::BaterijskuLampu].active)) points += 2;
    if (Set(o[Noun::Resetke].opened)) points += 15;
    // These points belong to being in the room and go again on leaving it, unlike the ones above,
    // which follow object flags.
    if (where == 3 || where == 4) points += 5;
    return points;
}

bool AtEmptyInputLine(const Screen& screen) {
    if (screen.cursorX != 3 || screen.cursorY != 21) return false;
    const std::uint8_t attr = screen.At(1, 21).attr;
    if (attr != kCommandAttribute && attr != kNameAttribute) return false;
    if (screen.At(1, 21).ch != '=' || screen.At(2, 21).ch != '>') return false;
    // Column 2 holds the '>' and is checked for its colour only. Columns 3 to 72 must also be
    // blank, so a line with text already typed does not count as empty.
    for (int column = 2; column <= 72; ++column) {
        const Cell& cell = screen.At(column, 21);
        if (cell.attr != attr || (column > 2 && cell.ch != ' ')) return false;
    }
    return true;
}

std::string DumpScreen(const Screen& screen) {
    std::string text;
    char label[48];
    for (int row = 1; row <= Screen::kRows; ++row) {
        std::snprintf(label, sizeof label, "%2d bg%d |", row, BackgroundOf(screen.At(1, row)));
        text += label;
        for (int column = 1; column <= Screen::kColumns; ++column) {
            // Characters outside printable ASCII become dots, which keeps the columns aligned in a
            // plain text log.
            const unsigned char ch = screen.At(column, row).ch;
            text.push_back(ch >= 32 && ch < 127 ? static_cast<char>(ch) : '.');
        }
        text += "|\n";
    }
    std::snprintf(label, sizeof label, "cursor (%d,%d)\n", screen.cursorX, screen.cursorY);
    return text + label;
}

// Does not return. The exception carries no text, so the message is stored in the host before the
// throw.
void CheckedHost::Fail(const std::string& why, const Screen& screen) {
    char counters[96];
    std::snprintf(counters, sizeof counters, " [room %d, score %d, moves %d, %lld keys read]\n", room, score, moves,
                  static_cast<long long>(keyReadTimesMs.size()));
    brokenBecause = why + counters + DumpScreen(screen);
    throw InvariantBroken{};
}

void CheckedHost::CheckScreen(const Screen& screen) {
    for (int row = 10; row <= 20; ++row) {
        for (int column = 76; column <= 80; ++column) {
            const Cell& cell = screen.At(column, row);
            // Only cells on black are judged, so an echo row in white on blue may reach these
            // columns.
            if (cell.ch != ' ' && BackgroundOf(cell) == 0) {
                Fail("message row " + std::to_string(row) + " holds a character in column " + std::to_string(column),
                     screen);
            }
        }
    }
}

void CheckedHost::CheckState(const Screen& screen) {
    for (int n = 1; n <= kNounCount; ++n) {
        const ObjectRecord& o = objectTable[n];
        // This runs before the score check because PointsAccountedFor takes any nonzero byte as
        // set and would not notice a 2.
        for (std::uint8_t flag : {o.active, o.opened, o.carried, o.revealed}) {
            if (flag > 1) Fail("record " + std::to_string(n) + " holds a flag byte " + std::to_string(flag), screen);
        }
    }
    if (score < 0 || score > kMaxScore) Fail("score out of 0..80", screen);
    const int accounted = PointsAccountedFor(room);
    if (score != accounted) {
        Fail("score differs from the " + std::to_string(accounted) + " points the flags and the room account for",
             screen);
    }
    // A save here writes a position that the load takes again.
    const PositionBytes position = EncodePosition();
    if (CheckSavablePosition(position.data(), position.size()) != PositionFault::None)
        Fail("a save here would write a position the load refuses", screen);
    // An upper bound, not an equality, since verbs such as "pomoc" use a command line without
    // counting a move.
    if (moves < 0 || moves > commandLines) { Fail("move count outside 0.." + std::to_string(commandLines), screen); }
}

// The checks run before the key is taken, when the previous command has finished. Name prompts are
// checked too but do not raise commandLines. A line emptied again with backspace is counted once
// more, which only loosens the bound.
DeviceKey CheckedHost::ReadKey() {
    const Screen& screen = CurrentScreen();
    if (AtEmptyInputLine(screen)) {
        ++inputLines;
        // The key that ends the title screen may be an extended one whose
        // scan code then lands on the first command line without a wait
        // here, so the count of this line is included in the bound.
        if (screen.At(1, 21).attr == kCommandAttribute) ++commandLines;
        CheckScreen(screen);
        if (options.state) CheckState(screen);
        if (score > highestScore) highestScore = score;
    }
    return ScriptedHost::ReadKey();
}

void CheckedHost::Present(const Screen& screen) {
    // Screen positions start at 1, so 0 is already outside. The check comes before the base class
    // gets the screen.
    if (screen.cursorX < 1 || screen.cursorX > Screen::kColumns || screen.cursorY < 1 ||
        screen.cursorY > Screen::kRows) {
        Fail("cursor outside the screen", screen);
    }
    ScriptedHost::Present(screen);
}
