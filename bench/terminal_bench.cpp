// The terminal's figures, measured on the real program under a pseudo-
// terminal of 80 x 25 for each terminal type players have, played as
// players play (melodies on, keys typed one at a time): the bytes of a
// typed key's echo, of an unknown word's first turn in a room and of a
// typical one (the median of ten), of a command whose reply scrolls the
// message window, of a whole won game and of its finale, each beside the
// least bytes found for it and its floor. Our terminal
// (terminal_emulator.h) reads what the game sent; for each update (a burst
// of output) the least-bytes search (least_bytes.h) finds bytes that take
// the terminal as it was (cells, cursor, rendition) to what it shows after,
// and those bytes are fed to a copy of the terminal to prove they make the
// same screen; the floor (bytes_floor.h) is a number of bytes no sender can
// beat for the same change, so that floor <= the best any sender can do <=
// the least found <= the game's bytes. An update the game sent in fewer
// bytes than the least found, or one whose least found or game's bytes are
// below the floor, fails the benchmark. Also what the screen writer would
// send for the same screens with moved rows sent again, and each type's CPU
// per echoed key from the rounds beside the peer.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "figures.h"
#include "the_game.h"
#include "peer_roguelike.h"
#include "support/scripted_host.h"
#include "support/temp_dir.h"
#include "support/winning_game.h"
#include "bytes_floor.h"
#include "least_bytes.h"
#include "platform/terminal/terminal_type.h"
#include "terminal_emulator.h"
#include "terminal_session.h"

