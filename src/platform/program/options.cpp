// Command-line options: -h/--help, --version, --plain, --fast, --transcript, --lang,
// --record, --replay.
#include "platform/program/options.h"

#include "lang/catalogue.h"

#include <cstdio>
#include <string_view>

#ifndef TARVEN_VERSION
#define TARVEN_VERSION "0"
#endif
#ifndef TARVEN_COPYRIGHT
#define TARVEN_COPYRIGHT "the tarven developers"
#endif
#ifndef TARVEN_LICENSE_LINE
#define TARVEN_LICENSE_LINE ""
#endif

std::string VersionText() {
    // The name and version, the copyright and the licence, as GNU programs
    // print them; the build takes the last two from debian/copyright.
    return "tarven " TARVEN_VERSION "\nCopyright (C) " TARVEN_COPYRIGHT "\n" TARVEN_LICENSE_LINE "\n";
}

std::string UsageText(const char* program) {
    // In the edition the command line chose (--help --lang en as well).
    std::string text = Fill(Tr("Upotreba: %s [OPCIJE] [/bz] [POZICIJA...]\n"), {program});
    text +=
        Tr("Misterija TARVEN-a, tekstualna avantura.\n"
           "\n"
           "  /bz                bez melodija (F6 ih u igri ponovo ukljucuje)\n"
           "  POZICIJA           ucitaj snimljenu poziciju pre naslovnog ekrana\n"
           "  --plain            igra u redovima obicnog teksta (citaci ekrana, cevi);\n"
           "                     bira se i sam kad ulaz ili izlaz nije terminal\n"
           "                     ili terminal ne ume da pomera kursor (TERM=dumb)\n"
           "  --fast             bez pauza i melodija (za skripte i testove)\n"
           "  --transcript FAJL  dopisuj u FAJL sve sto je receno, i komande\n"
           "  --record FAJL      zapisi u FAJL tastere igre, sa vremenom svakog\n"
           "  --replay FAJL      odigraj ponovo igru zapisanu u FAJL\n"
           "  --lang en|sr       izdanje igre: en engleski (in English), sr srpski\n"
           "  -h, --help         ovaj tekst\n"
           "  --version          verzija igre\n"
           "  --                 sve posle ovoga su imena pozicija\n"
           "\n"
           "Komanda je glagol i, posle razmaka, predmet; pise se bez kvacica (c, s, z, dj):\n"
           "  ispitaj plan              pogledaj izbliza (isto: prouci, pogledaj, procitaj)\n"
           "  uzmi lampu                uzmi predmet (isto: podigni)\n"
           "  ostavi lampu              ostavi predmet (isto: baci)\n"
           "  otvori gornju fioku       otvori, izvuci, pomeri; zatvori, vrati\n"
           "  ubaci bateriju u testeru  stavi nesto u nesto (isto: stavi)\n"
           "  ukljuci testeru           ukljuci, upali; iskljuci\n"
           "  testerisi resetke         testerisi, polomi, preseci, seci...\n"
           "  sever, s                  na sever; jug j, istok i, zapad z, gore g, dole d\n"
           "  inventar                  sta nosis (isto: inv)\n"
           "  snimi SOBA                snimi poziciju SOBA; ucitaj SOBA je ucitava\n"
           "  pomoc                     pomoc u igri; kraj zavrsava igru\n"
           "Tasteri: F1 pomoc, F2 ucitaj, F3 snimi, F4 inventar, F5/F6 melodije,\n"
           "F8 ispitaj, F9 uzmi, F10 kraj, TAB dopunjava rec, strelice i PgUp/PgDn\n"
           "su pravci, Esc brise red, Ctrl-C prekida igru.\n"
           "\n"
           "Pozicije su fajlovi u tekucem direktorijumu (snimi IME, ucitaj IME; ime od\n"
           "1 do 12 znakova, u igri velikim slovima, sa komandne linije kako je dato).\n"
           "U redovima teksta svaki red je komanda: pomoc, snimi, ucitaj, inventar,\n"
           "kraj...; na pitanje Da/Ne odgovara se sa d ili n.\n"
           "\n"
           "Sve komande, tasteri i opcije: man 6 tarven\n");
    return text;
}

