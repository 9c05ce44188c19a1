// PlainLineWriter, screen text as UTF-8, and typed UTF-8 as keys.
#include "platform/plain/plain_lines.h"

#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <ctime>
#include <utility>

#include "console/cp437.h"
#include "console/utf8.h"
#include "platform/system/standard_files.h"

std::string Cp437TextToUtf8(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        auto code = static_cast<std::uint8_t>(c);
        if (code >= 32 && code < 127) {
            out.push_back(c);
        } else {
            AppendUtf8(out, Cp437ToUnicode(code));  // never an escape byte: controls have glyphs
        }
    }
    return out;
}

std::vector<DeviceKey> TypedLineKeys(std::string_view line) {
    std::vector<DeviceKey> keys;
    std::size_t i = 0;
    while (i < line.size()) {
        Utf8Decoded decoded = DecodeUtf8(line.substr(i));
        if (decoded.status != Utf8Status::Character) {
            ++i;  // a byte that is not UTF-8 (or a cut character at the end) is dropped alone
            continue;
        }
        i += decoded.length;
        char32_t ch = decoded.ch;
        if (ch < 32 || ch == 127 || (ch >= 0x80 && ch < 0xA0)) continue;  // control characters: no keys in a line
        keys.push_back(DeviceKey::Char(ch));
    }
    return keys;
}

int WriteWithoutSigpipe(int fd, std::string_view bytes) {
    sigset_t pipeOnly, before, pending;
    sigemptyset(&pipeOnly);
    sigaddset(&pipeOnly, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipeOnly, &before);
    sigpending(&pending);
    bool alreadyPending = sigismember(&pending, SIGPIPE) == 1;
    int error = 0;
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            error = n < 0 ? errno : EIO;
            break;
        }
        done += static_cast<std::size_t>(n);
    }
    // The SIGPIPE this write raised is taken here, so that it never arrives;
    // one that was already waiting belongs to someone else and stays.
    if (error == EPIPE && !alreadyPending) {
        timespec now{0, 0};
        sigtimedwait(&pipeOnly, nullptr, &now);
    }
    pthread_sigmask(SIG_SETMASK, &before, nullptr);
    return error;
}

PlainLineWriter::PlainLineWriter(std::FILE* stream, bool echo) : out(stream), echoTyped(echo) {}

PlainLineWriter::PlainLineWriter(int fd, bool echo, std::function<void(int)> failed)
    : sideFd(fd), sideFailed(std::move(failed)), echoTyped(echo) {}

PlainLineWriter::~PlainLineWriter() {
    EndOpenPrompt();
    if (owned && out != nullptr) std::fclose(out);
    if (sideFd >= 0) close(sideFd);
}

void PlainLineWriter::Put(std::string_view bytes) {
    if (out != nullptr) {
        std::fwrite(bytes.data(), 1, bytes.size(), out);
    } else {
        pending.append(bytes);
    }
}

// Every line goes out whole when it is finished, so a session killed
// half-way is kept up to its last line.
void PlainLineWriter::Flush() {
    if (out != nullptr) {
        if (std::fflush(out) != 0 && out == stdout) NoteStandardOutputError(errno);
        return;
    }
    std::string bytes;
    bytes.swap(pending);
    if (sideFd < 0 || bytes.empty()) return;
    if (int error = WriteWithoutSigpipe(sideFd, bytes); error != 0) {
        close(sideFd);
        sideFd = -1;
        if (sideFailed) sideFailed(error);
    }
}

void PlainLineWriter::EndOpenPrompt() {
    if (!promptOpen) return;
    Put("\n");
    Flush();
    promptOpen = false;
}

void PlainLineWriter::OnLine(LineKind kind, std::string_view text) {
    const std::string utf8 = Cp437TextToUtf8(text);
    switch (kind) {
    case LineKind::Said:
    case LineKind::Status:
        EndOpenPrompt();
        Put(utf8);
        Put("\n");
        break;
    case LineKind::Prompt:
        EndOpenPrompt();
        Put(utf8);
        promptOpen = true;
        break;
    case LineKind::Typed:
        if (echoTyped) {
            Put(utf8);
            Put("\n");
        }
        promptOpen = false;  // the line is ended, by us or by the terminal's own echo
        break;
    }
    Flush();
}
