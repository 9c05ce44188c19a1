// A sound device that stops answering must not keep the program alive. The
// default device is ALSA's file plugin writing into a FIFO: with no reader
// its opening never returns; with a reader that never reads, its writes stop
// once the pipe is full. The gain melody (two seconds of samples, more than
// a pipe holds) runs into the block; the game must still answer commands,
// and end within a second of KRAJ or of SIGTERM, on the full screen and in
// the plain-text mode.
//
// Usage: blocked_device_test path/to/tarven have-sound(1|0)
// Exits 77 (skipped) when the program was built with a silent speaker.
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "pty_session.h"
#include "recording.h"

namespace {
constexpr int kSkipped = 77;
constexpr int kExitLimitMs = 1000;

enum class Device { NoReader, ReaderNeverReads };
enum class Screen { Full, Plain };
enum class Ending { Quit, Terminate };

struct Case {
    Device device;
    Screen screen;
    Ending ending;
};

std::string Describe(const Case& c) {
    std::string text = c.device == Device::NoReader ? "FIFO without a reader" : "FIFO whose reader never reads";
    text += c.screen == Screen::Full ? ", full screen" : ", plain mode";
    text += c.ending == Ending::Quit ? ", KRAJ" : ", SIGTERM";
    return text;
}

int failures = 0;

// The system's configuration and the session's own, in which the default
// device is a file plugin over the null device writing into `fifo` (with
// truncate, so that the FIFO itself is opened rather than a new file beside it).
Environment FifoDeviceEnvironment(const std::string& dir, const std::string& fifo) {
    const std::string own = dir + "/asound.conf";
    std::ofstream out(own);
    out << "pcm.!default {\n  type file\n  slave.pcm { type null }\n  file \"" << fifo
        << "\"\n  format \"raw\"\n  truncate true\n}\n";
    const char* system = "/usr/share/alsa/alsa.conf";
    return {{"ALSA_CONFIG_PATH", std::filesystem::exists(system) ? std::string(system) + ":" + own : own}};
}

void Fail(const Case& c, const std::string& what) {
    std::printf("FAIL: %s: %s\n", Describe(c).c_str(), what.c_str());
    ++failures;
}

// One session; the first failure ends it.
void RunCase(const std::string& binary, const Case& c) {
    char pattern[] = "/tmp/tarven-blocked-XXXXXX";
    if (mkdtemp(pattern) == nullptr) return Fail(c, "cannot make a temporary directory");
    const std::string dir = pattern, fifo = dir + "/speaker.fifo";
    if (mkfifo(fifo.c_str(), 0600) != 0) return Fail(c, "cannot make the FIFO");
    int reader = -1;  // held open, never read
    if (c.device == Device::ReaderNeverReads) reader = open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    const bool plain = c.screen == Screen::Plain;
    const std::string enter = plain ? "\n" : "\r";
    {
        PtySession game;
        std::vector<std::string> args;
        if (plain) args.push_back("--plain");
        std::string failure;
        if (!game.Start(binary, args, dir, FifoDeviceEnvironment(dir, fifo))) failure = "cannot start the program";
        if (failure.empty() && !game.WaitFor("pritisni", 10000)) failure = "the title screen did not appear";
        if (failure.empty()) {
            // The plain mode goes on by itself; the full screen waits for a key.
            if (!plain) {
                game.Pump(300);
                game.Type(" ");
            }
            if (!game.WaitFor("Nalazite", 5000)) failure = "room 1 was not described";
        }
        if (failure.empty()) {
            game.Type(std::string("pomeri stolicu") + enter);  // +7 points: the gain melody
            if (!game.WaitFor("zapinjalo", 5000)) failure = "no reply to POMERI STOLICU";
        }
        if (failure.empty()) {
            game.Pump(1200);  // the melody has filled the pipe, or waits for its opening
            game.Type(std::string("inventar") + enter);
            if (!game.WaitFor("Sa sobom nosis", 5000)) failure = "the game stopped answering while the device blocked";
        }
        if (failure.empty()) {
            int status = 0;
            auto start = std::chrono::steady_clock::now();
            if (c.ending == Ending::Quit) {
                game.Type(std::string("kraj") + enter);
                if (!game.WaitFor("(Da/Ne)", 5000)) failure = "KRAJ did not ask about saving";
                start = std::chrono::steady_clock::now();
                if (failure.empty()) game.Type(std::string("n") + enter);
            } else {
                kill(game.Pid(), SIGTERM);
            }
            if (failure.empty()) {
                if (!game.WaitExit(kExitLimitMs, status)) {
                    failure = "the program had not ended a second later";
                } else {
                    auto ms =
                        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start)
                            .count();
                    std::printf("%s: ended %lld ms later\n", Describe(c).c_str(), static_cast<long long>(ms));
                    if (c.ending == Ending::Quit && !(WIFEXITED(status) && WEXITSTATUS(status) == 0))
                        failure = "KRAJ did not end with exit code 0";
                    if (c.ending == Ending::Terminate && WIFEXITED(status) && WEXITSTATUS(status) == 0)
                        failure = "SIGTERM ended the program as a success";
                }
            }
        }
        if (!failure.empty()) Fail(c, failure + "; the terminal got:\n" + game.Output());
    }
    if (reader >= 0) close(reader);
    std::filesystem::remove_all(dir);
}
}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s path/to/tarven have-sound(1|0)\n", argv[0]);
        return 2;
    }
    if (std::string(argv[2]) != "1") {
        std::printf("skipped: the program was built with a silent speaker (no ALSA)\n");
        return kSkipped;
    }
    signal(SIGPIPE, SIG_IGN);
    const std::string binary = std::filesystem::absolute(argv[1]).string();
    for (Device device : {Device::NoReader, Device::ReaderNeverReads})
        for (Screen screen : {Screen::Full, Screen::Plain})
            for (Ending ending : {Ending::Quit, Ending::Terminate}) RunCase(binary, Case{device, screen, ending});
    std::printf(failures == 0 ? "PASS\n" : "%d failures\n", failures);
    return failures == 0 ? 0 : 1;
}
