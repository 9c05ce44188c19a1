// Many callers at once through a board's sshd (scripts/door-demo.sh): each
// caller an `ssh -tt` on a pseudo-terminal of this program. Prints the time
// for all of them to reach the title, the memory per caller of the board's
// side (sshd's session processes, the door, the game: PSS), the CPU time
// and context switches of all of it while the callers wait, the echo of a
// key through ssh beside the same game on a local pty in the same run
// (median and p99), and the time from all callers dropping to the last
// game's end.
//
// Usage: tarven_door_bench --sshd PID --port PORT --key FILE --user NAME
//                          --game PATH [--callers 200] [--keys 200] [--kex NAME]
#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {
using Clock = std::chrono::steady_clock;

struct Options {
    pid_t sshd = 0;
    std::string port, key, user, game;
    int callers = 200;
    int keys = 200;
    std::string kex;  // the key exchange the callers offer; ssh's own choice when empty
};

struct Session {
    pid_t pid = -1;
    int master = -1;
    std::string output;
    bool atTitle = false;
    double titleMs = 0;
};

double MsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

Session Start(const std::vector<std::string>& command, const std::string& folder) {
    Session session;
    struct winsize size {};
    size.ws_row = 25;
    size.ws_col = 80;
    session.pid = ::forkpty(&session.master, nullptr, nullptr, &size);
    if (session.pid == 0) {
        if (!folder.empty() && ::chdir(folder.c_str()) != 0) ::_exit(126);
        ::setenv("TERM", "xterm-256color", 1);
        ::setenv("LANG", "C.UTF-8", 1);
        std::vector<char*> argv;
        for (const std::string& word : command) argv.push_back(const_cast<char*>(word.c_str()));
        argv.push_back(nullptr);
        ::execvp(argv[0], argv.data());
        ::_exit(127);
    }
    ::fcntl(session.master, F_SETFL, O_NONBLOCK);
    return session;
}

// Reads what is there; true when something came.
bool Drain(Session& session) {
    char buffer[16384];
    bool any = false;
    ssize_t n;
    while ((n = ::read(session.master, buffer, sizeof buffer)) > 0) {
        session.output.append(buffer, static_cast<std::size_t>(n));
        any = true;
    }
    return any;
}

// Waits for bytes from the session up to `ms`; true when they came.
bool WaitBytes(Session& session, int ms) {
    struct pollfd fd {
        session.master, POLLIN, 0
    };
    return ::poll(&fd, 1, ms) > 0 && Drain(session);
}

// Reads until the session has been quiet for `quietMs`.
void Settle(Session& session, int quietMs) {
    while (WaitBytes(session, quietMs)) {}
}

// The processes below `root` (its descendants), by reading every /proc/PID/stat.
std::vector<pid_t> Descendants(pid_t root) {
    std::map<pid_t, pid_t> parent;
    std::map<pid_t, std::string> name;
    DIR* proc = ::opendir("/proc");
    while (dirent* entry = ::readdir(proc)) {
        pid_t pid = std::atoi(entry->d_name);
        if (pid <= 0) continue;
        std::ifstream stat("/proc/" + std::string(entry->d_name) + "/stat");
        std::string line;
        if (!std::getline(stat, line)) continue;
        std::size_t close = line.rfind(')');
        if (close == std::string::npos) continue;
        std::istringstream rest(line.substr(close + 2));
        char state;
        pid_t ppid;
        rest >> state >> ppid;
        parent[pid] = ppid;
    }
    ::closedir(proc);
    std::vector<pid_t> found;
    for (auto [pid, ppid] : parent) {
        pid_t at = ppid;
        while (at > 1 && at != root && parent.count(at)) at = parent[at];
        if (at == root) found.push_back(pid);
    }
    return found;
}

std::string Comm(pid_t pid) {
    std::ifstream comm("/proc/" + std::to_string(pid) + "/comm");
    std::string name;
    std::getline(comm, name);
    return name;
}

long FieldOf(const std::string& file, const std::string& key) {
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line))
        if (line.compare(0, key.size(), key) == 0) return std::atol(line.c_str() + key.size());
    return 0;
}

// CPU ticks (user + system) and context switches of a process.
void Usage(pid_t pid, long& ticks, long& switches) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    ticks = switches = 0;
    if (!std::getline(stat, line)) return;
    std::istringstream rest(line.substr(line.rfind(')') + 2));
    std::string field;
    for (int i = 3; i <= 15 && rest >> field; ++i)
        if (i == 14 || i == 15) ticks += std::atol(field.c_str());
    std::string status = "/proc/" + std::to_string(pid) + "/status";
    switches = FieldOf(status, "voluntary_ctxt_switches:") + FieldOf(status, "nonvoluntary_ctxt_switches:");
}

