// A static program that writes a file to standard output in one write: the
// least a program can take to put the same title screen on the terminal.
#include <fcntl.h>
#include <unistd.h>

int main(int argc, char** argv) {
    static char bytes[1 << 20];
    if (argc < 2) return 2;
    int fd = open(argv[1], O_RDONLY);
    if (fd < 0) return 1;
    ssize_t n = read(fd, bytes, sizeof bytes);
    if (n <= 0) return 1;
    if (write(STDOUT_FILENO, bytes, static_cast<size_t>(n)) != n) return 1;
    pause();  // stays, as the game does, until it is stopped
    return 0;
}
