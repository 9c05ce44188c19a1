// Command-line options: --help, --version, --plain, --fast, --transcript.
#include "platform/options.h"

#include <cstdio>
#include <string_view>

#ifndef TARVEN_VERSION
// Used only when the build defines no version. A definition from the build must be a quoted string
// too, because it is printed with %s.
#define TARVEN_VERSION "0"
#endif

std::string UsageText(const char* program) {
    std::string text = "Upotreba: ";
    text += program;
    text += " [OPCIJE] [/bz] [POZICIJA...]\n"
            "Misterija TARVEN-a, tekstualna avantura.\n"
            "\n"
            "  /bz                bez melodija (F6 ih u igri ponovo ukljucuje)\n"
            "  POZICIJA           ucitaj snimljenu poziciju pre naslovnog ekrana\n"
            "  --plain            igra u redovima obicnog teksta (citaci ekrana, cevi)\n"
            "  --fast             bez pauza i melodija (uz --plain, za skripte)\n"
            "  --transcript FAJL  dopisuj sve sto je receno u FAJL\n"
            "  --help             ovaj tekst\n"
            "  --version          verzija igre\n"
            "\n"
            "Pozicije se cuvaju u tekucem direktorijumu, pod imenima velikim slovima.\n"
            "Tasteri: F1 pomoc, F2 ucitaj, F3 snimi, F4 inventar, F5/F6 melodije,\n"
            "F8 ispitaj, F9 uzmi, F10 kraj, TAB dopunjava rec, strelice i PgUp/PgDn\n"
            "su pravci, Esc brise red, Ctrl-C prekida igru.\n";
    return text;
}

// Returns -1 when the game should start, otherwise the exit code for main: 0 after --help or
// --version, 2 for a usage error. Arguments are taken left to right and the first one that ends
// the run decides, so "--help --bad" returns 0 and "--bad --help" returns 2.
int ParseOptions(int argc, char** argv, Options& options) {
    options.gameArguments.clear();
    // The list is laid out like argv, with the program name at index 0, because main passes its
    // size and data to GameMain. The fallback name covers argc being 0, when argv[0] is null.
    options.gameArguments.push_back(argc > 0 ? argv[0] : "tarven");
    const char* program = argc > 0 ? argv[0] : "tarven";
    for (int i = 1; i < argc; ++i) {
        std::string_view argument(argv[i]);
        // Two dashes alone make an option, so "/bz", position names and even "-x" go on to the
        // game in their original order, wherever the options stand among them.
        if (argument.substr(0, 2) != "--") {
            options.gameArguments.push_back(argv[i]);
        } else if (argument == "--help") {
            std::fputs(UsageText(program).c_str(), stdout);
            return 0;
        } else if (argument == "--version") {
            std::printf("tarven %s\n", TARVEN_VERSION);
            return 0;
        } else if (argument == "--plain") {
            options.plain = true;
        } else if (argument == "--fast") {
            options.fast = true;
        } else if (argument == "--transcript") {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "%s: --transcript trazi ime fajla\n", program);
                return 2;
            }
            // The next argument is taken as the file name whatever it looks like, and the
            // increment keeps the loop from reading it again: "--transcript --plain" names a file
            // "--plain" and leaves plain unset.
            options.transcript = argv[++i];
        } else {
            std::fprintf(stderr, "%s: nepoznata opcija '%s'\nPogledaj '%s --help'.\n", program,
                         argv[i], program);
            return 2;
        }
    }
    return -1;
}
