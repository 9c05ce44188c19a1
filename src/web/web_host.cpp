// The browser host's side in C++: the calls into the page (host_library.js)
// and the small bookkeeping that belongs to the game's clock.
#include "web/web_host.h"

#include <cstdio>
#include <cstdlib>

#include "console/screen.h"

#include "console/letter_fold.h"

extern "C" {
// The page's imports. The three waits suspend the game through Asyncify.
void web_present(const Cell* cells, int cursorX, int cursorY);
int web_read_key();  // kind << 24 | value, kind a KeyKind
void web_sleep_until(double ms);
void web_halt(int code);  // never wakes: the game ends here
double web_now();
void web_tone(unsigned hz, double ms);  // hz 0: silence
std::uint32_t web_random_seed();
void web_line(int kind, const char* text, int length);
}

namespace {

// What the page sends for a key: a code page 437 byte, the scan code of an
// extended key, or a Unicode character the code page does not have.
enum KeyKind { kByte = 0, kScanCode = 1, kUnicode = 2 };

}  // namespace

// The page reads the cells as 4000 bytes: character, attribute, row by row.
static_assert(sizeof(Cell) == 2 && sizeof(Screen::cells) == 2 * Screen::kColumns * Screen::kRows);

void WebHost::Present(const Screen& screen) {
    web_present(&screen.cells[0][0], screen.cursorX, screen.cursorY);
}

void WebHost::Queue(KeyEvent event) {
    if (queueCount == kQueueSize) return;
    queue[(queueHead + queueCount) % kQueueSize] = event;
    ++queueCount;
}

KeyEvent WebHost::ReadKey() {
    FlushTone(web_now());
    while (queueCount == 0) {
        int key = web_read_key();
        int kind = key >> 24;
        unsigned value = static_cast<unsigned>(key) & 0xFFFFFFu;
        if (kind == kScanCode) {
            Queue({true, static_cast<std::uint8_t>(value)});
        } else if (kind == kByte) {
            Queue({false, static_cast<std::uint8_t>(value)});
        } else {
            for (char c : FoldSerbianLetter(static_cast<char32_t>(value)))
                Queue({false, static_cast<std::uint8_t>(c)});
        }
    }
    toneOnDeadline = false;
    KeyEvent event = queue[queueHead];
    queueHead = (queueHead + 1) % kQueueSize;
    --queueCount;
    return event;
}

void WebHost::Tone(unsigned hz) {
    if (toneOnDeadline) {
        web_tone(hz, lastDeadline);
    } else {
        tonePending = true;
        pendingHz = hz;
    }
}

void WebHost::FlushTone(double ms) {
    if (!tonePending) return;
    tonePending = false;
    web_tone(pendingHz, ms);
}

void WebHost::StartTone(unsigned hz) { Tone(hz); }

void WebHost::StopTone() { Tone(0); }

Host::Clock::time_point WebHost::Now() {
    double now = web_now();
    FlushTone(now);
    auto ms = std::chrono::duration<double, std::milli>(now);
    return Clock::time_point(std::chrono::duration_cast<Clock::duration>(ms));
}

void WebHost::SleepUntil(Clock::time_point deadline) {
    double ms = std::chrono::duration<double, std::milli>(deadline.time_since_epoch()).count();
    FlushTone(web_now());
    lastDeadline = ms;
    toneOnDeadline = true;
    // A deadline already passed costs no trip through the page.
    if (ms > web_now()) web_sleep_until(ms);
}

std::uint32_t WebHost::RandomSeed() { return web_random_seed(); }

void WebHost::Halt(int code) {
    FlushTone(web_now());
    web_tone(0, web_now());
    web_halt(code);
    std::abort();  // not reached: the page never wakes the game again
}

void WebHost::OnLine(LineKind kind, std::string_view text) {
    web_line(static_cast<int>(kind), text.data(), static_cast<int>(text.size()));
}
