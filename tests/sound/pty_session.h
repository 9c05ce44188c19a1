// The built program in a pseudo-terminal of 80 x 25: start it with extra
// environment, type keys, wait for text to arrive, wait for its end.
#pragma once

#include <sys/types.h>

#include <string>
#include <utility>
#include <vector>

// Starts `binary` with `args` in `directory` under a new pseudo-terminal of
// 80 x `rows`, with TERM=`term`, a UTF-8 locale and `environment`; the
// terminal's side goes to `fd`. The child's pid, or -1.
pid_t StartInPty(const std::string& binary, const std::string& term, int rows, const std::vector<std::string>& args,
                 const std::string& directory, const std::vector<std::pair<std::string, std::string>>& environment,
                 int& fd);

class PtySession {
public:
    // Starts `binary` with `args` in `directory`, TERM=xterm-256color and a
    // UTF-8 locale, plus `environment`. False if it cannot be started.
    bool Start(const std::string& binary, const std::vector<std::string>& args, const std::string& directory,
               const std::vector<std::pair<std::string, std::string>>& environment);
    ~PtySession();

    void Type(const std::string& keys);
    // Reads until `text` has arrived since the last Type, at most `limitMs`.
    bool WaitFor(const std::string& text, int limitMs);
    // Reads whatever arrives for `ms`.
    void Pump(int ms);
    // Reads until the program has ended, at most `limitMs`; its wait status.
    bool WaitExit(int limitMs, int& status);

    const std::string& Output() const { return output; }
    pid_t Pid() const { return pid; }  // -1 once it has ended

private:
    bool ReadFor(int ms);  // false once the terminal is closed

    pid_t pid = -1;
    int fd = -1;
    std::string output;
    std::size_t mark = 0;  // where the output stood at the last Type
};
