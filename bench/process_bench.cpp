// Figures of the running program, read from /proc while it plays in a
// pseudo-terminal of 80 x 25: the CPU it uses while it waits 10 s at the
// command prompt (clock ticks, and the wake-ups of its threads, which show
// activity too small for a tick), and its peak resident memory after a few
// commands. Both with a sound device (ALSA's default as a file plugin over
// the null device; SDL's disk driver for a build that plays through SDL),
// after a tone has sounded.
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "figures.h"
#include "the_game.h"
#include "pty_session.h"
#include "recording.h"
#include "support/temp_dir.h"

namespace {

// utime + stime in clock ticks from a stat file: /proc/<pid>/stat for the
// whole process (all its threads), /proc/<pid>/task/<tid>/stat for one
// thread; -1 if it cannot be read.
long long CpuTicks(const std::string& statPath) {
    std::ifstream in(statPath);
    std::string stat((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::size_t close = stat.rfind(')');
    if (close == std::string::npos) return -1;
    std::istringstream fields(stat.substr(close + 2));  // from field 3, the state
    std::vector<std::string> f;
    for (std::string token; fields >> token;) f.push_back(token);
    if (f.size() < 13) return -1;
    return std::stoll(f[11]) + std::stoll(f[12]);  // fields 14 and 15
}

// Context switches of each thread (voluntary and not), by thread id: every
// wake-up from a wait counts one.
std::map<long, long long> Switches(pid_t pid) {
    std::map<long, long long> byThread;
    std::error_code error;
    for (const auto& task : std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/task", error)) {
        std::ifstream in(task.path() / "status");
        long long count = 0;
        for (std::string line; std::getline(in, line);) {
            if (line.rfind("voluntary_ctxt_switches:", 0) == 0 || line.rfind("nonvoluntary_ctxt_switches:", 0) == 0)
                count += std::stoll(line.substr(line.find(':') + 1));
        }
        byThread[std::stol(task.path().filename().string())] = count;
    }
    return byThread;
}

// A "Name: value kB" line of /proc/<pid>/status, in kB; -1 if absent.
long long StatusKb(pid_t pid, const std::string& name) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(in, line);) {
        if (line.rfind(name + ":", 0) == 0) return std::stoll(line.substr(name.size() + 1));
    }
    return -1;
}

// Starts the game and goes past the title to the first command prompt.
bool StartAtPrompt(PtySession& game, const TempDir& dir, const Environment& environment = {}) {
    if (dir.Path().empty() || !game.Start(GameBinary(), {}, dir.Path(), environment)) return false;
    if (!game.WaitFor("pritisni", 5000)) return false;
    game.Type(" ");
    if (!game.WaitFor("Nalazite", 5000)) return false;
    game.Pump(500);  // the room's description and the header are drawn
    return true;
}

// KRAJ, and N to the question about saving.
void Quit(PtySession& game) {
    game.Type("kraj\r");
    if (game.WaitFor("(Da/Ne)", 5000)) game.Type("n");
    int status = 0;
    game.WaitExit(5000, status);
}

// TAB on the empty command line: the editor's 300 ms refusal tone.
void SoundATone(PtySession& game) {
    game.Type("\t");
    game.Pump(1500);  // the tone, and time for the device to close again
}

void IdleCpu(benchmark::State& state, bool withSound, const char* label) {
    long long ticks = 0, mainTicks = 0, mainWakeups = 0, allWakeups = 0;
    for (auto _ : state) {
        TempDir dir("tarven-bench");  // so that no position file of a player is touched
        PtySession game;
        Environment environment;
        if (withSound) environment = RecordingEnvironment(dir.Path(), dir.Path() + "/speaker.raw");
        if (!StartAtPrompt(game, dir, environment)) {
            state.SkipWithError("the game did not reach the command prompt");
            return;
        }
        if (withSound) SoundATone(game);
        const std::string process = "/proc/" + std::to_string(game.Pid());
        const std::string mainThread = process + "/task/" + std::to_string(game.Pid()) + "/stat";
        long long before = CpuTicks(process + "/stat"), mainBefore = CpuTicks(mainThread);
        std::map<long, long long> switchesBefore = Switches(game.Pid());
        game.Pump(10000);
        long long after = CpuTicks(process + "/stat"), mainAfter = CpuTicks(mainThread);
        std::map<long, long long> switchesAfter = Switches(game.Pid());
        mainWakeups = switchesAfter[game.Pid()] - switchesBefore[game.Pid()];
        allWakeups = 0;
        for (const auto& [thread, count] : switchesAfter) allWakeups += count - switchesBefore[thread];
        Quit(game);
        if (before < 0 || after < 0) {
            state.SkipWithError("cannot read /proc/<pid>/stat");
            return;
        }
        ticks = after - before;
        mainTicks = mainAfter - mainBefore;
    }
    state.counters["cpu_ticks"] = static_cast<double>(ticks);
    state.counters["main_thread_ticks"] = static_cast<double>(mainTicks);
    state.counters["main_thread_wakeups"] = static_cast<double>(mainWakeups);
    state.counters["all_threads_wakeups"] = static_cast<double>(allWakeups);
    state.counters["cpu_ms"] = 1000.0 * static_cast<double>(ticks) / static_cast<double>(sysconf(_SC_CLK_TCK));
    state.SetLabel(label);
    if (withSound)
        ReportFigure("wake-ups in 10 s silent at the prompt, sound device", static_cast<double>(allWakeups), "", 0);
    else ReportFigure("CPU ticks in 10 s at the prompt", static_cast<double>(ticks), "", 0);
}

void PeakMemory(benchmark::State& state) {
    long long peakKb = 0, residentKb = 0, anonymousKb = 0;
    for (auto _ : state) {
        TempDir dir("tarven-bench");  // so that no position file of a player is touched
        PtySession game;
        if (!StartAtPrompt(game, dir, RecordingEnvironment(dir.Path(), dir.Path() + "/speaker.raw"))) {
            state.SkipWithError("the game did not reach the command prompt");
            return;
        }
        // A few ordinary turns: a description, the inventory, an unknown
        // word, TAB completion cleared with Esc, the refusal tone, the help
        // text.
        for (const char* keys : {"ispitaj sto\r", "inventar\r", "xyz\r", "uz\t\x1b", "\t", "pomoc\r"}) {
            game.Type(keys);
            game.Pump(300);
        }
        peakKb = StatusKb(game.Pid(), "VmHWM");
        residentKb = StatusKb(game.Pid(), "VmRSS");
        anonymousKb = StatusKb(game.Pid(), "RssAnon");
        Quit(game);
        if (peakKb < 0) {
            state.SkipWithError("cannot read /proc/<pid>/status");
            return;
        }
    }
    state.counters["VmHWM_MB"] = static_cast<double>(peakKb) / 1024.0;
    state.counters["VmRSS_MB"] = static_cast<double>(residentKb) / 1024.0;
    // The part that is the program's own (heap, stacks) and not pages of
    // shared libraries.
    state.counters["RssAnon_MB"] = static_cast<double>(anonymousKb) / 1024.0;
    state.SetLabel("peak resident memory after a few commands and a tone, goal < 6 MB");
    ReportFigure("peak resident memory with sound (VmHWM)", static_cast<double>(peakKb) / 1024.0, "MB", 6);
}
}  // namespace

BENCHMARK_CAPTURE(IdleCpu, no_sound_device, false, "CPU while waiting 10 s at the prompt, goal 0 ticks")
    ->Unit(benchmark::kSecond)
    ->Iterations(1);
// With a sound device, after a tone: no thread may wake while it is silent.
BENCHMARK_CAPTURE(IdleCpu, sound_device, true, "the same with a sound device after a tone, goal 0 wake-ups")
    ->Unit(benchmark::kSecond)
    ->Iterations(1);
BENCHMARK(PeakMemory)->Unit(benchmark::kSecond)->Iterations(1);
