// The least bytes we can find that take a terminal from what it shows to
// another screen, for the benchmark's limit. A search, not the game's
// screen writer: for each row that differs, every way through its cells is
// weighed (write a cell in any rendition that shows it, write over cells
// already right, repeat a character, erase to the end of the row, erase
// characters, move with the cheapest cursor move terminfo offers), the rows
// taken top down or the cursor's row last, after nothing or after one of:
// a clear, a line feed on the bottom row, a line delete (with or without
// the insert below it), a line insert (with or without the delete below
// it), a scroll region scrolled either way. Its answer is the bytes
// themselves, so feeding them to our terminal shows they make the screen.
#pragma once

#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "terminal_emulator.h"

class LeastBytes {
public:
    // For a terminal of rows x columns with these capabilities, whose
    // terminfo entry is the one set up (parameters are made with it, and
    // the capabilities the screen writer does not use are read from it:
    // repeating a character, scrolling back).
    LeastBytes(TerminalCaps caps, int rows, int columns);

    // Bytes that make `before` show `target` with the cursor at the given
    // 0-based cell.
    std::string Way(const TerminalEmulator& before, const GlyphRows& target, int cursorRow, int cursorColumn);

    // The least bytes that print the first `count` rows of `screen` one
    // after another, as a program leaving its last screen in the terminal's
    // normal screen must: it cannot know where the rows are, so each is its
    // cells up to the last one that shows something, the colour changes
    // they need, the normal rendition again before the line feed (at the
    // bottom a line feed scrolls in the colours set) and CR LF.
    std::size_t Printed(const GlyphRows& screen, int count);

private:
    struct Where {
        int row = 0, column = 0;
        bool pending = false;  // the last column was written: only moves that set the column
    };
    // Where a row's search leaves the cursor and rendition, for the next
    // row's search to start from.
    struct Between {
        int row, column;
        bool pending;
        int look;  // index into `looks`
        int cost;
        int state = -1;  // the row search's state it left from
        int erased = 0;  // characters erased before leaving, the cursor staying
    };
    struct Plan {
        int cost;
        std::string bytes;
        bool rests;  // it leaves the rendition of the cursor's cell
    };
    class RowSearch;  // least_bytes_row.cpp

    // The pieces the searches are made of, priced once.
    const std::string& Param(const std::string& cap, int a, int b = -1);
    std::string Counted(const std::string& many, const std::string& one, int count);
    std::string MoveString(const Where& from, int row, int column);
    int MoveCost(const Where& from, int row, int column);
    std::string Transition(const TerminalLook& from, const TerminalLook& to);
    int LookIndex(const TerminalLook& look);
    int TransitionCost(int from, int to);
    int RepeatCost(char32_t ch, int count);  // rep of an ASCII character
    int EraseCharactersCost(int count);

    // The first steps tried before the rows are drawn.
    std::vector<std::string> FirstSteps(const TerminalEmulator& before, const GlyphRows& target);
    void RowsMovedUp(const TerminalEmulator& before, const GlyphRows& target, const std::vector<TerminalLook>& fills,
                     std::vector<std::string>& firsts);
    void RowsMovedDown(const TerminalEmulator& before, const GlyphRows& target, const std::vector<TerminalLook>& fills,
                       std::vector<std::string>& firsts);
    // The rows drawn after one first step.
    std::vector<int> RowOrder(const TerminalEmulator& start, const GlyphRows& target, int cursorRow,
                              bool cursorRowLast) const;
    int Slack();
    Plan Search(const TerminalEmulator& start, const GlyphRows& target, int cursorRow, int cursorColumn,
                bool cursorRowLast);
    bool SkipCell(int row, int column) const;
    int Floor(const TerminalEmulator& start, const GlyphRows& target) const;

    TerminalCaps caps;
    std::string rep, ri, rin;
    int rows, columns;
    std::map<std::tuple<const std::string*, int, int>, std::string> made;
    std::vector<short> moveCosts;  // by (from row, from column, pending, row, column); -1 not yet known
    std::vector<TerminalLook> looks;
    std::vector<std::vector<short>> transitionCosts;
    std::vector<short> repeatCosts;  // by (character, count); -1 not yet known
    std::vector<short> eraseCosts;   // ech by count; -1 not yet known
};
