#include "table/Game.h"

#include "moves/Rules.h"

namespace quorvel {

// Onto a column's top card, which the card builds on. A held joker changes
// nothing here; it is kept for a move that needs it.
bool Game::DropOnTableauCard()
{
    if (lib.GetCardY(TargetCard) == 0)
        return false;
    // The only card of its own column a card can be let go on is the one it
    // lay on: it ends where it started, and a click is not a move.
    if (SourceY != 0 && TargetColumn == SourceColumn)
        return false;
    if (!BuildsOn(lib, SourceCard, TargetCard))
        return false;

    LayOnColumnTop(TargetColumn, SourceCard);
    DroppedCardLeaves();
    return true;
}

} // namespace quorvel
