// TerminalHost: reading keys and sleeping. A wait for keys blocks in read
// of the terminal, which a signal ends at once (the handler makes our own
// opening of the terminal non-blocking); delays and the other waits block in
// ppoll on the terminal and the signal self-pipe. Waiting costs no CPU and a
// signal or a resize is handled at once, also in the middle of a delay.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

#include "lang/catalogue.h"
#include "platform/system/messages_locale.h"
#include "platform/system/signals.h"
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
    pollfd fds[2] = {{wakeRead, POLLIN, 0}, {inputFd, static_cast<short>(watchTerminal ? POLLIN : 0), 0}};
    int n = ppoll(fds, 2, timeout, nullptr);
    if (n <= 0) return 0;
    if (fds[0].revents != 0) EmptyWakePipe();
    // (Asked once at the start: a terminal that has hung up no longer
    // answers isatty.) Input that is not a terminal ends in CheckEndOfInput.
    if ((fds[1].revents & (POLLHUP | POLLERR | POLLNVAL)) != 0 && inputIsTerminal) HangUp();
    return watchTerminal ? fds[1].revents : 0;
}

void TerminalHost::EmptyWakePipe() {
    char buffer[64];
    while (read(wakeRead, buffer, sizeof buffer) > 0) {}
}

// The terminal's keys are read from an opening of it of our own, so that the
// signal handlers may make it non-blocking without touching the flags of the
// file the shell and our output share. Where the terminal cannot be opened
// again, the wait for keys stays in ppoll.
void TerminalHost::OpenInputOfOurOwn() {
    if (inputOpened) return;
    inputOpened = true;
    TakeMessagesLocale();  // the first wait: the title is out
    TakeKeypad();
    if (!inputIsTerminal || wakeRead < 0) return;
    int own = open("/proc/self/fd/0", O_RDONLY | O_NOCTTY | O_CLOEXEC);
    if (own < 0) return;
    if (!isatty(own)) {
        close(own);
        return;
    }
    inputFd = own;
    InterruptReadsOn(inputFd);
    waitInRead = true;
}

// The terminal hung up: what can still be given back is given back (the
// writes to a dead terminal fail harmlessly), and the game ends as on
// SIGHUP.
void TerminalHost::HangUp() { Finish(128 + SIGHUP, false, nullptr); }

// Reads what the terminal has sent: one read, which waits for it when no
// wait came before (the terminal gives what it has without waiting for
// more). A signal ends the read with nothing. The bytes become keys in our
// own queue; the console's key path makes them the PC's keys. The end of
// the input is noted, and comes into effect once the keys read before it
// are taken.
void TerminalHost::TakeInput() {
    char buffer[4096];
    bool resized = false;
    for (;;) {
        ssize_t n = read(inputFd, buffer, sizeof buffer);
        if (n < 0 && (errno == EINTR || errno == EAGAIN)) break;
        if (n <= 0) {
            // A terminal gives nothing only when it has hung up (without
            // ICANON there is no end-of-file key); a file or pipe at its end.
            if (waitInRead) HangUp();
            inputEnded = true;
            resized = keyReader->GiveUp(keys) || resized;
            break;
        }
        resized = keyReader->Take(std::string_view(buffer, static_cast<std::size_t>(n)), keys) || resized;
        if (keyReader->Waiting()) keyReader->Arrived(Clock::now());
        // A full buffer (a long paste): the rest is read before the keys
        // are decoded, so that no sequence is cut where the buffer ended.
        pollfd more{inputFd, POLLIN, 0};
        if (static_cast<std::size_t>(n) < sizeof buffer || poll(&more, 1, 0) <= 0 || !(more.revents & POLLIN)) break;
    }
    if (resized) Resize();
}

// No more bytes came in time for a key's string that had begun: its bytes
// are taken as they are.
void TerminalHost::GiveUpWaitingKey() {
    if (keyReader->GiveUp(keys)) Resize();
}

// The input has ended and every key read before the end was taken: a
// terminal that went away, or a file or pipe read to its end.
void TerminalHost::EndOfInput() {
    if (inputIsTerminal) Finish(1, false, Tr("terminala vise nema"));
    Finish(1, true, Tr("kraj ulaza (end of input)"));
}

DeviceKey TerminalHost::ReadKey() {
    OpenInputOfOurOwn();
    for (;;) {
        HandleSignals();
        if (!tooSmall) {
            if (!keys.empty()) {
                DeviceKey key = keys.front();
                keys.pop_front();
                return key;
            }
            if (inputEnded) EndOfInput();
        }
        // No key left in our queue: any typed since are taken first while a
        // screen is owed; else the game waits, and its screen is drawn.
        if (drawOwed && TakeTypedInput()) continue;
        DrawOwed();
        // While the window is too small the game waits: keys stay queued.
        bool rest = !tooSmall && keyReader->Waiting();
        if (!tooSmall && !rest && waitInRead) {
            TakeInput();
            continue;
        }
        timespec keyRest = ToTimespec(rest ? keyReader->WaitEnds() - Clock::now() : Clock::duration::zero());
        short events = Wait(!tooSmall, rest ? &keyRest : nullptr);
        if (tooSmall) continue;
        if (events & (POLLIN | POLLHUP | POLLERR)) {
            TakeInput();
        } else if (events & POLLNVAL) {
            Finish(1, false, Tr("terminala vise nema"));
        } else if (rest && events == 0) {
            GiveUpWaitingKey();
        }
    }
}

// Keys already typed or pasted, taken without waiting. While the window is
// too small none are taken, as in ReadKey.
bool TerminalHost::KeyWaiting() {
    OpenInputOfOurOwn();
    if (keys.empty()) TakeTypedInput();
    return !keys.empty();
}

// What the terminal has sent already, taken without waiting; whether there
// was any.
bool TerminalHost::TakeTypedInput() {
    if (tooSmall || inputEnded) return false;
    pollfd input{inputFd, POLLIN, 0};
    if (poll(&input, 1, 0) <= 0 || !(input.revents & (POLLIN | POLLHUP | POLLERR))) return false;
    TakeInput();
    return true;
}

// Sleeps to the deadline. Keys typed meanwhile stay in the terminal's queue
// until it ends; then they are taken into our own, so that the screens the
// game presents while it takes them are drawn once it waits again (Present).
void TerminalHost::SleepUntil(Clock::time_point deadline) {
    OpenInputOfOurOwn();
    DrawOwed();
    for (;;) {
        HandleSignals();
        Clock::time_point now = Clock::now();
        if (now >= deadline) break;
        timespec timeout = ToTimespec(deadline - now);
        Wait(false, &timeout);
    }
    TakeTypedInput();
}
