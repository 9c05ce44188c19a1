// A program that writes a file to standard output in one write: built static,
// the least a program can take to put the same title screen on the
// terminal. Built with the game's shared libraries loaded, and with
// TARVEN_WRITER_SETS_UP_CURSES setting up ncurses first as the game does,
// it shows what those steps cost any program before its first byte.
#include <fcntl.h>
#include <unistd.h>

#ifdef TARVEN_WRITER_SETS_UP_CURSES
#include <clocale>
#include <cstdio>

#include <curses.h>
#endif

int main(int argc, char** argv) {
    static char bytes[1 << 20];
    if (argc < 2) return 2;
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
