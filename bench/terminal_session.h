// The real program under a pseudo-terminal for the terminal figures: it
// runs with a given TERM at 80 x 25, keys are typed into it, and what it
// writes is kept as bursts (bytes that came without a pause of a few
// milliseconds between them: one update of the screen), each step of
// play a run of bursts.
#pragma once

#include <sys/types.h>

#include <string>
#include <utility>
#include <vector>

struct Step {
    std::string name;
    std::vector<std::string> bursts;
};

class TerminalSession {
public:
    // Starts the program in `directory` with TERM=term, a UTF-8 locale, the
    // arguments and the extra environment, in a window of 80 x rows.
    bool Start(const std::string& binary, const std::string& term, const std::string& directory,
               const std::vector<std::string>& args,
               const std::vector<std::pair<std::string, std::string>>& environment, int rows = 25);
    ~TerminalSession();

    // Types `keys` and keeps what comes until `quietMs` have passed without
    // output (after `until` has arrived, when given), at most `limitMs`.
    // False when `until` did not come or the program ended before.
    bool Play(const std::string& name, const std::string& keys, int quietMs, const std::string& until = "",
              int limitMs = 10000);
    // The same with the keys typed one at a time, as a player types: each
    // key's output is waited for before the next; all of it one step.
    bool Type(const std::string& name, const std::string& keys, int quietMs, const std::string& until = "",
              int limitMs = 10000);
    // Types one key and waits for its first byte of output, kept in no step.
    bool Echo(const std::string& key, int limitMs = 2000);
    // The CPU time the program has used so far, in nanoseconds (-1 unknown).
    long long CpuNanoseconds() const;
    void Stop();

    const std::vector<Step>& Steps() const { return steps; }

private:
    bool Collect(Step& step, std::string& all, int quietMs, const std::string& until, int limitMs);

    pid_t pid = -1;
    int fd = -1;
    std::vector<Step> steps;
};
