// The least bytes we can find that take a terminal from what it shows to
// another screen, for the benchmark's limit ("the least found"). A search,
// not the game's screen writer. Its answer is the bytes themselves, so
// feeding them to our terminal shows they make the screen: the least found
// is bytes that work, an upper bound of the best any sender can do. Its
// lower bound is the floor (bytes_floor.h), proven from our terminal's
// operations and checked against an exhaustive search on tiny terminals
// (tests/platform/bytes_floor_test.cpp); the benchmark prints both, so
// that each figure brackets the truth:
//   the floor <= the best any sender can do <= the least found <= the game.
//
// What it weighs, each exhaustively (a sender of the entry's capabilities
// and characters has no cheaper way within each):
// - before the rows, nothing or one of: a clear, an erase from the start
//   of a row to the end of the screen (from each row with a cell still
//   wrong that wants the blank it leaves, in the first fill that leaves
//   that blank), a line feed on the bottom row (also with each new row
//   painted), a line delete (with or without the insert below it), a line
//   insert (with or without the delete below it), a scroll region
//   scrolled either way, each in any of the fills;
// - the rows that differ and the cursor's row, taken top down or bottom
//   up, each with the cursor's row in its place or last; through each row
//   a shortest path left to right: a cell written in any rendition that
//   shows it, cells already right written again, a character repeated,
//   erasing to the end of the row or erasing characters, a jump over cells
//   already right; every way the row can be left (cursor and rendition)
//   goes on to the next row, but those dearer than the cheapest by more
//   than one move and one change of rendition, which never win;
// - moves: the cheapest of every cursor move terminfo offers (address,
//   home, column and row addresses, single and counted moves each way, a
//   reverse index, a carriage return, tabs forward and back with the stops
//   a terminal starts with), across after a move down or up;
// - renditions: the cheapest of every way to change one (least_bytes.cpp
//   says why no longer sequence can be shorter);
// - the end: the move to the cursor, or, where the cursor ends where it
//   began, saving it first and restoring it last.
// What it does not weigh, so that the least found is not a lower bound of
// every sender (the floor is): rows taken in other orders, or a row
// visited twice; a cell written twice (a repeat over a cell that is then
// written again, a wrong character written to pass a cell and mended
// later); more than one move of rows, or rows moved after others were
// drawn; inserting or deleting characters, erasing to the start of a row,
// an erase below from other rows, in other fills or from inside a row, a
// save and restore of the cursor in between; tab stops the sender sets
// itself; moves relative to the column while the cursor waits to wrap
// (terminals differ there); sequences the entry does not describe.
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
        bool rests;             // it leaves the rendition of the cursor's cell
        bool restored = false;  // it ends restoring the cursor saved before it began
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
    std::vector<int> RowOrder(const TerminalEmulator& start, const GlyphRows& target, int cursorRow, int kind) const;
    int Slack();
    // kind: the order of the rows (RowOrder). restoreLook: where the cursor
    // ends where it began, the rendition then in effect (the end may
    // restore both, saved before), else -1.
    Plan Search(const TerminalEmulator& start, const GlyphRows& target, int cursorRow, int cursorColumn, int kind,
                int restoreLook);
    bool SkipCell(int row, int column) const;
    int Floor(const TerminalEmulator& start, const GlyphRows& target) const;

    TerminalCaps caps;
    std::string rep, ri, rin, ht, cbt, cuu, cud, sc, rc, ed;
    int tabStop;  // columns between the tab stops a terminal starts with
    std::string sgr, op, smso, rmso;
    std::map<std::pair<int, int>, std::string> transitions;  // by the looks' indexes
    int rows, columns;
    std::map<std::tuple<const std::string*, int, int>, std::string> made;
    std::vector<short> moveCosts;  // by (from row, from column, pending, row, column); -1 not yet known
    std::vector<TerminalLook> looks;
    std::vector<std::vector<short>> transitionCosts;
    std::vector<short> repeatCosts;  // by (character, count); -1 not yet known
    std::vector<short> eraseCosts;   // ech by count; -1 not yet known
};
