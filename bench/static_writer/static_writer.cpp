// A program that writes a file to standard output in one write: built static,
// the least a program can take to put the same title screen on the
// terminal. Built with the game's shared libraries loaded, with
// TARVEN_WRITER_READS_TERMINFO reading the terminal's entry and taking the
// terminal's keys one at a time (the least a program must do to know which
// bytes to send and to read keys), and with TARVEN_WRITER_SETS_UP_CURSES
// setting up ncurses first as the game does, it shows what those steps cost
// any program before its first byte. With TARVEN_WRITER_TINY_CURSES it is
// instead the least an ncurses program does: initscr, the word it is given
// put on the screen, one refresh.
#include <fcntl.h>
#include <unistd.h>

#if defined(TARVEN_WRITER_SETS_UP_CURSES) || defined(TARVEN_WRITER_READS_TERMINFO) || defined(TARVEN_WRITER_TINY_CURSES)
#include <termios.h>

#include <clocale>
#include <cstdio>

#include <curses.h>
#include <term.h>
#endif

int main(int argc, char** argv) {
    static char bytes[1 << 20];
    if (argc < 2) return 2;
#ifdef TARVEN_WRITER_TINY_CURSES
    std::setlocale(LC_ALL, "");
    initscr();
    mvaddstr(0, 0, argv[1]);
    refresh();
    pause();
    endwin();
    return 0;
#endif
#ifdef TARVEN_WRITER_READS_TERMINFO
    std::setlocale(LC_CTYPE, "");
    int error = 0;
    if (setupterm(nullptr, STDOUT_FILENO, &error) != OK) return 1;
    termios modes{};
    if (tcgetattr(STDIN_FILENO, &modes) != 0) return 1;
    modes.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO);
    if (tcsetattr(STDIN_FILENO, TCSANOW, &modes) != 0) return 1;
#endif
#ifdef TARVEN_WRITER_SETS_UP_CURSES
    std::setlocale(LC_CTYPE, "");
    if (newterm(nullptr, stdout, stdin) == nullptr) return 1;
    cbreak();
    noecho();
    keypad(stdscr, TRUE);
#endif
    int fd = open(argv[1], O_RDONLY);
    if (fd < 0) return 1;
    ssize_t n = read(fd, bytes, sizeof bytes);
    if (n <= 0) return 1;
    if (write(STDOUT_FILENO, bytes, static_cast<size_t>(n)) != n) return 1;
    pause();  // stays, as the game does, until it is stopped
    return 0;
}
