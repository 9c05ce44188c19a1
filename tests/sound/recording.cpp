// Recording the program's speaker through ALSA's file plugin.
#include "recording.h"

#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "pty_session.h"
#include "tone_analysis.h"

namespace {
// The system's configuration (for everything else ALSA may look up) and the
// session's own, which makes the default device a file over the null device.
std::string WriteAlsaConfiguration(const std::string& dir, const std::string& audio) {
    const std::string own = dir + "/asound.conf";
    std::ofstream out(own);
    // With truncate off the plugin leaves an existing file alone and moves on to the next numbered
    // name, so a second opening of the device cannot overwrite the first stream.
    out << "pcm.!default {\n  type file\n  slave.pcm { type null }\n  file \"" << audio
        << "\"\n  format \"raw\"\n  truncate false\n}\n";
    const char* system = "/usr/share/alsa/alsa.conf";
    // ALSA reads the colon-separated files in order, so the session's own must come last for its
    // "!default" to replace the system's definition. The stream closes on return, before the path
    // is used.
    return std::filesystem::exists(system) ? std::string(system) + ":" + own : own;
}
}  // namespace

Environment RecordingEnvironment(const std::string& dir, const std::string& audio) {
    // Variables for both sound backends are set together; the SDL file gets its own suffix so that
    // ReadRecordedStreams can tell which one wrote.
    return {{"ALSA_CONFIG_PATH", WriteAlsaConfiguration(dir, audio)},
            {"SDL_AUDIODRIVER", "disk"},
            {"SDL_DISKAUDIOFILE", audio + ".sdl"}};
}

std::vector<std::vector<std::int16_t>> ReadRecordedStreams(const std::string& audio) {
    std::vector<std::vector<std::int16_t>> streams;
    if (std::filesystem::exists(audio + ".sdl")) streams.push_back(ReadSamples(audio + ".sdl"));
    for (int index = 0;; ++index) {
        char suffix[16] = "";
        // Index 0 keeps the bare name and index 1 gives ".0001"; the first missing name ends the
        // search, so no files at all yields an empty list.
        if (index > 0) std::snprintf(suffix, sizeof suffix, ".%04d", index);
        const std::string path = audio + suffix;
        if (!std::filesystem::exists(path)) break;
        streams.push_back(ReadSamples(path));
    }
    return streams;
}

Recording RecordGainMelodySession(const std::string& binary, bool melodiesOff, int markAfterMs) {
    Recording recording;
    char pattern[] = "/tmp/tarven-sound-XXXXXX";
    if (mkdtemp(pattern) == nullptr) {
        recording.failure = "cannot make a temporary directory";
        return recording;
    }
    const std::string dir = pattern, audio = dir + "/speaker.raw";
    // Each step below runs only while this is empty, so the first failure is the one reported.
    std::string& failure = recording.failure;
    {
        PtySession game;
        std::vector<std::string> args;
        if (melodiesOff) args.push_back("/bz");
        if (!game.Start(binary, args, dir, RecordingEnvironment(dir, audio))) failure = "cannot start the program";
        if (failure.empty() && !game.WaitFor("pritisni", 10000)) failure = "the title screen did not appear";
        if (failure.empty()) {
            game.Pump(500);
            game.Type(" ");
            if (!game.WaitFor("Nalazite", 5000)) failure = "room 1 was not described";
        }
        if (failure.empty()) {
            game.Type("pomeri stolicu\r");
            if (!game.WaitFor("zapinjalo", 5000)) failure = "no reply to POMERI STOLICU";
        }
        if (failure.empty()) {
            // The wait must outlast the melody and the device's closing for two separate streams:
            // 1940 ms of notes plus about 500 ms of hold is 2440, within the 3500 that
            // melody_sound_test passes.
            game.Pump(markAfterMs);  // the melody, or its silent place
            game.Type("\t");
            // The 300 ms mark and the 500 ms hold take about 800 ms of this.
            game.Pump(1200);  // the mark, and the device's closing after it
            game.Type("kraj\r");
            if (!game.WaitFor("(Da/Ne)", 5000)) failure = "KRAJ did not ask about saving";
        }
        if (failure.empty()) {
            game.Type("n");
            int status = 0;
            if (!game.WaitExit(10000, status)) failure = "the program did not end";
            else if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) failure = "the program did not exit with code 0";
        }
    }
    // Read after the session's scope has destroyed the game, and even after a failure, so the
    // caller may get streams along with a reason.
    recording.streams = ReadRecordedStreams(audio);
    if (!std::getenv("TARVEN_KEEP_RECORDING")) std::filesystem::remove_all(dir);
    return recording;
}
