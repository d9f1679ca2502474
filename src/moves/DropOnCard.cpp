#include "table/Game.h"

#include "table/Geometry.h"

namespace quorvel {

// Onto a column's top card: one value lower and of the other colour. A held
// joker changes nothing here; it is kept for a move that needs it.
bool Game::DropOnTableauCard()
{
    if (lib.GetCardY(TargetCard) == 0)
        return false;
    if (lib.GetCardValue(TargetCard) - lib.GetCardValue(SourceCard) != 1)
        return false;
    if (lib.GetCardColor(TargetCard) == lib.GetCardColor(SourceCard))
        return false;

    // The source gives its card up before the target takes it, so a card
    // dropped back onto the card it lay on ends where it was.
    const bool fromFreeCell = SourceY == 0;
    Int16 cardsLeft = 0;
    if (!fromFreeCell) {
        ColumnHeight(SourceColumn) -= 1;
        // Counted before the target column grows: when the card goes back
        // onto the card it lay on, the two are the same column, and the
        // record must name the cards under it, or Undo puts it a row too low.
        cardsLeft = ColumnHeight(SourceColumn);
    }
    ColumnHeight(TargetColumn) += 1;
    lib.AdjustCardBlocked(TargetCard, kSet);
    lib.SetUser3(SourceCard, ColumnHeight(TargetColumn));
    lib.SetUser4(SourceCard, TargetColumn);
    lib.RemoveCard(hWnd, SourceCard);
    lib.DealCard(hWnd, SourceCard, lib.GetCardX(TargetCard), lib.GetCardY(TargetCard) + kRowStep);

    if (fromFreeCell) {
        const Int16 cell = GetCol(SourceX);
        FreeCell(1, cell) = 0;
        FreeCellsOpen += 1;
        PostToUndo(SourceCard, cell, 0);
    } else if (ColumnHeight(SourceColumn) > 0) {
        lib.AdjustCardBlocked(Tableau(ColumnHeight(SourceColumn), SourceColumn), kClear);
        PostToUndo(SourceCard, SourceColumn, cardsLeft);
    } else {
        PostToUndo(SourceCard, SourceColumn, kFirstRowY);
    }

    Tableau(ColumnHeight(TargetColumn), TargetColumn) = SourceCard;
    Dragging = kClear;
    return true;
}

} // namespace quorvel
