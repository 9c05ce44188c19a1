// TerminalHost: reading keys and sleeping. Both block in ppoll on the
// terminal and the signal self-pipe, so waiting costs no CPU and a signal or
// a resize is handled at once, also in the middle of a delay.
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cwchar>
#include <vector>

#include "console/utf8.h"
#include "platform/terminal/curses_wide.h"
#include "platform/terminal/keys.h"
#include "platform/terminal/terminal_host.h"

namespace {
timespec ToTimespec(Host::Clock::duration d) {
    auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(d).count();
    if (ns < 0) ns = 0;
    timespec ts;
    ts.tv_sec = static_cast<time_t>(ns / 1000000000);
    ts.tv_nsec = static_cast<long>(ns % 1000000000);
    return ts;
}
}  // namespace

// Waits for the self-pipe and, if asked, the terminal's input; empties the
// pipe. Gives the terminal's poll events (0 when it was not the reason).
// The terminal is watched in every wait, also when its keys are not wanted
// (a delay, the too-small notice): a hang-up is reported whatever events
// were asked for, so the game ends when its terminal goes away even if no
// SIGHUP reaches it.
short TerminalHost::Wait(bool watchTerminal, const timespec* timeout) {
    pollfd fds[2] = {{wakeRead, POLLIN, 0}, {STDIN_FILENO, static_cast<short>(watchTerminal ? POLLIN : 0), 0}};
    int n = ppoll(fds, 2, timeout, nullptr);
    if (n <= 0) return 0;
    if (fds[0].revents != 0) {
        char buffer[64];
        while (read(wakeRead, buffer, sizeof buffer) > 0) {
        }
    }
    // (Asked once at the start: a terminal that has hung up no longer
    // answers isatty.) Input that is not a terminal ends in CheckEndOfInput.
    if ((fds[1].revents & (POLLHUP | POLLERR | POLLNVAL)) != 0 && inputIsTerminal) HangUp();
    return watchTerminal ? fds[1].revents : 0;
}

// The terminal hung up: what can still be given back is given back (the
// writes to a dead terminal fail harmlessly), and the game ends as on
// SIGHUP.
void TerminalHost::HangUp() { Finish(128 + SIGHUP, false, nullptr); }

// Moves every key ncurses can give without waiting into our own queue.
// They are decoded together, so that an escape sequence ncurses does not
// know is read as one key; the console's key path makes them the PC's keys.
void TerminalHost::TakeCursesKeys() {
    std::vector<CursesKey> ready;
    for (;;) {
        int code = wgetch(stdscr);
        if (code == ERR) {
            cursesDrained = true;
            break;
        }
        if (code >= KEY_MIN) {
            typedBytes.clear();  // a character cut short by a key is no character
            ready.push_back(CursesKey{true, static_cast<unsigned>(code)});
        } else {
            TakeTypedByte(static_cast<unsigned char>(code), ready);
        }
    }
    if (ready.empty()) return;
    bool resized = false;
    for (const DeviceKey& key : DecodeKeys(ready, resized)) keys.push_back(key);
    if (resized) Resize();
}

// ncurses gives the bytes of characters one by one; they become characters
// here, so that a byte that is not UTF-8 is dropped alone and the
// characters after it arrive (ncurses' own decoding would wait for it to
// be completed and take what follows with it). A character cut at the end
// of what has come waits for the rest.
void TerminalHost::TakeTypedByte(unsigned char byte, std::vector<CursesKey>& ready) {
    if (!utf8) {
        wint_t ch = btowc(byte);
        if (ch != WEOF) ready.push_back(CursesKey{false, static_cast<unsigned>(ch)});
        return;
    }
    typedBytes.push_back(static_cast<char>(byte));
    for (;;) {
        Utf8Decoded decoded = DecodeUtf8(typedBytes);
        if (decoded.status == Utf8Status::Incomplete) return;
        if (decoded.status == Utf8Status::Character)
            ready.push_back(CursesKey{false, static_cast<unsigned>(decoded.ch)});
        typedBytes.erase(0, decoded.length);
    }
}

// The terminal's fd woke us although ncurses had no key for us. A hang-up
// on a terminal or pipe with nothing left to read is the end of input (the
// terminal went away, or the pipe's writer finished); a file or /dev/null
// is always readable, so there the end is when ncurses gets nothing.
void TerminalHost::CheckEndOfInput(short events) {
    if (events & POLLNVAL) Finish(1, false, "the terminal is gone");
    bool terminal = inputIsTerminal;
    if (events & (POLLHUP | POLLERR)) {
        int waiting = 0;
        if (ioctl(STDIN_FILENO, FIONREAD, &waiting) == 0 && waiting > 0) return;  // take the rest first
        Finish(1, !terminal, terminal ? "the terminal is gone" : "end of input");
    }
    struct stat info {};
    bool stream = terminal || (fstat(STDIN_FILENO, &info) == 0 && (S_ISFIFO(info.st_mode) || S_ISSOCK(info.st_mode)));
    if (stream) return;  // bytes have come; ncurses takes them as keys once they are complete
    TakeCursesKeys();
    if (keys.empty()) Finish(1, true, "end of input");
}

DeviceKey TerminalHost::ReadKey() {
    for (;;) {
        HandleSignals();
        if (!tooSmall) {
            // After ncurses said it had no more, asking again before the
            // wait would only cost a poll: new bytes wake the wait at once.
            if (keys.empty() && !cursesDrained) TakeCursesKeys();
            if (!keys.empty()) {
                DeviceKey key = keys.front();
                keys.pop_front();
                return key;
            }
        }
        // While the window is too small the game waits: keys stay queued.
        short events = Wait(!tooSmall, nullptr);
        cursesDrained = false;
        if (events != 0 && !tooSmall) CheckEndOfInput(events);
    }
}

// Keys already typed or pasted, taken without waiting. While the window is
// too small none are taken, as in ReadKey.
bool TerminalHost::KeyWaiting() {
    if (!tooSmall) TakeCursesKeys();
    return !keys.empty();
}

// Sleeps to the deadline. Keys typed meanwhile stay in the terminal's queue
// for the next ReadKey.
void TerminalHost::SleepUntil(Clock::time_point deadline) {
    for (;;) {
        HandleSignals();
        Clock::time_point now = Clock::now();
        if (now >= deadline) return;
        timespec timeout = ToTimespec(deadline - now);
        Wait(false, &timeout);
    }
}
