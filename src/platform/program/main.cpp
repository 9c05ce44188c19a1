// The program's entry: options first; then the machine the game runs on:
// the full-screen terminal, or plain lines of text when there is no
// terminal to draw on (or --plain asks for them), wrapped for --fast and
// for --record or --replay; a transcript file listens to the line stream
// in either mode. The game ends the program through Halt.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "console/console.h"
#include "console/line_stream.h"
#include "lang/catalogue.h"
#include "platform/program/fast_host.h"
#include "platform/program/options.h"
#include "platform/program/session_hosts.h"
#include "platform/plain/plain_host.h"
#include "platform/plain/plain_lines.h"
#include "platform/system/messages_locale.h"
#include "platform/system/standard_files.h"
#include "platform/terminal/terminal_host.h"
#include "platform/terminal/terminal_type.h"
#include "saves/file_store.h"
#include "shell/game.h"

namespace {
// Static so that the end of the program (std::exit in Halt) ends its last
// line and closes it.
std::unique_ptr<PlainLineWriter> transcript;

// Why the transcript stopped, said once. The plain mode says it at once on
// the standard error it started with; the full screen says it when the
// terminal is the shell's again, at the program's end.
std::string transcriptStopped;
int startingStderr = -1;

void SayTranscriptStopped() {
    if (transcriptStopped.empty()) return;
    std::fputs(transcriptStopped.c_str(), stderr);
    transcriptStopped.clear();
}

// The transcript is opened without ever waiting: a FIFO nobody reads is an
// error (ENXIO) rather than a game that never starts. Its writes then block
// as any file's do.
int OpenTranscript(const std::string& name) {
    int fd = open(name.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
    if (fd < 0) {
        // TRANSLATORS: the Serbian texts of the transcript's failures say the
        // English words first, as scripts that read them expect.
        if (errno == ENXIO)
            std::fputs(
                Fill(Tr("tarven: %1$s: nobody reads this pipe (ovu cev niko ne cita), pa zapis ne moze da se pise\n"),
                     {name})
                    .c_str(),
                stderr);
        else std::fprintf(stderr, "tarven: %s: %s\n", name.c_str(), std::strerror(errno));
        return -1;
    }
    int flags = fcntl(fd, F_GETFL);
    if (flags >= 0) fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    return fd;
}
}  // namespace

int main(int argc, char** argv) {
    PrepareStandardFiles();
    Options options;
    if (int code = ParseOptions(argc, argv, options); code >= 0) return code;
    // The locale's character set decides between UTF-8 and code page 437
    // glyphs (ncursesw reads it too), and the system's error texts are in
    // its language; nothing else of the locale is used, and loading every
    // category would read a dozen files more at each start. The language of
    // the error texts is taken where one may first be needed: here when a
    // file named by an option is opened before the game starts, else by the
    // host (messages_locale.h).
    std::setlocale(LC_CTYPE, "");
    if (!options.replay.empty() || !options.record.empty() || !options.transcript.empty()) TakeMessagesLocale();
    if (!options.language.empty()) SetLanguage(options.language);

    // The session files are opened before the terminal is taken, so that a
    // mistake is said on the shell's screen.
    Session replayed;
    if (!options.replay.empty() && !ReadSessionFile(options.replay, replayed)) return 2;
    int recordFd = -1;
    if (!options.record.empty() && (recordFd = OpenSessionForRecording(options.record)) < 0) return 2;

    const bool plainText = PlainTextWanted(options.plain);
    if (!options.transcript.empty()) {
        int fd = OpenTranscript(options.transcript);
        if (fd < 0) return 2;
        startingStderr = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 3);
        std::string name = options.transcript;
        transcript = std::make_unique<PlainLineWriter>(fd, true, [name, plainText](int error) {
            transcriptStopped = Fill(Tr("tarven: %1$s: %2$s; the transcript stops here (zapis se ovde prekida)\n"),
                                     {name, std::strerror(error)});
            if (plainText && startingStderr >= 0) {
                ssize_t ignored = write(startingStderr, transcriptStopped.data(), transcriptStopped.size());
                (void)ignored;
                transcriptStopped.clear();
            }
        });
        AddLineSink(transcript.get());
        std::atexit(SayTranscriptStopped);
    }

    std::optional<PlainHost> plain;
    std::optional<TerminalHost> terminal;
    Host* host = nullptr;
    if (plainText) {
        TakeMessagesLocale();
        host = &plain.emplace(!options.fast && options.replay.empty());
    } else {
        host = &terminal.emplace();
    }
    std::optional<FastHost> fast;
    if (options.fast && options.replay.empty()) host = &fast.emplace(*host);
    std::optional<RecordingSession> recording;
    if (recordFd >= 0) host = &recording.emplace(*host, recordFd);
    std::optional<ReplaySession> replay;
    if (!options.replay.empty()) host = &replay.emplace(*host, std::move(replayed));

    InstallHost(host);
    static DiskPositionStore positions;
    InstallPositionStore(&positions);
    GameMain(static_cast<int>(options.gameArguments.size()), options.gameArguments.data());
}
