// TerminalHost: starting and ending ncurses, presenting the screen, resize
// and suspend. Keys and waiting are in terminal_input.cpp.
#include "platform/terminal/terminal_host.h"

#include <fcntl.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "lang/catalogue.h"
#include "platform/system/clock_seed.h"
#include "platform/system/messages_locale.h"
#include "platform/system/write_all.h"
#include "platform/terminal/terminal_type.h"
#include "platform/terminal/cell_look.h"
#include "platform/terminal/curses_wide.h"
#include "platform/terminal/final_screen.h"
#include "platform/terminal/keys.h"
#include "platform/terminal/screen_view.h"
#include "platform/system/signals.h"
#include "platform/speaker/speaker.h"
#include "platform/terminal/curses_renderer.h"
#include "platform/terminal/writer_renderer.h"

namespace {
// A capability without its padding ("$<5>"), for the fatal-signal handler,
// which cannot call tputs.
std::string WithoutPadding(const char* capability) {
    std::string out;
    if (capability == nullptr) return out;
    for (const char* p = capability; *p != '\0'; ++p) {
        if (p[0] == '$' && p[1] == '<') {
            while (*p != '\0' && *p != '>') ++p;
            if (*p == '\0') break;
            continue;
        }
        out.push_back(*p);
    }
    return out;
}

// Ctrl-S, Ctrl-Q and Ctrl-\ are keys of the game, which types them as
// characters: no flow control, and the quit character is no signal. Ctrl-C
// and Ctrl-Z stay signals. ncurses keeps these modes as the program's own,
// so they come back after a suspension; the shell's modes come back at the
// end.
void TakeControlKeys(int fd) {
    termios modes{};
    if (fd < 0 || tcgetattr(fd, &modes) != 0) return;
    modes.c_iflag &= ~static_cast<tcflag_t>(IXON | IXOFF);
    modes.c_cc[VQUIT] = _POSIX_VDISABLE;
    tcsetattr(fd, TCSANOW, &modes);
    def_prog_mode();
}
// The keypad's digits and operators in application mode come to our own
// reading of Esc O, which types their characters: the key table's lookup
// passes their strings by, unless terminfo makes them function keys. (As
// ncurses' keyok(FALSE) would, without its walks of the whole key table.)
bool leftToUs[256] = {};

void LeaveKeypadCharactersToUs() {
    for (char final : KeypadCharacterFinals()) {
        const char sequence[] = {'\033', 'O', final, '\0'};
        int code = key_defined(sequence);
        bool functionKey = code >= KEY_F(0) && code <= KEY_F(63);
        leftToUs[static_cast<unsigned char>(final)] = code > 0 && !functionKey;
    }
}

// ncurses' key table, but for the keypad's characters left to us.
int KeyOfBytes(const char* bytes) {
    if (bytes[0] == '\033' && bytes[1] == 'O' && bytes[2] != '\0' && bytes[3] == '\0' &&
        leftToUs[static_cast<unsigned char>(bytes[2])])
        return 0;
    return key_defined(bytes);
}
}  // namespace

