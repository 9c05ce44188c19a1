// A host for tests: keys come from a script, the clock is virtual and
// advances instantly, tones are logged with their times, and Halt ends the
// scripted run by throwing HaltSignal. RunGame drives the real game code.
// Making one installs the disk position store (saves/position_store.h), so
// the scripted game saves and loads files in the current folder.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "console/host.h"
#include "console/screen.h"

struct HaltSignal {
    int code;
};
struct ScriptExhausted {};

struct ToneEvent {
    unsigned hz;     // 0 for StopTone
    long long atMs;  // the change's time on the virtual clock, since the host was made
};

// A tone as heard: a frequency held from start for a duration.
struct ToneSpan {
    unsigned hz;
    long long startMs;
    long long lengthMs;
};

class ScriptedHost : public Host {
public:
    ScriptedHost();

    // The script.
    // Type, Paste and Enter give keys as a keyboard does, for the console's
    // key path; Key and Extended give a PC code as it stands.
    ScriptedHost& Type(std::string_view text);     // ordinary characters
    ScriptedHost& Enter();                         // the Enter key: 13
    ScriptedHost& Command(std::string_view text);  // Type(text) then Enter()
    ScriptedHost& Key(std::uint8_t ch);            // one ordinary character code
    ScriptedHost& Extended(std::uint8_t scanCode);
    // Characters that arrive all at once, as a paste does: while one of them
    // is read, the rest are already waiting (KeyWaiting). Typed keys are not.
    ScriptedHost& Paste(std::string_view text);
    std::size_t KeysLeft() const { return keys.size(); }

    // What happened.
    long long NowMs() const;
    const std::vector<ToneEvent>& ToneLog() const { return toneLog; }
    std::vector<ToneSpan> Tones() const;  // the log as spans, stops removed
    // Screen as last presented (the console's own screen is CurrentScreen()).
    const Screen& LastPresented() const { return lastPresented; }
    // The virtual time of every key read, in ms since the host was made.
    std::vector<long long> keyReadTimesMs;

    // Host
    void Present(const Screen& screen) override;
    DeviceKey ReadKey() override;
    bool KeyWaiting() override;
    void Tone(unsigned hz, Clock::time_point at) override;
    Clock::time_point Now() override;
    void SleepUntil(Clock::time_point deadline) override;
    std::uint32_t RandomSeed() override { return seed; }
    [[noreturn]] void Halt(int code) override;

    std::uint32_t seed = 12345;

private:
    struct ScriptKey {
        DeviceKey key;
        bool withPrevious;  // arrived together with the key before it
    };
    std::deque<ScriptKey> keys;
    Clock::time_point start;
    Clock::time_point now;
    std::vector<ToneEvent> toneLog;
    Screen lastPresented;
};

struct GameResult {
    bool halted = false;     // the game called Halt
    int exitCode = -1;       // its code when halted
    bool exhausted = false;  // the script ran out of keys first
};

// Installs the host and runs `play` (any part of the game) on it until the
// game halts or the script runs out.
GameResult RunUntilHalt(ScriptedHost& host, const std::function<void()>& play);

// Runs the game's main routine with these arguments until it halts or the
// script runs out.
GameResult RunGame(ScriptedHost& host, const std::vector<std::string>& args = {});

// Screen helpers, 1-based like the game.
std::string RowText(const Screen& screen, int row);         // 80 bytes, code page 437
std::string RowTextTrimmed(const Screen& screen, int row);  // trailing blanks removed
int Foreground(const Screen& screen, int column, int row);  // 0..15
int Background(const Screen& screen, int column, int row);  // 0..7
bool Blinks(const Screen& screen, int column, int row);
// The message window rows 10..20, trailing blanks removed.
std::vector<std::string> MessageWindow(const Screen& screen);
// The rows from `first` to 25, trailing blanks removed.
std::vector<std::string> RowsFrom(const Screen& screen, int first);
// The number of the first row reading `text` (trailing blanks ignored), or 0.
int RowOf(const Screen& screen, const std::string& text);
