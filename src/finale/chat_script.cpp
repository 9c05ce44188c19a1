// The chat between kadrena and tfelumar on the VELOR board, step by step,
// with the colours and the pauses the node's screen showed.
#include "finale/chat_script.h"

#include "console/dos_colours.h"
#include "lang/catalogue.h"

namespace {

// Holds the chat as a constant table, built with small functions that fill the fields their kind
// of step uses; the rarer kinds are written out as records. RunFinale walks it from first to last,
// and PlayStep hands each step to the printers. Texts stay in their source form here and are
// translated as each step plays. The order matters beyond the story: an Echo has no text of its
// own and repeats the latest Typing.
constexpr ChatStep Speaker(const char* header, int colour, const char* text, unsigned pauseMs) {
    // `text` has to begin with a space, in translation too: PrintChatLine turns a line that starts
    // with anything else white, which would override `colour`. The space also parts the text from
    // the header on the same row.
    return ChatStep{StepKind::Speaker, header, "", colour, text, pauseMs};
}
constexpr ChatStep Notice(const char* text, unsigned pauseMs) {
    // Colour 0 is a filler that PlayStep does not read for this kind; PrintChatLine chooses the
    // colour from the translated text.
    return ChatStep{StepKind::Notice, "", "", 0, text, pauseMs};
}
constexpr ChatStep Typing(const char* text, unsigned pauseMs) {
    // The pause falls before the line ends, as if before pressing Enter; for the other printed
    // lines it comes after.
    return ChatStep{StepKind::Typing, "", "", 0, text, pauseMs};
}
constexpr ChatStep Echo(unsigned pauseMs) {
    return ChatStep{StepKind::Echo, "tfelumar --", "", Colour::Brown, "", pauseMs};
}

}  // namespace

// In the who-list, names are padded so that the dashes stand at column 20 and the activity at 23,
// where PrintChatLine looks for it; a shifted row loses its colour. Step 30 echoes "hi" from step
// 28, past the line between them. Step 33 is spelled out as a Speaker because an Echo would repeat
// ".to kadrena" as well.
const ChatStep chatScript[] = {
    /*  1 */ Speaker("kadrena --", Colour::Green, TrMark(" Bas je dosadno. :("), 600),
    /*  2 */ Typing(TrMark("A-ha. :("), 30),
    /*  3 */ Echo(950),
    /*  4 */ Typing("..who", 30),
    /*  5 */ Notice("kadrena      16:21 -- Chat", 0),
    /*  6 */ Notice("ddravinelkov 16:11 -- File Transfer", 0),
    /*  7 */ Notice("gmaje        16:16 -- Chat", 0),
    /*  8 */ Notice("borkanest    15:59 -- Velor", 0),
    /*  9 */ Notice("jkrlanica    16:20 -- Page Off", 0),
    /* 10 */ Notice("tfelumar     16:23 -- Chat", 0),
    /* 11 */ Notice("zela         16:24 -- Velor", 0),
    /* 12 */ Notice("kirsap       12:09 -- Page Off", 1560),
    /* 13 */ Typing(TrMark("..res re zela"), 330),
    /* 14 */ Notice("", 0),
    /* 15 */
    ChatStep{StepKind::Profile, "Zelazela Zela, ", TrMark("BEOGRAD,"), 0, TrMark(" clan od 16.08.92., @BGD"), 30},
    /* 16 */ Notice(TrMark("Poslednji poziv  16.08.92 16:24"), 1000),
    /* 17 */ Notice("", 0),
    /* 18 */ Typing(TrMark("evo nekog novajlije, zela. da probamo domine na njemu?"), 30),
    /* 19 */ Echo(5030),
    /* 20 */ Speaker("kadrena --", Colour::Green, TrMark(" ;))))) ajde, pejdzuj ga!"), 850),
    /* 21 */ Typing("..page zela", 30),
    /* 22 */ Notice(TrMark("Poruka:"), 530),
    /* 23 */ Typing(TrMark("eto, gotovo :)"), 30),
    /* 24 */ Echo(4400),
    /* 25 */ Speaker("kadrena --", Colour::Green, TrMark(" i odavde isto ;)"), 6910),
    /* 26 */ Notice(TrMark("(zela se ukljucuje u razgovor)"), 1400),
    /* 27 */ Speaker("zela --", Colour::Cyan, TrMark(" zdravo, trazili ste me?"), 5900),
    /* 28 */ Typing("hi", 30),
    /* 29 */ Speaker("kadrena --", Colour::Green, TrMark(" cao! jesi li ikada igrao domine?"), 10),
    /* 30 */ Echo(4500),
    /* 31 */ Speaker("zela --", Colour::Cyan, TrMark(" ne, sta je to?"), 3500),
    /* 32 */ Typing(TrMark(".to kadrena Uspece! :>>>"), 30),
    /* 33 */ Speaker("tfelumar **", Colour::Yellow, TrMark(" Uspece! :>>>"), 1200),
    /* 34 */ Speaker("kadrena --", Colour::Green, TrMark(" nova igra na veloru, samo kucaj ..log(domine;)!"), 600),
    /* 35 */ Speaker("kadrena **", Colour::Green, " ;>>", 300),
    /* 36 */ Typing(TrMark("odlicna je, obavezno je probaj!"), 30),
    /* 37 */ Echo(2500),
    /* 38 */ Notice(TrMark("(zela napusta razgovor)"), 450),
    /* 39 */ Speaker("kadrena --", Colour::Green, TrMark(" genijalna je, zelo, veruj mi!"), 450),
    /* 40 */ Typing(";>>>>>>>>>>", 30),
    /* 41 */ Echo(4500),
    /* 42 */ Speaker("kadrena --", Colour::Green, TrMark(" vec?! :( :>>>>>>> a tek je pocelo ubedjivanje, hehe"), 4500),
    /* 43 */ ChatStep{StepKind::Beeps},
    /* 44 */ Notice("< 2 MIN", 2890),
    /* 45 */ Typing(TrMark("istice mi vreme... cao :("), 30),
    /* 46 */ Echo(1030),
    /* 47 */ Speaker("kadrena --", Colour::Green, TrMark(" cao :("), 1060),
    /* 48 */ Notice(".ex", 190),
    /* 49 */ Notice("R:\\>log(d;)", 1100),
    /* 50 */ ChatStep{StepKind::Logoff},
};

// Counted here because the header declares the array without a size, so sizeof cannot work on it
// elsewhere.
const std::size_t chatScriptLength = sizeof chatScript / sizeof chatScript[0];
