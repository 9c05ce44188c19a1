// The keyboard: ReadKey with the 0 + scan-code protocol, and line input.
// Keys come from the host as its device gave them and go through the key
// path; what one device key gives beyond its first key waits here.
#include "console/console.h"
#include "console/key_path.h"
#include "console/line_stream.h"
#include "console/machine_state.h"

namespace {
bool scanPending = false;
std::uint8_t pendingScan = 0;
GameKeys translated;  // the keys of the last device key
int translatedTaken = 0;
constexpr std::size_t kMaxLineLength = 126;

KeyEvent NextGameKey() {
    while (translatedTaken == translated.count) {
        TakeClockLook();
        machine::PresentIfChanged();
        translated = TranslateDeviceKey(machine::host->ReadKey());
        translatedTaken = 0;
        ResetClock();  // after waiting for a key, delays and tones count from now
    }
    return translated.keys[translatedTaken++];
}
}  // namespace

void ResetKeyboard() {
    scanPending = false;
    translated = GameKeys{};
    translatedTaken = 0;
}

char ReadKey() {
    if (scanPending) {
        scanPending = false;
        return static_cast<char>(pendingScan);
    }
    KeyEvent key = NextGameKey();
    if (key.extended) {
        scanPending = true;
        pendingScan = key.code;
        return 0;
    }
    return static_cast<char>(key.code);
}

bool KeyWaiting() { return scanPending || translatedTaken < translated.count || machine::host->KeyWaiting(); }

void ReadLineInto(Text& line) {
    line.Clear();
    for (;;) {
        char key = ReadKey();
        if (key == 0) {
            ReadKey();  // the scan code of an extended key: not taken
            continue;
        }
        auto code = static_cast<std::uint8_t>(key);
        if (code == 13) {
            WriteLine();
            EmitLine(LineKind::Typed, line.View());
            return;
        }
        if (code == 8) {
            if (!line.Empty()) {
                line.RemoveLast();
                WriteText("\b \b");
            }
            continue;
        }
        if (code == 27) {
            while (!line.Empty()) {
                line.RemoveLast();
                WriteText("\b \b");
            }
            continue;
        }
        if (code < 32) continue;  // other control keys are not taken
        if (line.Length() >= kMaxLineLength) continue;
        line.Append(key);
        WriteText(key);
    }
}
