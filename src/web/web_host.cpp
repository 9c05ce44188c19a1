// The browser host's side in C++: the calls into the page (host_library.js),
// and the tables the page takes from the game at start-up.
#include "web/web_host.h"

#include <cstdio>
#include <cstdlib>

#include "console/cp437.h"
#include "console/dos_colours.h"
#include "console/screen.h"
#include "web/web_keys.h"

extern "C" {
// The page's imports. The three waits suspend the game through Asyncify.
void web_present(const Cell* cells, int cursorX, int cursorY);
int web_read_key();  // a page key number (web/web_keys.h)
int web_key_waiting();
void web_tables(const char* const* keyNames, int keyCount, const std::uint32_t* unicode, const std::uint32_t* palette,
                int columns, int rows);
void web_sleep_until(double ms);
void web_halt(int code);  // never wakes: the game ends here
double web_now();
void web_tone(unsigned hz, double ms);  // hz 0: silence
std::uint32_t web_random_seed();
void web_line(int kind, const char* text, int length);
}

namespace {

// What the page draws and listens for comes from the game's own tables:
// the Unicode form of every code page 437 byte, the colours, the screen's
// size and the browser's names of the named keys.
void SendTables() {
    static const char* keyNames[kNamedKeyCount];
    static std::uint32_t unicode[256];
    for (int k = 0; k < kNamedKeyCount; ++k) keyNames[k] = BrowserKeyName(static_cast<NamedKey>(k));
    for (int code = 0; code < 256; ++code) unicode[code] = Cp437ToUnicode(static_cast<std::uint8_t>(code));
    web_tables(keyNames, kNamedKeyCount, unicode, kDosPaletteRgb, Screen::kColumns, Screen::kRows);
}

}  // namespace

WebHost::WebHost() { SendTables(); }

// The page reads the cells as 4000 bytes: character, attribute, row by row.
static_assert(sizeof(Cell) == 2 && sizeof(Screen::cells) == 2 * Screen::kColumns * Screen::kRows);

void WebHost::Present(const Screen& screen) { web_present(&screen.cells[0][0], screen.cursorX, screen.cursorY); }

DeviceKey WebHost::ReadKey() { return PageKeyToDeviceKey(web_read_key()); }

bool WebHost::KeyWaiting() { return web_key_waiting() != 0; }

namespace {
double PageMs(Host::Clock::time_point at) {
    return std::chrono::duration<double, std::milli>(at.time_since_epoch()).count();
}
}  // namespace

void WebHost::Tone(unsigned hz, Clock::time_point at) { web_tone(hz, PageMs(at)); }

Host::Clock::time_point WebHost::Now() {
    double now = web_now();
    auto ms = std::chrono::duration<double, std::milli>(now);
    return Clock::time_point(std::chrono::duration_cast<Clock::duration>(ms));
}

void WebHost::SleepUntil(Clock::time_point deadline) {
    double ms = PageMs(deadline);
    // A deadline already passed costs no trip through the page.
    if (ms > web_now()) web_sleep_until(ms);
}

std::uint32_t WebHost::RandomSeed() { return web_random_seed(); }

void WebHost::Halt(int code) {
    web_tone(0, web_now());
    web_halt(code);
    std::abort();  // not reached: the page never wakes the game again
}

void WebHost::OnLine(LineKind kind, std::string_view text) {
    web_line(static_cast<int>(kind), text.data(), static_cast<int>(text.size()));
}
