// Shared ground for the position-file tests: every test runs in a fresh
// temporary folder, the file calls are put back afterwards, and a few helpers
// read and write files and describe the expected file layout.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "console/console.h"
#include "saves/file_store.h"
#include "saves/load.h"
#include "saves/save.h"
#include "support/scripted_host.h"
#include "support/temp_dir.h"
#include "world/game_state.h"
#include "world/objects.h"

// The game's messages about positions.
inline constexpr const char* kSaved = "Pozicija snimljena. Mozete je ucitati ponovo sa UCITAJ.";
inline constexpr const char* kLoaded = "Pozicija uspesno ucitana.";
inline constexpr const char* kNotLoaded = "Pozicija nije ucitana.";
inline constexpr const char* kBadName = "Nemoguce ime.";
// Shown with a blank at its end; window rows are compared without trailing blanks.
inline constexpr const char* kSaveQuestion = "Pozicija ce biti snimljena pod imenom (o - odustani):";
inline constexpr const char* kLoadQuestion = "Ime snimljene pozicije (o - odustani):";
inline constexpr const char* kDamaged = "Snimljena pozicija je ostecena.";
inline constexpr const char* kNotFound = "Ne mogu da nadjem snimljenu poziciju.";
inline constexpr const char* kNotSaved = "Pozicija nije snimljena.";
// Why, on the line after kNotSaved.
inline constexpr const char* kFolderGone = "Direktorijum u kome je igra pokrenuta je obrisan.";
inline constexpr const char* kNoPermission = "Nemate pravo da pisete u taj direktorijum.";
inline constexpr const char* kReadOnlyFile = "Datoteka te pozicije je zasticena od pisanja.";
inline constexpr const char* kDiskFull = "Na disku nema mesta.";
inline constexpr const char* kFileTooBig = "Datoteka bi bila veca nego sto je dozvoljeno (ulimit -f).";
inline constexpr const char* kTooManyFiles = "Otvoreno je previse datoteka (ulimit -n).";

using Bytes = std::vector<std::uint8_t>;

inline Bytes ReadWholeFile(const std::string& name) {
    std::ifstream in(name, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void WriteWholeFile(const std::string& name, const Bytes& bytes) {
    std::ofstream out(name, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// The file the game should write for the object table as it stands, built
// straight from the documented layout: per record opened, carried, active,
// revealed, then in record 1 score, room, moves as little-endian words.
inline Bytes ExpectedFile(std::int16_t sc, std::int16_t mv, std::int16_t rm) {
    Bytes bytes(420, 0);
    for (int i = 1; i <= 42; ++i) {
        std::uint8_t* rec = bytes.data() + (i - 1) * 10;
        rec[0] = objectTable[i].opened;
        rec[1] = objectTable[i].carried;
        rec[2] = objectTable[i].active;
        rec[3] = objectTable[i].revealed;
    }
    auto put = [&](int at, std::int16_t v) {
        bytes[at] = static_cast<std::uint8_t>(static_cast<std::uint16_t>(v) & 0xFF);
        bytes[at + 1] = static_cast<std::uint8_t>(static_cast<std::uint16_t>(v) >> 8);
    };
    put(4, sc);
    put(6, rm);
    put(8, mv);
    return bytes;
}

// Every flag byte of the object table, record by record.
inline Bytes AllFlags() {
    Bytes flags;
    for (int i = 1; i <= 42; ++i) {
        const ObjectRecord& o = objectTable[i];
        flags.insert(flags.end(), {o.active, o.opened, o.carried, o.revealed});
    }
    return flags;
}

// 300 Hz for 60 ms: the confirmation of a save or a load.
inline int ConfirmationTones(const ScriptedHost& host) {
    auto spans = host.Tones();
    return static_cast<int>(
        std::count_if(spans.begin(), spans.end(), [](const ToneSpan& t) { return t.hz == 300 && t.lengthMs == 60; }));
}

inline std::string LastMessage() { return MessageWindow(CurrentScreen()).back(); }

// The message window's line after the last one that reads `text`;
// "(none)" when `text` is not there or is the last line.
inline std::string LineAfter(const std::string& text) {
    auto window = MessageWindow(CurrentScreen());
    for (std::size_t i = window.size(); i-- > 0;)
        if (window[i] == text) return i + 1 < window.size() ? window[i + 1] : "(none)";
    return "(none)";
}

class SavesTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(dir.empty());
        inside.emplace(dir);
        savedCalls = fileCalls;
        previousMask = umask(022);
    }
    void TearDown() override {
        fileCalls = savedCalls;
        umask(previousMask);
        inside.reset();
    }

    // The names in the test folder, hidden ones included, sorted.
    std::vector<std::string> Files() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(dir))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    // For calling SavePosition and LoadPosition directly: a console on
    // `host`, a fresh object table and the game state of a new game.
    static void StartDirect(ScriptedHost& host) {
        InstallHost(&host);
        InitObjects();
        room = 1;
        moves = 0;
        score = 0;
        unsaved = true;
        soundOn = true;
    }

    TempDir temp{"tarven-saves"};
    std::string dir = temp.Path();
    std::optional<WorkingDir> inside;
    FileCalls savedCalls{};
    mode_t previousMask = 0;
};
