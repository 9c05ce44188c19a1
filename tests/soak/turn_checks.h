// The play-state checks that the soak test and the fuzz targets make every
// time the game waits at an empty input line, and the scripted host that
// makes them.
#pragma once

#include <string>

#include "console/screen.h"
#include "support/scripted_host.h"

// Thrown by CheckedHost when a check fails; the reason is in its failure().
struct InvariantBroken {};

// The points that the object flags and the room account for: the chair
// moved 7, the chainsaw taken 7, the battery taken 12 and inserted 10, the
// flashlight, the instructions and the plan taken 3 each, the chainsaw
// running 5, the flashlight on 2, the bars sawn 15, and 5 for having gone
// north from the tunnel into room 4 (rooms 3 and 4 are reached only that
// way, and going back south takes the 5 away).
int PointsAccountedFor(int where);

// True when the game waits for a key at an empty command line or an empty
// position-name line: cursor at (3,21), and row 21 showing "=>" and 70
// blanks in one attribute, white on blue (command) or black on green (name).
bool AtEmptyInputLine(const Screen& screen);

// Which checks apply. A position loaded from arbitrary bytes may hold any
// flags and counters, so the fuzz target of position files turns the state
// checks off and keeps the screen checks.
struct CheckOptions {
    bool state = true;
};

// At every empty input line, CheckedHost checks:
//  screen   - rows 22..24 are blank; in rows 10..20 no cell of columns
//             76..80 holds a non-blank character on a black background
//             (ShowMessage writes at most 75 characters from column 1 on
//             black; only the echoed command rows, white on blue or white
//             on green, may run wider);
//  state    - every flag byte of records 1..42 is 0 or 1; the score is within
//             0..80 and equals PointsAccountedFor(room); the move count is
//             within 0 and the number of empty command lines seen so far,
//             this one included; a position saved here passes the load's
//             check (CheckSavablePosition).
// At every Present: the cursor lies inside the 80 x 25 screen.
// The first failure is kept in failure() and ends the run by throwing
// InvariantBroken out of ReadKey or Present.
class CheckedHost : public ScriptedHost {
public:
    explicit CheckedHost(CheckOptions checks = {}) : options(checks) {}

    DeviceKey ReadKey() override;
    void Present(const Screen& screen) override;

    const std::string& failure() const { return brokenBecause; }
    long long InputLinesChecked() const { return inputLines; }
    long long CommandLinesSeen() const { return commandLines; }
    int HighestScore() const { return highestScore; }

private:
    [[noreturn]] void Fail(const std::string& why, const Screen& screen);
    void CheckScreen(const Screen& screen);
    void CheckState(const Screen& screen);

    CheckOptions options;
    std::string brokenBecause;
    long long inputLines = 0;
    long long commandLines = 0;
    int highestScore = 0;
};

// The screen as text, one row per line with its number, for failure reports.
std::string DumpScreen(const Screen& screen);
