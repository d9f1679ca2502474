#include "table/Game.h"

#include "moves/Rules.h"

namespace quorvel {

// Onto a foundation's top card: the foundation of the card's own suit, and
// never while a stack pick-up is armed.
bool Game::DropOnFoundationCard()
{
    if (BlockPending == kSet || lib.GetCardSuit(TargetCard) != lib.GetCardSuit(SourceCard))
        return false;
    return DropOnFoundationArea();
}

// Anywhere over the foundations with no card under the pointer: the card goes
// to the foundation of its own suit, whichever one it was released over. The
// win test comes last, after every change is made and recorded, because the
// celebration runs other handlers while it plays.
bool Game::DropOnFoundationArea()
{
    const int suit = lib.GetCardSuit(SourceCard);
    const int value = lib.GetCardValue(SourceCard);
    if (!IsNextOnFoundation(value, Foundation(1, suit)))
        return false;

    FoundationTakes(suit, value, SourceCard);
    MoveCardTo(SourceCard, Foundation(2, suit), 0);
    DroppedCardLeaves();
    Finale();
    return true;
}

} // namespace quorvel
