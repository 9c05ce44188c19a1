// The checks on outside positions and names: the bytes against the layout
// SavePosition writes, the name through the same spelling the keys give.
#include "saves/position_check.h"

#include "console/cp437.h"
#include "console/letter_case.h"
#include "console/letter_fold.h"
#include "saves/position_bytes.h"
#include "saves/position_name.h"
#include "world/game_state.h"
#include "world/rooms.h"

PositionFault CheckSavablePosition(const std::uint8_t* data, std::size_t size) {
    if (size != kPositionFileSize) return PositionFault::WrongSize;
    PositionBytes bytes{};
    for (std::size_t i = 0; i < size; ++i) bytes[i] = data[i];
    for (std::size_t i = 0; i < size; ++i)
        if (IsFlagByte(i) && bytes[i] > 1) return PositionFault::FlagNotZeroOrOne;
    if (!RoomExists(SavedRoom(bytes))) return PositionFault::NoSuchRoom;
    int points = SavedScore(bytes);
    if (points < 0 || points > kMaxScore) return PositionFault::PointsOutOfRange;
    return PositionFault::None;
}

namespace {

// The next character of `text` from `at` on, or -1 where the bytes are not
// UTF-8 (a stray continuation byte, a cut sequence, an overlong form).
long NextCharacter(std::string_view text, std::size_t& at) {
    auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    unsigned char first = byte(at++);
    if (first < 0x80) return first;
    int more = first >= 0xF0 && first < 0xF5 ? 3 : first >= 0xE0 ? 2 : first >= 0xC2 ? 1 : -1;
    if (first >= 0xF5 || more < 0 || at + static_cast<std::size_t>(more) > text.size()) return -1;
    long ch = first & (0x3F >> more);
    for (int i = 0; i < more; ++i) {
        unsigned char next = byte(at++);
        if ((next & 0xC0) != 0x80) return -1;
        ch = ch << 6 | (next & 0x3F);
    }
    static constexpr long kSmallest[] = {0, 0x80, 0x800, 0x10000};
    if (ch < kSmallest[more] || ch > 0x10FFFF || (ch >= 0xD800 && ch <= 0xDFFF)) return -1;
    return ch;
}

// What a key for `ch` puts on the command line; empty when no key types it.
// The code page's control pictures are left out: their bytes are Enter,
// Backspace, Esc and TAB to the editor.
std::string TypedCharacters(char32_t ch) {
    std::string_view folded = FoldSerbianLetter(ch);
    if (!folded.empty()) return std::string(folded);
    int code = Cp437FromUnicode(ch);
    if (code < 0x20 || code == 0x7F) return {};
    return std::string(1, static_cast<char>(code));
}

}  // namespace

NameFault TypedPositionName(std::string_view utf8, Text& name) {
    if (utf8.empty()) return NameFault::Empty;
    std::string typed;
    for (std::size_t at = 0; at < utf8.size();) {
        long ch = NextCharacter(utf8, at);
        std::string keys = ch < 0 ? std::string() : TypedCharacters(static_cast<char32_t>(ch));
        if (keys.empty()) return NameFault::Untypable;
        typed += keys;
        if (typed.size() > kMaxPositionName) return NameFault::TooLong;
    }
    Text formed = UpperCase(Text(typed));
    if (IsCancelName(formed)) return NameFault::CancelWord;
    name = formed;
    return NameFault::None;
}
