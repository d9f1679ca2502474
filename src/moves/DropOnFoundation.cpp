#include "table/Game.h"

#include "table/Geometry.h"

namespace quorvel {

// Onto a foundation's top card: the next card of that suit. The win test comes
// last, after every change is made and recorded, because the celebration runs
// other handlers while it plays.
bool Game::DropOnFoundationCard()
{
    if (BlockPending == kSet)
        return false;
    const int suit = lib.GetCardSuit(SourceCard);
    const int value = lib.GetCardValue(SourceCard);
    if (lib.GetCardSuit(TargetCard) != suit || Foundation(1, suit) != value - 1)
        return false;

    Foundation(1, suit) = static_cast<Int16>(value);
    lib.RemoveCard(hWnd, SourceCard);
    lib.DealCard(hWnd, SourceCard, Foundation(2, suit), 0);

    if (SourceY == 0) {
        const Int16 cell = GetCol(SourceX);
        FreeCell(1, cell) = 0;
        FreeCellsOpen += 1;
        PostToUndo(SourceCard, cell, 0);
    } else {
        ColumnHeight(SourceColumn) -= 1;
        if (ColumnHeight(SourceColumn) == 0) {
            PostToUndo(SourceCard, SourceColumn, kFirstRowY);
        } else {
            PostToUndo(SourceCard, SourceColumn, ColumnHeight(SourceColumn));
            lib.AdjustCardBlocked(Tableau(ColumnHeight(SourceColumn), SourceColumn), kClear);
        }
    }

    // Blocked, so it can never be picked up from the foundation again.
    Tableau(0, 4 + suit) = SourceCard;
    lib.AdjustCardBlocked(SourceCard, kSet);
    Dragging = kClear;
    Finale();
    return true;
}

// Anywhere over the foundations with no card under the pointer: the card goes
// to the foundation of its own suit, whichever one it was released over.
bool Game::DropOnFoundationArea()
{
    const int suit = lib.GetCardSuit(SourceCard);
    const int value = lib.GetCardValue(SourceCard);
    if (value - Foundation(1, suit) != 1)
        return false;

    if (SourceY == 0) {
        FreeCell(1, GetCol(SourceX)) = 0;
        FreeCellsOpen += 1;
    }
    Foundation(1, suit) = static_cast<Int16>(value);
    Tableau(0, 4 + suit) = SourceCard;
    lib.AdjustCardBlocked(SourceCard, kSet);
    FinishSingleDrop(Foundation(2, suit), 0);
    Finale();
    return true;
}

} // namespace quorvel
