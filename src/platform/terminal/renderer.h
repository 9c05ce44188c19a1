// How the terminal host puts the game's screen on the terminal. There are
// two ways, one chosen when the host starts:
//   WriterRenderer (writer_renderer.h): our own bytes from the screen writer,
//     where the terminal has colours and the locale is UTF-8;
//   CursesRenderer (curses_renderer.h): ncurses draws its window and sends
//     the difference, everywhere else.
// Both place the 80 x 25 screen in the window as screen_view.h says.
#pragma once

#include "console/screen.h"
#include "platform/terminal/screen_rows.h"

class Renderer {
public:
    virtual ~Renderer() = default;
    // Called by the host's Present with the screen as the game presented
    // it, and after a resize or a suspension with everything true (the
    // terminal was cleared: all of it is drawn again). `changedRows`: the
    // rows that may differ from the screen of the last Draw; the others
    // are the same.
    virtual void Draw(const Screen& shown, bool everything, ScreenRows changedRows) = 0;
    // Called by the host when the window changed size: what the terminal
    // shows is unknown, and the next Draw draws everything.
    virtual void Forget() = 0;
    // Called by the host after the window was erased before the game
    // presented anything: show the erased window (or leave it to the first
    // Draw, where that clears the terminal anyway: one clear, not two).
    virtual void ShowErased() = 0;
    // Called before ncurses gives the terminal back (a suspension, the end):
    // the normal rendition, so that what comes after is not in the game's
    // colours.
    virtual void Leave() = 0;
};

// Where the cursor goes: the screen's cursor, kept on the screen's columns
// and on the rows the window shows.
struct CursorCell {
    int x;
    int y;
};
inline CursorCell CursorOnRows(const Screen& shown, int firstRow, int lastRow) {
    int x = shown.cursorX < 1 ? 1 : (shown.cursorX > Screen::kColumns ? Screen::kColumns : shown.cursorX);
    int y = shown.cursorY < firstRow ? firstRow : (shown.cursorY > lastRow ? lastRow : shown.cursorY);
    return {x, y};
}
