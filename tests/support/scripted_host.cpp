// The scripted host and the driver that runs the game on it.
#include "support/scripted_host.h"

#include "console/console.h"
#include "play/layout.h"
#include "saves/file_store.h"
#include "shell/game.h"

// The scripted game keeps its positions on disk, as the terminal's does (in
// the folder the test chose): every scripted host installs the disk store.
ScriptedHost::ScriptedHost() : start(Clock::time_point{} + std::chrono::hours(1)), now(start) {
    // Being static, the store is built once, by the first host, and shared by later ones. It
    // outlives each host, so the installed pointer still holds after a test's host is gone.
    static DiskPositionStore diskPositions;
    InstallPositionStore(&diskPositions);
}

namespace {
// Text is typed as a keyboard types it: printable ASCII as characters,
// through the key path; any other byte as that PC code.
DeviceKey Typed(char c) {
    // The cast comes first because plain char may be signed: a byte such as 0x8D would otherwise
    // compare as negative and reach the PC code with the wrong value.
    auto code = static_cast<std::uint8_t>(c);
    if (code >= 32 && code < 127) return DeviceKey::Char(code);
    return DeviceKey::Pc(KeyEvent{false, code});
}
}  // namespace

ScriptedHost& ScriptedHost::Type(std::string_view text) {
    for (char c : text) keys.push_back({Typed(c), false});
    return *this;
}
ScriptedHost& ScriptedHost::Paste(std::string_view text) {
    bool first = true;
    for (char c : text) {
        // The first character is not marked, so KeyWaiting is false until the paste has begun. For
        // "ab", reading a leaves b waiting, and reading b leaves nothing waiting.
        keys.push_back({Typed(c), !first});
        first = false;
    }
    return *this;
}
ScriptedHost& ScriptedHost::Enter() {
    keys.push_back({DeviceKey::Named(NamedKey::Enter), false});
    return *this;
}
ScriptedHost& ScriptedHost::Command(std::string_view text) { return Type(text).Enter(); }
ScriptedHost& ScriptedHost::Key(std::uint8_t ch) {
    keys.push_back({DeviceKey::Pc(KeyEvent{false, ch}), false});
    return *this;
}
ScriptedHost& ScriptedHost::Extended(std::uint8_t scanCode) {
    keys.push_back({DeviceKey::Pc(KeyEvent{true, scanCode}), false});
    return *this;
}

long long ScriptedHost::NowMs() const {
    return std::chrono::duration_cast<std::chrono::milliseconds>(now - start).count();
}

std::vector<ToneSpan> ScriptedHost::Tones() const {
    std::vector<ToneSpan> spans;
    // Zero means silence. The log 440 at 0, 880 at 100, 0 at 150 gives the spans {440, 0, 100} and
    // {880, 100, 50}; a tone replaced in the same millisecond gives none.
    unsigned current = 0;
    long long since = 0;
    for (const ToneEvent& e : toneLog) {
        if (current != 0 && e.atMs > since) spans.push_back({current, since, e.atMs - since});
        current = e.hz;
        since = e.atMs;
    }
    // A tone that was never stopped is counted as sounding up to the current virtual time.
    if (current != 0 && NowMs() > since) spans.push_back({current, since, NowMs() - since});
    return spans;
}

void ScriptedHost::Present(const Screen& screen) { lastPresented = screen; }

DeviceKey ScriptedHost::ReadKey() {
    // An empty script throws before the time is logged, so keyReadTimesMs has one entry per key
    // actually handed over.
    if (keys.empty()) throw ScriptExhausted{};
    keyReadTimesMs.push_back(NowMs());
    DeviceKey k = keys.front().key;
    keys.pop_front();
    return k;
}

bool ScriptedHost::KeyWaiting() { return !keys.empty() && keys.front().withPrevious; }

void ScriptedHost::Tone(unsigned hz, Clock::time_point at) {
    toneLog.push_back({hz, std::chrono::duration_cast<std::chrono::milliseconds>(at - start).count()});
}
Host::Clock::time_point ScriptedHost::Now() { return now; }
void ScriptedHost::SleepUntil(Clock::time_point deadline) {
    // A deadline already past leaves the clock alone, so virtual time never runs backwards.
    if (deadline > now) now = deadline;
}
void ScriptedHost::Halt(int code) { throw HaltSignal{code}; }

// Both endings arrive as exceptions thrown from inside play and are told apart here. If play
// simply returns, the result keeps its defaults, and any other exception passes through to the
// caller. The host stays installed afterwards, so CurrentScreen can still be examined.
GameResult RunUntilHalt(ScriptedHost& host, const std::function<void()>& play) {
    GameResult result;
    InstallHost(&host);
    try {
        play();
    } catch (const HaltSignal& h) {
        result.halted = true;
        result.exitCode = h.code;
    } catch (const ScriptExhausted&) { result.exhausted = true; }
    return result;
}

GameResult RunGame(ScriptedHost& host, const std::vector<std::string>& args) {
    std::vector<const char*> argv{"tarven"};
    // The pointers refer to the strings in args, which outlive the call to GameMain.
    for (const std::string& a : args) argv.push_back(a.c_str());
    return RunUntilHalt(host, [&] { GameMain(static_cast<int>(argv.size()), argv.data()); });
}

std::string RowText(const Screen& screen, int row) {
    std::string s;
    for (int c = 1; c <= Screen::kColumns; ++c) s.push_back(static_cast<char>(screen.At(c, row).ch));
    return s;
}
std::string RowTextTrimmed(const Screen& screen, int row) {
    std::string s = RowText(screen, row);
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}
int Foreground(const Screen& screen, int column, int row) { return screen.At(column, row).attr & 0x0F; }
// The mask leaves out bit 7, which is the blink flag: attribute 0x9E reads as foreground 14,
// background 1, blinking.
int Background(const Screen& screen, int column, int row) { return (screen.At(column, row).attr >> 4) & 0x07; }
bool Blinks(const Screen& screen, int column, int row) { return (screen.At(column, row).attr & 0x80) != 0; }
std::vector<std::string> MessageWindow(const Screen& screen) {
    std::vector<std::string> rows;
    for (int r = kMessageTopRow; r <= kMessageBottomRow; ++r) rows.push_back(RowTextTrimmed(screen, r));
    return rows;
}
std::vector<std::string> RowsFrom(const Screen& screen, int first) {
    std::vector<std::string> rows;
    for (int r = first; r <= Screen::kRows; ++r) rows.push_back(RowTextTrimmed(screen, r));
    return rows;
}
int RowOf(const Screen& screen, const std::string& text) {
    for (int r = 1; r <= Screen::kRows; ++r) {
        // Only the screen row is trimmed, so text must carry no trailing blanks; an empty text
        // finds the first blank row.
        if (RowTextTrimmed(screen, r) == text) return r;
    }
    return 0;
}