TerminalHost::TerminalHost() {
    terminalFd = isatty(STDOUT_FILENO) ? STDOUT_FILENO : (isatty(STDIN_FILENO) ? STDIN_FILENO : -1);
    if (terminalFd >= 0) tcgetattr(terminalFd, &shellModes);
    inputIsTerminal = isatty(STDIN_FILENO) != 0;
    // The window's real size, always: exported LINES and COLUMNS (left from
    // another window, or set by a shell for its own use) would make ncurses
    // draw for a size the window does not have until the first resize.
    // (The screen PlainTextWanted made was made so too.)
    use_env(FALSE);
    use_tioctl(TRUE);
    if (!TakePreparedScreen() && newterm(nullptr, stdout, stdin) == nullptr) {
        std::fputs(Fill(Tr("tarven: terminal ne moze da se koristi (TERM=%s)\n"), {TerminalType()}).c_str(), stderr);
        std::exit(1);
    }
    utf8 = LocaleIsUtf8();
    ChooseConsoleGlyphs(terminalFd, utf8);
    cbreak();  // Ctrl-C and Ctrl-Z stay signals
    noecho();
    nonl();
    TakeControlKeys(terminalFd);
    intrflush(stdscr, FALSE);
    // The keypad is switched to sending its keys' strings at the first wait
    // (TakeKeypad), once the title is out: ncurses makes its key table
    // then, and no key is read before.
    // ESCDELAY as ncurses took it from the environment (or its default).
    keyReader = std::make_unique<KeyReader>(KeyOfBytes, utf8, KeyReader::WaitsFor(get_escdelay()));
    typeahead(-1);        // a pending key must not cut an update short
    idlok(stdscr, TRUE);  // scroll with the terminal's own line delete and insert
    scrollok(stdscr, FALSE);
    curs_set(1);
    TerminalCaps caps = TerminalCaps::FromTerminfo();
    termios modes{};
    if (terminalFd < 0 || tcgetattr(terminalFd, &modes) != 0 || ((modes.c_oflag & OPOST) && (modes.c_oflag & ONLCR)))
        caps.cud1.clear();  // a line feed would come out as CR LF
    ColourMode terminalColours = ChooseColourMode(true, tigetnum("colors"), tigetnum("pairs"));
    bool ownBytes = utf8 && caps.CanDraw() && has_colors() && terminalColours != ColourMode::None;
    if (ownBytes) {
        // ncurses draws only its clear after a resize or a suspension and
        // the too-small notice: its colours are set up when it first draws
        // or gives the terminal back (TakeCursesColours), not at the start.
        colourMode = terminalColours;
        cursesColoursOwed = true;
        renderer = std::make_unique<WriterRenderer>(caps, colourMode);
    } else {
        colourMode = SetUpColours(true);
        // Without our own bytes, the game's message window scrolls through
        // the terminal's line delete where the terminal allows it;
        // elsewhere ncurses finds the scroll itself.
        bool scrollRows = colourMode != ColourMode::None && CanScrollRows();
        renderer = std::make_unique<CursesRenderer>(utf8, colourMode, scrollRows);
    }
    hasAlternateScreen = TerminalCapability("smcup") != nullptr && TerminalCapability("rmcup") != nullptr;

    int pipeFds[2];
    if (pipe2(pipeFds, O_NONBLOCK | O_CLOEXEC) == 0) {
        wakeRead = pipeFds[0];
        wakeWrite = pipeFds[1];
    }
    QuietStderr();
    std::string restore = WithoutPadding(TerminalCapability("sgr0")) + WithoutPadding(TerminalCapability("cnorm")) +
                          WithoutPadding(TerminalCapability("rmkx")) + WithoutPadding(TerminalCapability("rmcup"));
    InstallSignalHandlers(wakeWrite, terminalFd, shellModes, restore, savedStderr);
    // Our own opening of the terminal for its keys is made at the first
    // wait (OpenInputOfOurOwn): reopening the terminal is one of the slower
    // steps of the start (some 16 us), and the first screen does not need it.
    if (hasAlternateScreen) SetLastScreenPrinter(WriteKeptFinalScreen);
    Resize();
}

// The keypad sends its keys' strings, which ncurses' key table knows: made
// once, at the first wait for keys or time. (ncurses sends the keypad's mode
// again when it takes the terminal back after a suspension, and ends it when
// it gives the terminal back.)
void TerminalHost::TakeKeypad() {
    keypad(stdscr, TRUE);
    LeaveKeypadCharactersToUs();
}

// Libraries (the sound server's client above all) write warnings to stderr,
// which is the terminal: while ncurses owns the screen they go nowhere.
void TerminalHost::QuietStderr() {
    if (savedStderr < 0) savedStderr = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 3);
    int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (null >= 0) {
        dup2(null, STDERR_FILENO);
        close(null);
    }
}

void TerminalHost::RestoreStderr() {
    if (savedStderr >= 0) dup2(savedStderr, STDERR_FILENO);
}

// Only the rows the console wrote are copied, and only they are looked at
// again by the renderer and by the kept final screen. With keys typed ahead
// and not yet taken (typed while the game was busy, or pasted), the game
// takes the next one at once and presents again before any wait: the
// screen is drawn only once a wait comes (a key read that blocks, a delay),
// as curses does with typeahead, so that screens nobody could see are not
// sent.
void TerminalHost::Present(const Screen& screen) {
    ScreenRows changed = haveShown ? screen.writtenRows & kAllScreenRows : kAllScreenRows;
    CopyRows(shown, screen, changed);
    haveShown = true;
    undrawnRows |= changed;
    drawOwed = true;
    if (keys.empty()) DrawOwed();
    if (!hasAlternateScreen) return;
    // The last screen's strings are needed only when the game ends: they
    // are made once the first screen is out, not before it.
    if (!finalScreenReady) PrepareFinalScreen(utf8, colourMode);
    finalScreenReady = true;
    KeepFinalScreen(shown, changed);
}

// The renderer draws; the host only knows whether there is anything to draw.
void TerminalHost::Draw(bool everything) {
    if (!haveShown) return;
    renderer->Draw(shown, everything, undrawnRows);
    undrawnRows = 0;
}

