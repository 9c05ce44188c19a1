// TAB on the text view's input line: the page hands the game its line and
// takes back the line as the game's own editor would show it after TAB,
// so that both views complete alike. The line travels as UTF-8 in one
// buffer here; the game's words are code page 437.
#include <emscripten.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "console/cp437.h"
#include "console/utf8.h"
#include "play/completion.h"

extern "C" {
void web_tone(unsigned hz, double ms);  // hz 0: silence
double web_now();
}

namespace {
char lineBuffer[512];  // the line in, then the line out, as UTF-8

Text FromUtf8(std::string_view bytes) {
    Text line;
    while (!bytes.empty()) {
        Utf8Decoded decoded = DecodeUtf8(bytes);
        if (decoded.status == Utf8Status::Incomplete) break;
        bytes.remove_prefix(decoded.length);
        if (decoded.status != Utf8Status::Character) continue;
        int code = Cp437FromUnicode(decoded.ch);
        if (code > 0) line.Append(static_cast<char>(code));  // as the key path, a character without a code is dropped
    }
    return line;
}
}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE char* web_line_buffer() { return lineBuffer; }

// Completes the line of `length` bytes in the buffer; the answer replaces it
// there and its length is returned. A TAB that completes nothing beeps, as
// on the screen.
EMSCRIPTEN_KEEPALIVE int web_complete_line(int length) {
    if (length < 0 || length > static_cast<int>(sizeof lineBuffer)) length = 0;
    TabOutcome outcome = CompleteCommandLine(FromUtf8(std::string_view(lineBuffer, static_cast<std::size_t>(length))));
    if (outcome.beeps) {
        double now = web_now();
        web_tone(kRefusalHz, now);
        web_tone(0, now + kRefusalMs);
    }
    std::string answer;
    for (char c : outcome.line.View()) AppendUtf8(answer, Cp437ToUnicode(static_cast<std::uint8_t>(c)));
    if (answer.size() > sizeof lineBuffer) answer.resize(sizeof lineBuffer);
    answer.copy(lineBuffer, answer.size());
    return static_cast<int>(answer.size());
}

}  // extern "C"
