// The plain-text writer: screen text to UTF-8, typed UTF-8 to keys,
// and how each kind of line is written with and without the echo.
#include "platform/plain/plain_lines.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "console/key_path.h"

TEST(PlainLines, ScreenTextBecomesUtf8WithoutControlBytes) {
    EXPECT_EQ(Cp437TextToUtf8("Uzeo si LAMPU."), "Uzeo si LAMPU.");
    EXPECT_EQ(Cp437TextToUtf8("\xB1\xDB \xCD\x82"), "\u2592\u2588 \u2550\u00E9");
    // A control byte in screen text shows its glyph, never reaches the output.
    EXPECT_EQ(Cp437TextToUtf8("a\x1B[2Jb\x07"), "a\u2190[2Jb\u2022");
}

TEST(PlainLines, TypedLinesKeepWhatTheCodePageHolds) {
    struct Case {
        const char* typed;
        const char* screen;
    };
    const Case cases[] = {
        {"pomeri stolicu", "pomeri stolicu"},
        {"pomeri stoli\xC4\x8Du", "pomeri stolicu"},  // Serbian letters as the game spells them
        {"uzmi\tlampu\r", "uzmilampu"},               // TAB, CR: no keys in a line
        {"\x1B[Adole", "[Adole"},                     // an escape sequence loses its Esc
        {"caf\xC3\xA9 \xC3\xBC", "caf\x82 \x81"},     // é and ü are in the code page
        {"\xC4\x91\xE2\x82\xAC!", "dj!"},             // đ is dj; € is not in the code page
        {"a\xC3", "a"},                               // a cut sequence at the end
        {"\xFF\x80z\xE2\x82", "z"},                   // stray bytes
        {"ab\xFF"
         "cccccccc",
         "abcccccccc"},  // an invalid byte takes nothing after it
        {"\xB9"
         "cdefgh",
         "cdefgh"},  // a Latin-2 letter alone
        {"\xE2\x82"
         "abc\xC3\xA9",
         "abc\x82"},  // a cut character before text
    };
    for (const Case& c : cases) {
        std::string screen;
        for (const DeviceKey& key : TypedLineKeys(c.typed)) {
            GameKeys game = TranslateDeviceKey(key);
            for (int k = 0; k < game.count; ++k) screen.push_back(static_cast<char>(game.keys[k].code));
        }
        EXPECT_EQ(screen, c.screen) << c.typed;
    }
}

namespace {
// What a writer puts in a file for a short exchange.
std::string Written(bool echo, bool answered) {
    std::FILE* file = std::tmpfile();
    {
        PlainLineWriter writer(file, echo);
        writer.OnLine(LineKind::Said, "Nalazite se u svojoj sobi.");
        writer.OnLine(LineKind::Status, "Poeni: 0 od 80, potezi: 0");
        writer.OnLine(LineKind::Prompt, "=> ");
        if (answered) {
            writer.OnLine(LineKind::Typed, "xyz");
            writer.OnLine(LineKind::Said, "Zao mi je.");
        }
    }  // destroyed: a prompt left open is ended
    std::rewind(file);
    std::string out;
    for (int c; (c = std::fgetc(file)) != EOF;) out.push_back(static_cast<char>(c));
    std::fclose(file);
    return out;
}
}  // namespace

TEST(PlainLines, EachKindOfLineIsWrittenOnce) {
    const std::string head = "Nalazite se u svojoj sobi.\nPoeni: 0 od 80, potezi: 0\n=> ";
    EXPECT_EQ(Written(true, true), head + "xyz\nZao mi je.\n");
    EXPECT_EQ(Written(false, true), head + "Zao mi je.\n");  // the terminal showed the typing
    EXPECT_EQ(Written(true, false), head + "\n");            // end of input at the prompt
}