namespace {
// The edition is chosen before any other option is read, wherever --lang
// stands (before "--"), so that --help and every mistake are said in it.
// Returns -1, or 2 after saying why the edition cannot be had.
int ChooseEdition(int argc, char** argv, const char* program, Options& options) {
    for (int i = 1; i < argc; ++i) {
        std::string_view argument(argv[i]);
        if (argument == "--") break;
        if (argument == "--transcript" || argument == "--record" || argument == "--replay") {
            ++i;  // its file name, whatever it reads
            continue;
        }
        if (argument != "--lang" && argument.substr(0, 7) != "--lang=") continue;
        std::string_view code;
        if (argument == "--lang") {
            if (i + 1 >= argc) {
                // Said in both languages: whoever asks for an edition may not read the other.
                std::fprintf(stderr, "%s: --lang trazi izdanje (needs an edition): %s\n", program,
                             EditionList().c_str());
                return 2;
            }
            code = argv[++i];
        } else {
            code = argument.substr(7);
        }
        if (!IsEdition(code)) {
            std::fprintf(stderr, "%s: nema izdanja '%.*s' (no such edition); izdanja (editions): %s\n", program,
                         static_cast<int>(code.size()), code.data(), EditionList().c_str());
            return 2;
        }
        options.language = std::string(code);
        SetLanguage(code);
    }
    return -1;
}

// A file option's name, as "--NAME FILE" or "--NAME=FILE": true when the
// argument is that option; `file` then holds its value, and `i` has moved
// past a separate one. An empty name is an error (2, said on stderr).
bool FileOption(std::string_view name, int argc, char** argv, int& i, std::string& file, int& error) {
    std::string_view argument(argv[i]);
    if (argument.substr(0, name.size()) != name) return false;
    std::string_view rest = argument.substr(name.size());
    if (!rest.empty() && rest[0] != '=') return false;
    if (!rest.empty()) {
        file = std::string(rest.substr(1));
    } else if (i + 1 < argc) {
        file = argv[++i];
    } else {
        file.clear();
    }
    if (file.empty()) {
        std::fputs(Fill(Tr("%1$s: %2$s trazi ime fajla\n"), {argv[0], name}).c_str(), stderr);
        error = 2;
    }
    return true;
}

// --record FILE or --replay FILE at argv[i]: -1 when it is neither, 0 when
// taken, 2 after saying what is wrong (no file, or both of them).
int SessionOption(int argc, char** argv, int& i, Options& options) {
    int error = 0;
    if (!FileOption("--record", argc, argv, i, options.record, error) &&
        !FileOption("--replay", argc, argv, i, options.replay, error))
        return -1;
    if (error != 0) return error;
    if (!options.record.empty() && !options.replay.empty()) {
        std::fputs(Fill(Tr("%1$s: --record i --replay ne idu zajedno\n"), {argv[0]}).c_str(), stderr);
        return 2;
    }
    return 0;
}

int NeedsFileName(const char* program) {
    std::fputs(Fill(Tr("%1$s: --transcript trazi ime fajla\n"), {program}).c_str(), stderr);
    return 2;
}
}  // namespace

int ParseOptions(int argc, char** argv, Options& options) {
    options.gameArguments.clear();
    options.gameArguments.push_back(argc > 0 ? argv[0] : "tarven");
    const char* program = argc > 0 ? argv[0] : "tarven";
    if (int code = ChooseEdition(argc, argv, program, options); code >= 0) return code;
    bool optionsEnded = false;
    for (int i = 1; i < argc; ++i) {
        std::string_view argument(argv[i]);
        if (optionsEnded || (argument.substr(0, 2) != "--" && argument != "-h")) {
            options.gameArguments.push_back(argv[i]);
        } else if (argument == "--") {
            optionsEnded = true;
        } else if (argument.substr(0, 13) == "--transcript=") {
            options.transcript = std::string(argument.substr(13));
            if (options.transcript.empty()) return NeedsFileName(program);
        } else if (argument == "--lang") {
            ++i;  // chosen already
        } else if (argument.substr(0, 7) == "--lang=") {
            // chosen already
        } else if (int taken = SessionOption(argc, argv, i, options); taken >= 0) {
            if (taken > 0) return taken;
        } else if (argument == "--help" || argument == "-h") {
            std::fputs(UsageText(program).c_str(), stdout);
            return 0;
        } else if (argument == "--version") {
            std::fputs(VersionText().c_str(), stdout);
            return 0;
        } else if (argument == "--plain") {
            options.plain = true;
        } else if (argument == "--fast") {
            options.fast = true;
        } else if (argument == "--transcript") {
            if (i + 1 >= argc) return NeedsFileName(program);
            options.transcript = argv[++i];
            if (options.transcript.empty()) return NeedsFileName(program);
        } else {
            // TRANSLATORS: %1$s is the program's name, %2$s the option given.
            std::fputs(Fill(Tr("%1$s: nepoznata opcija '%2$s'\nPogledaj '%1$s --help'.\n"), {program, argv[i]}).c_str(),
                       stderr);
            return 2;
        }
    }
    return -1;
}
