// The machine the game runs on when played: the terminal through ncursesw,
// the speaker through ALSA, the steady clock, and the signals that
// come with a terminal.
#pragma once

#include <termios.h>
#include <unistd.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "console/host.h"
#include "console/screen.h"
#include "platform/terminal/cell_look.h"
#include "platform/terminal/key_reader.h"
#include "platform/terminal/keys.h"
#include "platform/terminal/renderer.h"
#include "platform/terminal/screen_rows.h"
#include "platform/speaker/speaker.h"

class TerminalHost : public Host {
public:
    // Takes the terminal over (after setlocale). Ends the program with a
    // message if the terminal cannot be used.
    TerminalHost();

    void Present(const Screen& screen) override;
    DeviceKey ReadKey() override;
    bool KeyWaiting() override;
    void Tone(unsigned hz, Clock::time_point at) override;
    Clock::time_point Now() override;
    void SleepUntil(Clock::time_point deadline) override;
    std::uint32_t RandomSeed() override;
    [[noreturn]] void Halt(int code) override;

private:
    void Draw(bool everything);
    void DrawOwed();
    void LeaveRendition();
    void TakeCursesColours();
    void Resize();
    void Suspend();
    void HandleSignals();
    void TakeInput();
    bool TakeTypedInput();
    void GiveUpWaitingKey();
    [[noreturn]] void EndOfInput();
    short Wait(bool watchTerminal, const struct timespec* timeout);
    void EmptyWakePipe();
    void OpenInputOfOurOwn();  // once, at the first wait
    void TakeKeypad();         // by OpenInputOfOurOwn
    [[noreturn]] void HangUp();
    void QuietStderr();
    void RestoreStderr();
    void RestoreShellModes();
    [[noreturn]] void Finish(int code, bool printScreen, const char* message);

    Screen shown;  // the screen as the game last presented it
    bool haveShown = false;
    bool drawOwed = false;       // presented while keys were typed ahead, not drawn yet
    ScreenRows undrawnRows = 0;  // rows of `shown` changed since the renderer last drew
    bool tooSmall = false;
    // Our own bytes for the screen where the terminal allows (colours, a
    // UTF-8 locale); elsewhere ncurses draws it (renderer.h).
    std::unique_ptr<Renderer> renderer;
    bool utf8 = true;
    bool hasAlternateScreen = false;
    bool finalScreenReady = false;  // PrepareFinalScreen has run
    ColourMode colourMode = ColourMode::None;
    bool cursesColoursOwed = false;  // our writer draws: ncurses' colours made when it first draws
    int terminalFd = -1;             // where the terminal's modes live
    bool inputIsTerminal = false;
    int inputFd = STDIN_FILENO;  // the terminal's keys: our own opening of it where we could make one
    bool waitInRead = false;     // a wait for keys blocks in read (a signal interrupts it)
    bool inputOpened = false;    // OpenInputOfOurOwn has run
    termios shellModes{};
    int wakeRead = -1;  // the self-pipe the signal handlers write to
    int wakeWrite = -1;
    int savedStderr = -1;
    std::unique_ptr<KeyReader> keyReader;  // the terminal's bytes as keys
    std::deque<DeviceKey> keys;            // typed keys not yet given to the game
    bool inputEnded = false;               // the terminal went away, or the input file or pipe ended
};
