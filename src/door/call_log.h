// The board's log: one line per call (who, when it started and ended, how
// it ended) and one per refused call, to syslog (the journal) or to a file.
#pragma once

#include <ctime>
#include <string>

// Sends lines to `file` (appended), or to syslog as "tarven-door" when empty.
void OpenCallLog(const std::string& file);

// "caller=SHA256:... from=ADDR start=... end=... ended=HOW"; the caller and
// the address may be unknown ("-").
void LogCall(const std::string& caller, const std::string& from, std::time_t start, std::time_t end,
             const std::string& ended);

// Writes a line as it stands (a refusal, an error of the board).
void LogLine(const std::string& line);

// "2027-01-03T15:04:05Z".
std::string UtcTime(std::time_t time);