namespace {
// A directory of its own, removed at exit, so that no position file of a
// player is touched.
const std::string& WorkDirectory() {
    static const TempDir folder("tarven-bench");
    static const std::string path = folder.Path().empty() ? "/tmp" : folder.Path();
    return path;
}

double RatioOf(std::size_t over, std::size_t under) {
    return under == 0 ? (over == 0 ? 1.0 : 99.0) : static_cast<double>(over) / static_cast<double>(under);
}

struct Priced {
    std::size_t bytes = 0;
    std::size_t limit = 0;  // the least bytes found
    std::size_t floor = 0;  // no sender can send fewer
    double Ratio() const { return RatioOf(bytes, limit); }
    double Tightness() const { return RatioOf(limit, floor); }  // how far the best may be below the least found
    void Add(const Priced& other) { bytes += other.bytes, limit += other.limit, floor += other.floor; }
};

// Replays the session's output through our terminal and prices each burst:
// the limit is the least-bytes search's way from the terminal as it was to
// what it shows after, fed to a copy of the terminal to see that it makes
// the same screen (`unproven` counts the bursts where it did not), and the
// floor the bytes no sender can beat for that change. With
// `rowsSentAgain`, the bytes are not the game's but what its screen writer
// sends for the same screens when moved rows are sent again. `below` gets
// each burst whose bytes were fewer than the least found (the search missed
// a way), `underFloor` each whose least found or bytes were fewer than its
// floor (the floor would be wrong).
struct Below {
    int count = 0;
    std::string first;  // the first such burst: its step, bytes and limit, and both ways
    void Add(const std::string& step, const std::string& sent, const std::string& least) {
        if (count++ > 0) return;
        auto shown = [](const std::string& bytes) {
            std::string out;
            for (unsigned char c : bytes)
                out += c == 0x1B  ? std::string("\\E")
                       : c < 0x20 ? std::string("^") + static_cast<char>(c + 64)
                                  : std::string(1, static_cast<char>(c));
            return out;
        };
        first = step + ": " + std::to_string(sent.size()) + " B < " + std::to_string(least.size()) +
                " B\n    sent:  " + shown(sent) + "\n    limit: " + shown(least);
    }
};

// Each burst's least found and floor in turn: found when `ways` comes
// empty, else taken from it (the second table prices the same screens).
struct Found {
    std::vector<std::string> ways;
    std::vector<int> floors;
};

std::vector<Priced> Price(const TerminalSession& session, const TerminalCaps& caps, bool rowsSentAgain, int& unknown,
                          int& unproven, Below& below, Below& underFloor, Found& found) {
    const bool known = !found.ways.empty();
    std::size_t next = 0;
    TerminalEmulator screen(25, 80, caps.bce);
    LeastBytes search(caps, 25, 80);
    const bool repeats = TerminalCapability("rep") != nullptr;
    const char* leave = TerminalCapability("rmcup");
    const char* keypadOff = TerminalCapability("rmkx");
    const std::string rmcup = leave ? leave : "", rmkx = keypadOff ? keypadOff : "";
    ScreenWriter writer(caps);
    std::vector<Priced> steps;
    unproven = 0;
    for (const Step& step : session.Steps()) {
        Priced priced;
        for (std::string burst : step.bursts) {
            // Leaving the alternate screen, the program prints its last
            // screen into the normal one: priced as printed rows. Their
            // floor is 0: the cells the normal screen shows are not known.
            std::size_t leaving = rmcup.empty() ? std::string::npos : burst.find(rmcup);
            TerminalEmulator left = screen;
            if (leaving != std::string::npos) {
                std::string rest = burst.substr(leaving);
                burst.resize(leaving);
                left.Feed(burst + rest);
                std::size_t printed = rmcup.size() + rmkx.size() + search.Printed(left.Cells(), left.Row());
                if (rest.size() < printed)
                    below.Add(step.name + " (leaving)", rest,
                              std::string("(") + std::to_string(printed) + " B of printed rows)");
                priced.bytes += rest.size();
                priced.limit += printed;
            }
            TerminalEmulator before = screen;
            screen.Feed(burst);
            if (!known) {
                found.ways.push_back(search.Way(before, screen.Cells(), screen.Row(), screen.Column()));
                found.floors.push_back(BytesFloor(before, screen.Cells(), screen.Row(), screen.Column(), repeats));
            }
            const std::string& least = found.ways[next];
            const int floor = found.floors[next++];
            TerminalEmulator check = before;
            check.Feed(least);
            bool same = check.Row() == screen.Row() && check.Column() == screen.Column();
            for (int r = 0; r < 25 && same; ++r)
                for (int c = 0; c < 80 && same; ++c) same = LookSame(check.Cells()[r][c], screen.Cells()[r][c]);
            if (!same) ++unproven;
            priced.limit += least.size();
            priced.floor += static_cast<std::size_t>(floor);
            std::string sent = burst;
            if (rowsSentAgain) {
                TerminalLook look = before.Look();
                writer.Assume(before.Cells(), before.Row(), before.WrapPending() ? -1 : before.Column(), &look);
                sent = writer.Update(screen.Cells(), screen.Row(), screen.Column(), false);
            }
            if (sent.size() < least.size()) below.Add(step.name, sent, least);
            if (std::min(sent.size(), least.size()) < static_cast<std::size_t>(floor) && underFloor.count++ == 0)
                underFloor.first = step.name + ": " + std::to_string(sent.size()) + " B sent, " +
                                   std::to_string(least.size()) + " B least found, floor " + std::to_string(floor) +
                                   " B";
            priced.bytes += sent.size();
            if (leaving != std::string::npos) screen = left;
        }
        steps.push_back(priced);
    }
    unknown = screen.Unknown();
    return steps;
}

using Environment = std::vector<std::pair<std::string, std::string>>;

// Sessions as players play: melodies on, keys typed one at a time.

// Title, a key, x, y, z one at a time, Enter: the first turn in the room;
// ten more turns of an unknown word, the typical ones; then a command
// whose reply scrolls the window. (The CPU per echoed key is the
// side-by-side's, which measures every terminal type in rounds beside the
// peer.)
constexpr int kTypicalTurns = 10;

struct TurnSession {
    TerminalSession game;
    bool ok = false;
    void Run(const std::string& term, const std::string& title, const Environment& environment) {
        if (!game.Start(GameBinary(), term, WorkDirectory(), {}, environment)) return;
        ok = game.Play("title", "", 500, title) && game.Play("room", " ", 800, "=>");
        for (const char* key : {"x", "y", "z"}) ok = ok && game.Play("echo", key, 300);
        ok = ok && game.Play("first turn", "\r", 800);
        for (int i = 0; ok && i < kTypicalTurns; ++i)
            ok = game.Type("typing", "xyz", 300) && game.Play("turn", "\r", 800);
        ok = ok && game.Type("typing", "pomeri stolicu", 300) && game.Play("reply", "\r", 1500);
        game.Stop();
    }
};

// The won game from the title to its end, with a save after ten commands;
// the steps from "ispitaj node" on are the finale.
struct GameSession {
    TerminalSession game;
    TempDir folder{"tarven-bench"};  // its own, for the saved position
    bool ok = false;
    std::size_t finaleStep = 0;
    void Run(const std::string& term, const std::string& title, const Environment& environment,
             const char* binary = GameBinary(), int rows = 25) {
        if (!game.Start(binary, term, folder.Path(), {}, environment, rows)) return;
        ok = game.Play("title", "", 500, title) && game.Play("room", " ", 800, "=>");
        for (std::size_t i = 0; ok && i + 1 < kWinningCommands.size(); ++i) {
            ok = game.Type(kWinningCommands[i], kWinningCommands[i] + "\r", 800);
            if (i == 9) ok = ok && game.Type("save", "snimi POZ1\r", 800);
        }
        finaleStep = game.Steps().size();
        ok = ok && game.Type("finale", kWinningCommands.back() + "\r", 1000, "Press any key", 600000) &&
             game.Play("node off", " ", 800, "C:\\>") && game.Type("tarven", "tarven\r", 800, "Username:") &&
             game.Type("name", "bench\r", 1500, "HAPPY END", 60000);
        game.Stop();
    }
};

struct TermFigures {
    std::string term;
    bool ok = false;
    int unknown = 0, unproven = 0;
    Below below;                                        // updates sent in fewer bytes than their limit
    Below underFloor;                                   // updates whose least found or bytes were below the floor
    Priced echo, firstTurn, turn, reply, game, finale;  // turn: the median of the typical turns
    Priced worst;                                       // the step of the won game furthest above its limit
    std::string worstStep;
    Priced loosest;  // the step of the won game whose least found is furthest above its floor
    std::string loosestStep;
    double cpuPerKeyUs = -1;
};

// The limits' ways and floors of both sessions, found once for both tables.
struct Ways {
    Found turns, game;
};

TermFigures Measure(const std::string& term, const TerminalCaps& caps, const TurnSession& turns,
                    const GameSession& game, bool rowsSentAgain, Ways& ways) {
    TermFigures f;
    f.term = term;
    f.ok = turns.ok && game.ok;
    int unknownTurns = 0, unknownGame = 0, unprovenTurns = 0, unprovenGame = 0;
    std::vector<Priced> t =
        Price(turns.game, caps, rowsSentAgain, unknownTurns, unprovenTurns, f.below, f.underFloor, ways.turns);
    std::vector<Priced> typical;
    for (std::size_t i = 0; i < t.size() && i < turns.game.Steps().size(); ++i) {
        const std::string& name = turns.game.Steps()[i].name;
        if (name == "echo" && t[i].bytes > f.echo.bytes) f.echo = t[i];
        if (name == "first turn") f.firstTurn = t[i];
        if (name == "turn") typical.push_back(t[i]);
        if (name == "reply") f.reply = t[i];
    }
    // The typical turn: the one of median bytes.
    std::sort(typical.begin(), typical.end(), [](const Priced& a, const Priced& b) { return a.bytes < b.bytes; });
    if (!typical.empty()) f.turn = typical[typical.size() / 2];
    std::vector<Priced> g =
        Price(game.game, caps, rowsSentAgain, unknownGame, unprovenGame, f.below, f.underFloor, ways.game);
    for (std::size_t i = 0; i < g.size(); ++i) {
        f.game.Add(g[i]);
        if (i >= game.finaleStep) f.finale.Add(g[i]);
        if (f.worstStep.empty() || g[i].Ratio() > f.worst.Ratio())
            f.worst = g[i], f.worstStep = game.game.Steps()[i].name;
        if (f.loosestStep.empty() || g[i].Tightness() > f.loosest.Tightness())
            f.loosest = g[i], f.loosestStep = game.game.Steps()[i].name;
    }
    f.unknown = unknownTurns + unknownGame;
    f.unproven = unprovenTurns + unprovenGame;
    return f;
}

void PrintRow(const char* what, const Priced& p) {
    std::printf("  %-44s %9zu B %9zu B %9zu B %7.2f %7.2f\n", what, p.bytes, p.limit, p.floor, p.Ratio(),
                p.Tightness());
}

void PrintTable(const std::vector<TermFigures>& figures, bool rowsSentAgain) {
    std::printf(
        "\nBytes %s (least: the least bytes found for the same cells; floor: no sender can send fewer; "
        "melodies on, keys typed one at a time)\n",
        rowsSentAgain ? "the screen writer sends for the same screens with moved rows sent again" : "sent by the game");
    for (const TermFigures& f : figures) {
        std::printf("TERM=%s%s%s%s %*s %11s %11s %11s %7s %7s\n", f.term.c_str(),
                    f.ok ? "" : " (a step did not finish)", f.unknown ? " (unknown sequences)" : "",
                    f.unproven ? " (a limit's bytes did not make the screen)" : "",
                    static_cast<int>(30 - f.term.size()), "", "bytes", "least", "floor", "/least", "least/fl");
        PrintRow("keystroke echo (largest of x, y, z)", f.echo);
        PrintRow("unknown word, Enter: first turn in the room", f.firstTurn);
        PrintRow("unknown word, Enter: typical (median of 10)", f.turn);
        PrintRow("pomeri stolicu, Enter: a reply that scrolls", f.reply);
        PrintRow("a whole won game", f.game);
        PrintRow("of which the finale", f.finale);
        PrintRow(("its worst step: " + f.worstStep).substr(0, 44).c_str(), f.worst);
        PrintRow(("its loosest floor: " + f.loosestStep).substr(0, 44).c_str(), f.loosest);
        if (f.below.count > 0)
            std::printf("  BELOW THE LIMIT in %d updates, the first %s\n", f.below.count, f.below.first.c_str());
        if (f.underFloor.count > 0)
            std::printf("  BELOW THE FLOOR in %d updates, the first %s\n", f.underFloor.count,
                        f.underFloor.first.c_str());
        if (!rowsSentAgain) std::printf("  %-44s %9.1f us\n", "CPU per echoed key (beside the peer)", f.cpuPerKeyUs);
    }
}

// Every terminal type at once, each in its own sessions; the pricing, which
// sets up each type's terminfo in turn, comes after.
void TerminalBytes(benchmark::State& state) {
    const std::string title = TitleLastWord();
    std::vector<TermFigures> figures, again;
    for (auto _ : state) {
        const std::vector<std::string> terms = KnownTerms();
        std::vector<TurnSession> turns(terms.size());
        std::vector<GameSession> games(terms.size());
        std::vector<std::thread> threads;
        for (std::size_t i = 0; i < terms.size(); ++i) {
            threads.emplace_back([&, i] { turns[i].Run(terms[i], title, {}); });
            threads.emplace_back([&, i] { games[i].Run(terms[i], title, {}); });
        }
        for (std::thread& t : threads) t.join();
        figures.clear();
        again.clear();
        for (std::size_t i = 0; i < terms.size(); ++i) {
            TerminalCaps c;
            int colours = 0, pairs = 0;
            TerminalCaps::Load(terms[i].c_str(), c, colours, pairs);  // tiparm prices with this entry set up
            Ways ways;
            figures.push_back(Measure(terms[i], c, turns[i], games[i], false, ways));
            again.push_back(Measure(terms[i], c, turns[i], games[i], true, ways));
        }
        // After the pricing: the rounds beside the peer read other types'
        // entries, and the pricing needs its own type's set up.
        for (TermFigures& f : figures) f.cpuPerKeyUs = GameCpuPerKeyUs(f.term);
    }
    PrintTable(figures, false);
    PrintTable(again, true);
    for (const TermFigures& f : figures) {
        for (auto [what, p] : {std::pair{"echo", f.echo},
                               {"first turn", f.firstTurn},
                               {"typical turn", f.turn},
                               {"scrolling reply", f.reply},
                               {"won game", f.game},
                               {"finale", f.finale},
                               {"worst step of the game", f.worst}})
            ReportFigure(f.term + ": " + what + ", bytes / limit", p.Ratio(), "", 1.3);
        ReportCpuPerEchoedKey(f.term, f.cpuPerKeyUs);
        if (!f.ok) state.SkipWithError("a step of play did not finish");
        if (f.unproven) state.SkipWithError("a limit's bytes did not make the screen they were found for");
    }
    for (const std::vector<TermFigures>* table : {&figures, &again})
        for (const TermFigures& f : *table)
            if (f.below.count > 0)
                state.SkipWithError("an update was sent in fewer bytes than its limit: not a lower bound");
    for (const std::vector<TermFigures>* table : {&figures, &again})
        for (const TermFigures& f : *table)
            if (f.underFloor.count > 0)
                state.SkipWithError("an update's least found or bytes were below its floor: the floor is wrong");
}

// Where two runs of the same keys first show different screens: the step
// and the first row that differs, as text; empty when they are the same.
std::string FirstDifference(const TerminalSession& a, const TerminalSession& b, int rows, bool bce, int& compared) {
    TerminalEmulator one(rows, 80, bce), other(rows, 80, bce);
    compared = 0;
    if (a.Steps().size() != b.Steps().size()) return "the runs took different steps";
    for (std::size_t i = 0; i < a.Steps().size(); ++i) {
        for (const std::string& burst : a.Steps()[i].bursts) one.Feed(burst);
        for (const std::string& burst : b.Steps()[i].bursts) other.Feed(burst);
        ++compared;
        const std::string& step = a.Steps()[i].name;
        if (one.Row() != other.Row() || one.Column() != other.Column())
            return "after '" + step + "' the cursor is at " + std::to_string(one.Row()) + "," +
                   std::to_string(one.Column()) + " against " + std::to_string(other.Row()) + "," +
                   std::to_string(other.Column());
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < 80; ++c)
                if (!LookSame(one.Cells()[r][c], other.Cells()[r][c]))
                    return "after '" + step + "' row " + std::to_string(r + 1) + " column " + std::to_string(c + 1) +
                           " differs (background " + std::to_string(one.Cells()[r][c].look.bg) + " against " +
                           std::to_string(other.Cells()[r][c].look.bg) + "):\n    " + one.RowText(r) + "\n    " +
                           other.RowText(r);
    }
    return {};
}

