// The floor of a change of cells: a number of bytes that no byte string
// can beat, for the benchmark to set beside the least bytes found
// (least_bytes.h) and the game's, so that each figure brackets the truth:
//   the floor <= the best any sender can do <= the least found <= the game.
//
// The world it holds for: every byte string our terminal
// (terminal_emulator.h) takes, made of its closed set of operations:
// printing (UTF-8 too, in insert mode as well), the repeat CSI b where the
// entry offers `rep`, CR LF VT FF BS HT, CSI m H f A B C D Z G ` d E F K J X
// P @ M L S T r s u h l, ESC 7 8 M D E; every other byte or sequence
// changes no cell, no cursor and no rendition. Left out: the full reset
// (ESC c) and the switches between the normal and the alternate screen,
// which change the modes the program set (a sender that leaves the
// alternate screen shows another screen). Tab stops set with `hts`, which
// our terminal does not keep, are covered: a tab is counted as one byte to
// any column to its right.
//
// The argument, from the invariants of those operations:
// - Only printing and the repeat make a cell that is not blank, or a blank
//   that no erase, scroll or insert leaves (a reversed one, or one on
//   another background where the terminal erases in the normal colours);
//   such cells are "printed" cells. A print writes one cell, at the
//   cursor, and moves the cursor one cell on (or to "wrap pending" at the
//   last column, or across to the next row); a repeat writes one glyph
//   into a run of cells.
// - No operation copies a cell. Line inserts and deletes, scrolling and
//   the line feed on the region's bottom row move whole rows, keeping
//   their order and each cell's column; character inserts and deletes
//   and insert mode move cells within their row, keeping their order.
// - A cursor move of one byte is one of CR, LF (VT, FF), BS, HT, or a
//   character printed over a cell; of two bytes ESC D, E, M, 7, 8, a
//   two-byte character or two of one byte; anything else is a CSI of three
//   bytes or more.
// - A change of rendition is a CSI m (ESC [ m, three bytes, gives the
//   normal rendition; one attribute on, ESC [ 1 m, four; anything else
//   five or more) or a restore (ESC 8), which gives back only a rendition
//   that was in effect before.
// Every sender falls in one of three cases, and the floor is the least of
// their bounds:
// A. No cell moves. Every printed cell that is wrong ("needed") is printed
//    last at its place, in its own rendition (a blank's is not counted).
//    The bytes split into disjoint parts: the needed cells' characters; for
//    each run of needed cells (in reading order), the operations between
//    the needed print before its first cell's and that print (the
//    "chain"), at least the shortest way there from any needed cell's or
//    the start's cursor (0 to 3 bytes, capped, see bytes_floor_moves.cpp),
//    and the same for the end's cursor; the first setting of each rendition
//    the needed cells show, but the one in effect and the one a restore
//    gives back, and of one rendition of each background the wrong blanks
//    show that none of those has (a blank is erased, scrolled in or
//    printed in a rendition of its background; where the terminal erases
//    in the normal colours, a blank of those in any). With a repeat, the characters and chains count as
//    bytes_floor.cpp says: a repeat costs three bytes or more and may stand
//    in for the chains of the runs it begins and one more; and (in B and C
//    too) the cells of a glyph repeats cover cost at least two and a byte
//    for each stretch of that glyph (its cells side by side in a row) they
//    end in, but stretches at a row's first column (a repeat may wrap into
//    them), since reaching the cells that split a repeat's run takes a
//    move of the cursor.
// B. Rows move, cells keep their columns. Each row of the new screen comes
//    from at most one old row, in the old order (a matching of rows); its
//    printed cells that are not the old row's at the same column are
//    printed; each run of them that does not start at the first column
//    needs at least one byte that is not such a print; the rows' move, one
//    byte unless every row went up by the same count (a print that wraps on
//    the bottom row scrolls for nothing), less one that may be a chain's;
//    the end's move one byte, unless the cursor ends where it began or
//    right after a cell not blank. The renditions, as in A, of the cells
//    no old cell of their column (or of the screen) can supply. Relaxed: a
//    chain is one byte here.
// C. Cells move within rows: as B, but a row's cells may come from its old
//    row in other columns, in their order: moved right only (insert mode
//    or CSI @: each kept cell moved by as many columns as were inserted
//    before it, a count that never falls along the row), three bytes once
//    for all rows unless insert mode is on; or moved left too, which takes
//    a CSI P of three bytes in that row (the longest common subsequence of
//    the two rows bounds what it keeps). No chain counted.
// In B and C, on entries with a repeat, the characters count as in A, of
// the least number of each glyph no old cell can supply (in B, column by
// column; in C, row by row; in both, over the screen), and no chain but
// the end's (in B, and no larger than the characters' count); or, row by
// row over the matchings of rows, a byte for each stretch of a glyph with
// a cell not kept (but one at the first column, which a repeat may wrap
// into): printed, it costs its bytes; repeated, the repeat's own bytes pay
// for the first stretch of its run and a move of the cursor for each later
// one (in C, less one stretch for each cell the rows share in order).
// Cells that are wrong and blank where an erase can leave them count
// nothing (one erase may cover many).
#pragma once

#include "terminal_emulator.h"

// The floor of the bytes that make `before` show `target` with the cursor
// at the 0-based cell (row, column). `repeats`: the entry offers `rep`.
int BytesFloor(const TerminalEmulator& before, const GlyphRows& target, int row, int column, bool repeats);

// The parts of the floor in case A, for the tests and the benchmark.
struct FloorParts {
    int characters = 0, chains = 0, renditions = 0;
    int a = 0, b = 0, c = 0;  // each case's bound
};
FloorParts BytesFloorParts(const TerminalEmulator& before, const GlyphRows& target, int row, int column, bool repeats);
