/* The floor of the CPU per echoed key: a C program that echoes what is
 * typed and does nothing else. It puts its terminal in the modes a
 * full-screen program plays in (no line editing, no echo by the terminal,
 * the signal keys kept), says "ready" once they are set, and then, for
 * every read of the keys, writes the echo back in one write: the key
 * itself, or for a delete the three bytes that rub out the character
 * before the cursor, as an editor on a terminal does. It ends at the end
 * of its input or on a signal. */
#include <termios.h>
#include <unistd.h>

static int WriteAll(const char* bytes, size_t count) {
    while (count > 0) {
        ssize_t n = write(STDOUT_FILENO, bytes, count);
        if (n <= 0) return 0;
        bytes += n;
        count -= (size_t)n;
    }
    return 1;
}

int main(void) {
    struct termios shell, modes;
    if (tcgetattr(STDIN_FILENO, &shell) != 0) return 1;
    modes = shell;
    modes.c_lflag &= ~(tcflag_t)(ICANON | ECHO);
    modes.c_iflag &= ~(tcflag_t)(ICRNL | IXON);
    modes.c_cc[VMIN] = 1;
    modes.c_cc[VTIME] = 0;
    if (tcsetattr(STDIN_FILENO, TCSANOW, &modes) != 0) return 1;
    int ok = WriteAll("ready\r\n", 7);
    char keys[4096], echo[3 * sizeof keys];
    while (ok) {
        ssize_t n = read(STDIN_FILENO, keys, sizeof keys);
        if (n <= 0) break;
        size_t length = 0;
        for (ssize_t i = 0; i < n; ++i) {
            if (keys[i] == 0x7f) {
                echo[length++] = '\b';
                echo[length++] = ' ';
                echo[length++] = '\b';
            } else {
                echo[length++] = keys[i];
            }
        }
        ok = WriteAll(echo, length);
    }
    tcsetattr(STDIN_FILENO, TCSANOW, &shell);
    return 0;
}
