// The page's game in progress on the game's side: the position after every
// turn handed to the page, and the kept one taken back at start-up.
#include "web/kept_game.h"

#include <cstdint>
#include <string>

#include "lang/catalogue.h"
#include "saves/position_bytes.h"
#include "saves/position_check.h"
#include "shell/game.h"

extern "C" {
// The page's imports (host_library.js). Keeping does not wait: the page
// writes the record in its own time, the game goes on.
void web_keep_game(const std::uint8_t* bytes, int size);
// 1 and the position in `bytes` when the page has a game in progress for
// this tab; 0 when it starts a new game. Waits (Asyncify) while the page is
// still looking in its store.
int web_kept_game(std::uint8_t* bytes, int size);
// The page's sizes, taken from the game: a position's bytes.
void web_position_size(int size);
}

namespace {

void KeepTurn() {
    const PositionBytes bytes = EncodePosition();
    web_keep_game(bytes.data(), static_cast<int>(bytes.size()));
}

// A kept record the game could not have written (a damaged store) is no
// game to continue: a new one starts.
bool Continued(PositionBytes& bytes, std::string& line) {
    if (web_kept_game(bytes.data(), static_cast<int>(bytes.size())) == 0 ||
        CheckSavablePosition(bytes.data(), bytes.size()) != PositionFault::None)
        return false;
    // TRANSLATORS: the first line after the title when the browser page
    // continues the game in progress of the last visit; "Nova igra" is
    // the page's button that starts over, named as the page names it.
    line = Tr("Igra se nastavlja gde ste stali; \"Nova igra\" pocinje ispocetka.");
    return true;
}

}  // namespace

void KeepGameInProgress() {
    web_position_size(static_cast<int>(kPositionFileSize));
    SetGameKeeper(GameKeeper{Continued, KeepTurn});
}
