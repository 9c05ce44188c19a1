// The browser's position store in C++: the game's names as UTF-8 for the
// page's records, the waits for the page's transactions, and the check of an
// uploaded file (the page calls it before it stores anything).
#include "web/web_positions.h"

#include <emscripten/emscripten.h>

#include <cstdint>
#include <string>

#include "console/cp437.h"
#include "lang/catalogue.h"
#include "saves/position_check.h"
#include "saves/position_name.h"

extern "C" {
// The page's imports (host_library.js). Both suspend the game through
// Asyncify until the IndexedDB transaction has completed.
int web_write_position(const char* name, int nameLength, const std::uint8_t* bytes);  // 0 stored, 1 not, 2 no room
int web_read_position(const char* name, int nameLength, std::uint8_t* bytes);         // a PageRead
// The answer to web_check_upload: the name to store it under, or why not.
void web_upload_answer(int accepted, const char* text, int length);
}

namespace {

// What the page found for a name.
enum PageRead { kRead = 0, kNotFound = 1, kShort = 2, kUnreachable = 3 };

// The records are keyed by the name as the screen shows it; the game's
// bytes are code page 437.
std::string PageName(std::string_view name) {
    std::string utf8;
    for (char c : name) {
        char32_t ch = Cp437ToUnicode(static_cast<std::uint8_t>(c));
        if (ch < 0x80) {
            utf8 += static_cast<char>(ch);
        } else if (ch < 0x800) {
            utf8 += static_cast<char>(0xC0 | (ch >> 6));
            utf8 += static_cast<char>(0x80 | (ch & 0x3F));
        } else {
            utf8 += static_cast<char>(0xE0 | (ch >> 12));
            utf8 += static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
            utf8 += static_cast<char>(0x80 | (ch & 0x3F));
        }
    }
    return utf8;
}

// The page writes the uploaded file's name (UTF-8) and up to 420 of its
// bytes here before it calls web_check_upload.
char uploadName[1024];
std::uint8_t uploadBytes[kPositionFileSize];

void Answer(bool accepted, const std::string& text) {
    web_upload_answer(accepted ? 1 : 0, text.data(), static_cast<int>(text.size()));
}

}  // namespace

bool IsStorableName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos &&
           name.find('\0') == std::string_view::npos;
}

WriteOutcome BrowserPositionStore::Write(const std::string& name, const PositionBytes& bytes) {
    if (!IsStorableName(name)) return WriteOutcome::CannotCreate;
    std::string key = PageName(name);
    int stored = web_write_position(key.data(), static_cast<int>(key.size()), bytes.data());
    // The page's bar says what the storage answered; the game's line after
    // "not saved" can say only that there was no room.
    lastFailure = WriteFailure{stored == 2 ? SaveFailure::DiskFull : SaveFailure::Unknown, {}};
    return stored == 0 ? WriteOutcome::Written : WriteOutcome::Failed;
}

WriteFailure BrowserPositionStore::LastWriteFailure() const { return lastFailure; }

ReadOutcome BrowserPositionStore::Read(const std::string& name, PositionBytes& bytes) {
    if (!IsStorableName(name)) return ReadOutcome::NotFound;
    std::string key = PageName(name);
    PositionBytes read{};
    switch (web_read_position(key.data(), static_cast<int>(key.size()), read.data())) {
    case kRead:
        bytes = read;
        return ReadOutcome::Read;
    case kShort:
        return ReadOutcome::Damaged;
    case kUnreachable:
        return ReadOutcome::Unreadable;
    default:
        return ReadOutcome::NotFound;
    }
}

extern "C" {

EMSCRIPTEN_KEEPALIVE char* web_upload_name() { return uploadName; }

EMSCRIPTEN_KEEPALIVE std::uint8_t* web_upload_bytes() { return uploadBytes; }

// The page's question before it stores an upload: is the file (its name
// nameLength bytes long, its size `size` (a JavaScript number, exact for
// any file: sizes past 2 GiB do not fit an int), its first bytes in
// uploadBytes) a position the game could have saved under a name a player
// can type? Answers through web_upload_answer.
EMSCRIPTEN_KEEPALIVE void web_check_upload(int nameLength, double size) {
    std::string_view given(uploadName, static_cast<std::size_t>(nameLength));
    Text name;
    switch (TypedPositionName(given, name)) {
    case NameFault::None:
        break;
    case NameFault::Empty:
        return Answer(false, Tr("Datoteka bez imena ne moze biti pozicija."));
    case NameFault::TooLong:
        return Answer(false, Fill(Tr("Ime pozicije ima od 1 do 12 znakova: %s."), {given}));
    case NameFault::Untypable:
        return Answer(false, Fill(Tr("Ime %s ne moze da se otkuca u igri."), {given}));
    case NameFault::CancelWord:
        // The one-letter answer that gives up a save, in the edition's words.
        return Answer(false, Fill(Tr("Ime %s odustaje od snimanja; dajte datoteci drugo ime."), {TrIn("cancel", "O")}));
    }
    if (!IsStorableName(name.View())) return Answer(false, Fill(Tr("Nemoguce ime: %s."), {given}));

    std::string shown = PageName(name.View());
    const std::uint64_t bytes = size < 0 ? 0 : static_cast<std::uint64_t>(size);
    // Any size but 420 is refused; one past what a size_t holds is no 420.
    const std::size_t held = bytes > kPositionFileSize ? kPositionFileSize + 1 : static_cast<std::size_t>(bytes);
    switch (CheckSavablePosition(uploadBytes, held)) {
    case PositionFault::None:
        return Answer(true, shown);
    case PositionFault::WrongSize:
        return Answer(false, Fill(Tr("%s nije pozicija: pozicija ima tacno 420 bajtova, a ova ima %s."),
                                  {given, std::to_string(bytes)}));
    case PositionFault::FlagNotZeroOrOne:
        return Answer(false, Fill(Tr("%s nije pozicija: zastavice predmeta su samo 0 ili 1."), {given}));
    case PositionFault::NoSuchRoom:
        return Answer(false, Fill(Tr("%s nije pozicija: u njoj je soba koje nema."), {given}));
    case PositionFault::PointsOutOfRange:
        return Answer(false, Fill(Tr("%s nije pozicija: poeni nisu od 0 do 80."), {given}));
    }
}

}  // extern "C"
