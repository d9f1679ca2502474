#include "table/Game.h"

#include "table/Geometry.h"

namespace quorvel {

// Onto a column's top card: one value lower and of the other colour. A held
// joker changes nothing here; it is kept for a move that needs it.
bool Game::DropOnTableauCard()
{
    if (lib.GetCardY(TargetCard) == 0)
        return false;
    // The only card of its own column a card can be let go on is the one it
    // lay on: it ends where it started, and a click is not a move.
    if (SourceY != 0 && TargetColumn == SourceColumn)
        return false;
    if (lib.GetCardValue(TargetCard) - lib.GetCardValue(SourceCard) != 1)
        return false;
    if (lib.GetCardColor(TargetCard) == lib.GetCardColor(SourceCard))
        return false;

    const bool fromFreeCell = SourceY == 0;
    if (!fromFreeCell)
        ColumnHeight(SourceColumn) -= 1;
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
        PostToUndo(SourceCard, SourceColumn, ColumnHeight(SourceColumn));
    } else {
        PostToUndo(SourceCard, SourceColumn, kFirstRowY);
    }

    Tableau(ColumnHeight(TargetColumn), TargetColumn) = SourceCard;
    Dragging = kClear;
    return true;
}

} // namespace quorvel
