// Makes the README's pictures: the real game played on the scripted host (a
// virtual clock, a fixed seed), its screen drawn at two moments: the title,
// and room 1 a few commands in with a command half typed.
// Usage: make_pictures OUTPUT_FOLDER FONT.psf[.gz]
#include <cstdio>
#include <fstream>
#include <functional>
#include <string>

#include "screen_picture.h"
#include "support/scripted_host.h"

namespace {
struct Picture {
    const char* file;
    std::function<void(ScriptedHost&)> script;
};

const Picture kPictures[] = {
    {"title.png", [](ScriptedHost&) {}},
    {"play.png",
     [](ScriptedHost& host) {
         host.Key(' ');
         host.Command("pomeri stolicu").Command("otvori gornju fioku").Command("izvuci donju fioku");
         host.Command("uzmi lampu").Type("uzmi tes");
     }},
};
}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s OUTPUT_FOLDER FONT\n", argv[0]);
        return 2;
    }
    ConsoleFont font;
    std::string error;
    if (!LoadConsoleFont(argv[2], font, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    for (const Picture& picture : kPictures) {
        ScriptedHost host;
        picture.script(host);
        GameResult result = RunGame(host, {"/bz"});
        if (!result.exhausted) {
            std::fprintf(stderr, "%s: the game ended before the picture was taken\n", picture.file);
            return 1;
        }
        std::string missing = MissingCharacters(host.LastPresented(), font);
        if (!missing.empty()) {
            std::fprintf(stderr, "%s: the font has no glyph for %s\n", picture.file, missing.c_str());
            return 1;
        }
        std::string path = std::string(argv[1]) + "/" + picture.file;
        std::vector<std::uint8_t> png = ScreenPicture(host.LastPresented(), font);
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
        if (!out) {
            std::fprintf(stderr, "%s: cannot write\n", path.c_str());
            return 1;
        }
        std::printf("%s\n", path.c_str());
    }
    return 0;
}