// With TARVEN_OLD_BINARY naming another build: the won game played by both
// on every terminal type at 80 x 25 and 80 x 24, and after each step the
// two terminals must show the same cells (character, colours, attributes;
// a blank by its background) and the same cursor.
void SameScreens(benchmark::State& state) {
    const char* old = std::getenv("TARVEN_OLD_BINARY");
    if (old == nullptr) {
        state.SkipWithError("set TARVEN_OLD_BINARY to the build to compare with");
        return;
    }
    const std::string title = TitleLastWord();
    for (auto _ : state) {
        struct Run {
            std::string term;
            int rows;
            bool bce;
            GameSession before, after;
        };
        std::vector<std::unique_ptr<Run>> runs;
        for (const char* term : kTerms) {
            TerminalCaps c;
            int colours = 0, pairs = 0;
            if (!TerminalCaps::Load(term, c, colours, pairs)) continue;
            for (int rows : {25, 24}) runs.push_back(std::unique_ptr<Run>(new Run{term, rows, c.bce, {}, {}}));
        }
        std::vector<std::thread> threads;
        for (auto& run : runs) {
            Run* r = run.get();
            threads.emplace_back([r, old, &title] { r->before.Run(r->term, title, {}, old, r->rows); });
            threads.emplace_back([r, &title] { r->after.Run(r->term, title, {}, GameBinary(), r->rows); });
        }
        for (std::thread& t : threads) t.join();
        bool all = true;
        for (auto& run : runs) {
            int compared = 0;
            std::string difference = FirstDifference(run->before.game, run->after.game, run->rows, run->bce, compared);
            bool finished = run->before.ok && run->after.ok;
            std::printf("%s: TERM=%s at 80 x %d, %d screens%s%s\n", difference.empty() ? "same" : "DIFFERENT",
                        run->term.c_str(), run->rows, compared, finished ? "" : " (a run did not finish)",
                        difference.empty() ? "" : (": " + difference).c_str());
            all = all && difference.empty() && finished;
        }
        if (!all) state.SkipWithError("the builds' screens differ");
    }
}

}  // namespace

BENCHMARK(SameScreens)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK(TerminalBytes)->Unit(benchmark::kSecond)->Iterations(1);
