#include "table/Game.h"

#include <exception>

namespace quorvel {

// An error ends any pick-up it interrupted: the apology may deal the hand
// again, and a card still "held" from the old table would be dropped into
// the new one by the next release.
void Game::AbandonDrag()
{
    hand_.EndHold();
    try {
        lib.AbortDrag();
    } catch (const std::exception&) {
        // The library could not put the cards back; the apology still follows.
    }
}

void Game::Failed(const std::string& description)
{
    AbandonDrag();
    events().Failed(description);
}

// Nothing was recorded at the pick-up and nothing is now; a joker taken
// stays held.
void Game::PickUpLost()
{
    if (Holding())
        AbandonDrag();
}

} // namespace quorvel