double Percentile(std::vector<double> values, double p) {
    std::sort(values.begin(), values.end());
    std::size_t at = static_cast<std::size_t>(p * static_cast<double>(values.size() - 1) + 0.5);
    return values[at];
}

// One key and its echo: the time to the first byte back.
double EchoMs(Session& session, char key) {
    Settle(session, 2);
    auto start = Clock::now();
    if (::write(session.master, &key, 1) != 1) return -1;
    if (!WaitBytes(session, 2000)) return -1;
    double ms = MsSince(start);
    Settle(session, 3);
    return ms;
}

bool ParseOptions(int argc, char** argv, Options& options) {
    for (int i = 1; i + 1 < argc; i += 2) {
        std::string name = argv[i], value = argv[i + 1];
        if (name == "--sshd") options.sshd = std::atoi(value.c_str());
        else if (name == "--port") options.port = value;
        else if (name == "--key") options.key = value;
        else if (name == "--user") options.user = value;
        else if (name == "--game") options.game = value;
        else if (name == "--callers") options.callers = std::atoi(value.c_str());
        else if (name == "--keys") options.keys = std::atoi(value.c_str());
        else if (name == "--kex") options.kex = value;
        else return false;
    }
    return options.sshd > 0 && !options.port.empty() && !options.key.empty() && !options.user.empty() &&
           !options.game.empty() && options.callers > 0 && options.keys > 0;
}
}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!ParseOptions(argc, argv, options)) {
        std::fprintf(stderr,
                     "usage: %s --sshd PID --port PORT --key FILE --user NAME --game PATH [--callers N] [--keys N] "
                     "[--kex NAME]\n",
                     argv[0]);
        return 2;
    }
    std::vector<std::string> ssh = {"ssh",
                                    "-tt",
                                    "-F",
                                    "/dev/null",
                                    "-p",
                                    options.port,
                                    "-i",
                                    options.key,
                                    "-o",
                                    "UserKnownHostsFile=/dev/null",
                                    "-o",
                                    "StrictHostKeyChecking=no",
                                    "-o",
                                    "BatchMode=yes",
                                    "-o",
                                    "LogLevel=ERROR",
                                    "-o",
                                    "ConnectTimeout=60",
                                    options.user + "@127.0.0.1",
                                    "--",
                                    "/bz"};
    if (!options.kex.empty()) ssh.insert(ssh.begin() + 2, {"-o", "KexAlgorithms=" + options.kex});
    std::printf("key exchange:                        %s\n",
                options.kex.empty() ? "ssh's first choice" : options.kex.c_str());
    char folder[] = "/tmp/tarven-door-bench-XXXXXX";
    if (::mkdtemp(folder) == nullptr) return 1;

    // One caller alone first: what a call costs before any crowd.
    {
        auto alone = Clock::now();
        Session one = Start(ssh, "");
        while (one.output.find("taster") == std::string::npos && MsSince(alone) < 30000) WaitBytes(one, 100);
        double ms = MsSince(alone);
        ::kill(one.pid, SIGKILL);
        ::close(one.master);
        ::waitpid(one.pid, nullptr, 0);
        if (ms >= 30000) {
            std::printf("a single caller did not reach the title: %.300s\n", one.output.c_str());
            return 1;
        }
        std::printf("one caller alone at the title after: %.0f ms\n", ms);
        ::usleep(200000);  // its game ends
    }

    // All callers at once; each is at the title when its words have come.
    std::vector<Session> callers;
    auto start = Clock::now();
    for (int i = 0; i < options.callers; ++i) callers.push_back(Start(ssh, ""));
    int atTitle = 0;
    while (atTitle < options.callers && MsSince(start) < 120000) {
        std::vector<struct pollfd> fds;
        for (Session& s : callers) fds.push_back({s.master, static_cast<short>(s.atTitle ? 0 : POLLIN), 0});
        ::poll(fds.data(), fds.size(), 100);
        for (Session& s : callers) {
            if (s.atTitle) {
                Drain(s);
                continue;
            }
            if (!Drain(s) || s.output.find("taster") == std::string::npos) continue;
            s.atTitle = true;
            s.titleMs = MsSince(start);
            ++atTitle;
        }
    }
    double lastTitle = 0;
    for (const Session& s : callers) lastTitle = std::max(lastTitle, s.titleMs);
    std::printf("callers at once:                     %d (at the title: %d)\n", options.callers, atTitle);
    if (atTitle < options.callers) {
        for (const Session& s : callers)
            if (!s.atTitle) {
                std::printf("a caller that did not reach the title said: %.300s\n", s.output.c_str());
                break;
            }
        return 1;
    }
    std::vector<double> titles;
    for (const Session& s : callers) titles.push_back(s.titleMs);
    std::printf("all of them at the title after:      %.0f ms (the first %.0f ms, half of them %.0f ms)\n", lastTitle,
                Percentile(titles, 0), Percentile(titles, 0.5));

    // Memory of the board's side, per caller.
    Settle(callers.back(), 200);
    std::map<std::string, long> pss;
    std::map<std::string, int> count;
    for (pid_t pid : Descendants(options.sshd)) {
        std::string name = Comm(pid);
        std::string kind = name == "tarven"        ? "game"
                           : name == "tarven-door" ? "door"
                           : name == "sshd"        ? "sshd"
                                                   : "other";
        pss[kind] += FieldOf("/proc/" + std::to_string(pid) + "/smaps_rollup", "Pss:");
        ++count[kind];
    }
    long total = pss["game"] + pss["door"] + pss["sshd"] + pss["other"];
    if (count["other"] > 0)
        std::printf("other processes under sshd:          %d, %ld kB in all\n", count["other"], pss["other"]);
    std::printf(
        "memory per caller (PSS):             %ld kB: sshd's session (%d process) %ld kB, door %ld kB, game %ld kB\n",
        total / options.callers, count["sshd"] / options.callers, pss["sshd"] / options.callers,
        pss["door"] / options.callers, pss["game"] / options.callers);

    // CPU and context switches of the whole board while every caller waits.
    std::vector<pid_t> board = Descendants(options.sshd);
    board.push_back(options.sshd);
    std::map<pid_t, std::pair<long, long>> before;
    for (pid_t pid : board) Usage(pid, before[pid].first, before[pid].second);
    ::sleep(5);
    long ticks = 0, switches = 0;
    for (pid_t pid : board) {
        long t, s;
        Usage(pid, t, s);
        ticks += t - before[pid].first;
        switches += s - before[pid].second;
    }
    std::printf("while all wait, 5 s, %zu processes:   CPU %ld ms, %ld context switches\n", board.size(),
                ticks * 1000 / ::sysconf(_SC_CLK_TCK), switches);

    // The echo of a key: one caller through ssh, and the game on a local
    // pty, taken in turns in the same run.
    Session local = Start({options.game, "/bz"}, folder);
    for (int i = 0; i < 100 && local.output.find("taster") == std::string::npos; ++i) WaitBytes(local, 100);
    Session& remote = callers.front();
    for (Session* s : {&local, &remote}) {
        char any = ' ';
        if (::write(s->master, &any, 1) != 1) return 1;
        Settle(*s, 300);
    }
    std::vector<double> overSsh, onPty;
    for (int i = 0; i < options.keys; ++i) {
        char key = i % 2 == 0 ? 'a' : 0x7f;  // a letter, then Backspace takes it away
        double viaSsh = EchoMs(remote, key), viaPty = EchoMs(local, key);
        if (viaSsh < 0 || viaPty < 0) {
            std::printf("a key had no echo\n");
            return 1;
        }
        overSsh.push_back(viaSsh);
        onPty.push_back(viaPty);
    }
    std::printf(
        "echo of a key, %d keys:              through ssh median %.3f ms, p99 %.3f ms; local pty median %.3f ms, p99 "
        "%.3f ms\n",
        options.keys, Percentile(overSsh, 0.5), Percentile(overSsh, 0.99), Percentile(onPty, 0.5),
        Percentile(onPty, 0.99));
    ::kill(local.pid, SIGHUP);
    ::close(local.master);
    ::waitpid(local.pid, nullptr, 0);

    // Every caller drops at once: the time until no game of theirs is left.
    std::vector<pid_t> games;
    for (pid_t pid : Descendants(options.sshd))
        if (Comm(pid) == "tarven") games.push_back(pid);
    auto dropped = Clock::now();
    for (Session& s : callers) ::kill(s.pid, SIGKILL);
    double lastEnd = -1;
    while (MsSince(dropped) < 10000) {
        bool any = false;
        for (pid_t pid : games) {
            std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
            std::string line;
            if (std::getline(stat, line) && line.substr(line.rfind(')') + 2, 1) != "Z") any = true;
        }
        if (!any) {
            lastEnd = MsSince(dropped);
            break;
        }
        ::usleep(2000);
    }
    for (Session& s : callers) {
        ::close(s.master);
        ::waitpid(s.pid, nullptr, 0);
    }
    if (lastEnd < 0) std::printf("after all callers dropped:          games still running after 10 s\n");
    else
        std::printf("after all callers dropped:           the last of %zu games ended in %.0f ms\n", games.size(),
                    lastEnd);
    std::filesystem::remove_all(folder);
    return lastEnd < 0 ? 1 : 0;
}