// The screen presented last, if it was not drawn yet.
void TerminalHost::DrawOwed() {
    if (!drawOwed) return;
    drawOwed = false;
    if (!tooSmall) Draw(false);
}

// Before ncurses gives the terminal back: the normal rendition, so that
// what comes after is not in the game's colours. ncurses' colours are set
// up by then, as its end erases the bottom row in the default colours where
// it has drawn in others.
void TerminalHost::LeaveRendition() {
    TakeCursesColours();
    renderer->Leave();
}

// ncurses' colours for a terminal our writer draws, made the first time
// ncurses draws or gives the terminal back.
void TerminalHost::TakeCursesColours() {
    if (!cursesColoursOwed) return;
    cursesColoursOwed = false;
    SetUpColours(false);
}

// The window changed size (or came back from a suspension): take the new
// size and repaint everything from the last presented screen.
void TerminalHost::Resize() {
    winsize size{};
    if (terminalFd >= 0 && ioctl(terminalFd, TIOCGWINSZ, &size) == 0 && size.ws_row > 0 && size.ws_col > 0)
        resize_term(size.ws_row, size.ws_col);
    tooSmall = !WindowFits(LINES, COLS);
    drawOwed = false;  // all of it is drawn again here
    // ncurses draws below (the notice, or its clear before a screen).
    if (tooSmall || haveShown) TakeCursesColours();
    EraseWindow();
    clearok(curscr, TRUE);
    renderer->Forget();
    if (tooSmall) {
        DrawTooSmallNotice();
        wrefresh(stdscr);
    } else if (haveShown) {
        Draw(true);
    } else {
        renderer->ShowErased();
    }
}

// ncurses keeps the terminal's modes on the fd it writes to, or on stderr
// when its output is not a terminal; stderr is /dev/null while we play, so
// there its own restore goes nowhere. The modes are put back on the fd that
// really is the terminal.
void TerminalHost::RestoreShellModes() {
    if (terminalFd >= 0) tcsetattr(terminalFd, TCSANOW, &shellModes);
}

// Ctrl-Z: the terminal goes back to the shell until `fg`.
void TerminalHost::Suspend() {
    termios gameModes{};
    bool haveGameModes = terminalFd >= 0 && tcgetattr(terminalFd, &gameModes) == 0;
    LeaveRendition();
    endwin();
    RestoreStderr();
    RestoreShellModes();
    StopProcess();
    if (int sig = QuitSignalArrived(); sig != 0) {
        // Ended while it was being continued: the terminal stays the shell's.
        CloseSpeaker();
        std::exit(128 + sig);
    }
    QuietStderr();
    Resize();  // the first refresh after endwin takes the terminal back
    if (haveGameModes) tcsetattr(terminalFd, TCSANOW, &gameModes);
}

void TerminalHost::HandleSignals() {
    if (!SignalsArrived()) return;
    if (RestoreBlockingReads()) EmptyWakePipe();
    PendingSignals pending = TakePendingSignals();
    if (pending.quit != 0) Finish(128 + pending.quit, pending.quit != SIGHUP, nullptr);
    if (pending.suspend) Suspend();
    if (pending.resize || pending.resumed) Resize();
}

// The speaker's thread starts with the first tone: the system's texts are
// in the locale's language before it (messages_locale.h).
void TerminalHost::Tone(unsigned hz, Clock::time_point at) {
    TakeMessagesLocale();
    SetSpeakerFrequency(hz, at);
}

Host::Clock::time_point TerminalHost::Now() { return Clock::now(); }

std::uint32_t TerminalHost::RandomSeed() { return ClockRandomSeed(); }

void TerminalHost::Halt(int code) { Finish(code, true, nullptr); }

// Gives the terminal back, leaves the last screen in the normal screen and
// ends the program.
void TerminalHost::Finish(int code, bool printScreen, const char* message) {
    SetSpeakerFrequency(0, Clock::now());
    if (haveShown && !tooSmall) Draw(false);
    LeaveRendition();
    endwin();
    CloseSpeaker();  // before stderr comes back: the sound libraries talk on closing
    RestoreStderr();
    RestoreShellModes();
    if (printScreen && haveShown && hasAlternateScreen) {
        std::fflush(stdout);
        std::string bytes = RenderFinalScreen(shown);
        WriteAll(STDOUT_FILENO, bytes.data(), bytes.size());
    }
    if (message != nullptr) std::fprintf(stderr, "tarven: %s\n", message);
    std::exit(code);
}
