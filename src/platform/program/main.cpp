// The program's entry: options first; then the machine the game runs on:
// the full-screen terminal, or plain lines of text when there is no
// terminal to draw on (or --plain asks for them), wrapped for --fast; a
// transcript file listens to the line stream in either mode. The game ends
// the program through Halt.
#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>

#include "console/console.h"
#include "console/line_stream.h"
#include "lang/catalogue.h"
#include "platform/program/fast_host.h"
#include "platform/program/options.h"
#include "platform/plain/plain_host.h"
#include "platform/plain/plain_lines.h"
#include "platform/program/standard_files.h"
#include "platform/terminal/terminal_host.h"
#include "platform/terminal/text_mode.h"
#include "shell/game.h"

namespace {
// Static so that the end of the program (std::exit in Halt) ends its last
// line and closes it.
std::unique_ptr<PlainLineWriter> transcript;
}  // namespace

int main(int argc, char** argv) {
    PrepareStandardFiles();
    Options options;
    if (int code = ParseOptions(argc, argv, options); code >= 0) return code;
    std::setlocale(LC_ALL, "");
    if (!options.language.empty()) SetLanguage(options.language);

    if (!options.transcript.empty()) {
        std::FILE* file = std::fopen(options.transcript.c_str(), "a");
        if (file == nullptr) {
            std::fprintf(stderr, "tarven: %s: %s\n", options.transcript.c_str(), std::strerror(errno));
            return 1;
        }
        transcript = std::make_unique<PlainLineWriter>(file, true);
        transcript->OwnStream();
        AddLineSink(transcript.get());
    }

    std::optional<PlainHost> plain;
    std::optional<TerminalHost> terminal;
    Host* host = nullptr;
    if (PlainTextWanted(options.plain)) {
        host = &plain.emplace(!options.fast);
    } else {
        host = &terminal.emplace();
    }
    std::optional<FastHost> fast;
    if (options.fast) host = &fast.emplace(*host);

    InstallHost(host);
    GameMain(static_cast<int>(options.gameArguments.size()), options.gameArguments.data());
}
