// Log lines to syslog or appended to a file, each in one write.
#include "door/call_log.h"

#include <fcntl.h>
#include <syslog.h>
#include <unistd.h>

namespace {
// While this is -1, LogLine writes to syslog, which also covers lines logged before OpenCallLog
// has run.
int logFd = -1;
}  // namespace

void OpenCallLog(const std::string& file) {
    if (file.empty()) {
        ::openlog("tarven-door", LOG_PID, LOG_DAEMON);
        return;
    }
    logFd = ::open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (logFd < 0) ::openlog("tarven-door", LOG_PID, LOG_DAEMON);  // a log is never lost for want of the file
}

std::string UtcTime(std::time_t time) {
    struct tm parts {};
    ::gmtime_r(&time, &parts);
    // The form takes 20 characters with a four-digit year, and the terminator makes 21.
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &parts);
    return text;
}

void LogLine(const std::string& line) {
    if (logFd < 0) {
        ::syslog(LOG_INFO, "%s", line.c_str());
        return;
    }
    std::string whole =
        UtcTime(std::time(nullptr)) + " tarven-door[" + std::to_string(::getpid()) + "]: " + line + "\n";
    // Under O_APPEND the kernel moves to the end of the file as part of the write, so processes
    // sharing the log do not overwrite each other's lines.
    ssize_t ignored = ::write(logFd, whole.data(), whole.size());
    (void)ignored;
}

void LogCall(const std::string& caller, const std::string& from, std::time_t start, std::time_t end,
             const std::string& ended) {
    // With both unknown the line starts "caller=- from=-", so no field is left without a value.
    LogLine("caller=" + (caller.empty() ? std::string("-") : caller) + " from=" + (from.empty() ? "-" : from) +
            " start=" + UtcTime(start) + " end=" + UtcTime(end) + " ended=" + ended);
}
