#include "table/Game.h"

#include "table/Geometry.h"

namespace quorvel {

// A single card released: where the pointer is and what lies under it decide
// the destination; a destination that refuses sends the card back to where it
// was picked up.
void Game::SingleDrop(float x, float y)
{
    SourceRow = static_cast<Int16>(lib.GetUser3(SourceCard));
    SourceColumn = static_cast<Int16>(lib.GetUser4(SourceCard));
    TargetCard = static_cast<Int16>(lib.EndDrag(hWnd, RoundHalfEven(x), RoundHalfEven(y)));
    if (TargetCard != 0)
        TargetColumn = static_cast<Int16>(lib.GetUser4(TargetCard));

    const bool topRow = y < kTopRowHeight;
    const bool foundationSide = x >= kFoundationSideX;
    bool landed = false;
    if (TargetCard != 0) {
        // Nothing is ever put on a free-cell card.
        if (topRow)
            landed = foundationSide && DropOnFoundationCard();
        else
            landed = DropOnTableauCard();
    } else if (InFirstRowBand(y)) {
        landed = DropInEmptyColumn(x);
    } else if (topRow) {
        landed = foundationSide ? DropOnFoundationArea() : DropInFreeCell(x);
    }

    if (!landed) {
        lib.ReturnDrag(hWnd, SourceCard, SourceX, SourceY);
        Dragging = kClear;
    }
}

// The card leaves a column or a free cell for a free cell, an empty column or
// a foundation; (x, y) is its place there, y 0 for the top row.
void Game::FinishSingleDrop(int x, int y)
{
    const bool fromFreeCell = SourceY == 0;
    if (!fromFreeCell) {
        ColumnHeight(SourceColumn) -= 1;
        if (ColumnHeight(SourceColumn) > 0)
            lib.AdjustCardBlocked(Tableau(ColumnHeight(SourceColumn), SourceColumn), kClear);
    }
    if (y != 0) {
        lib.SetUser3(SourceCard, ColumnHeight(TargetColumn));
        lib.SetUser4(SourceCard, TargetColumn);
        Tableau(ColumnHeight(TargetColumn), TargetColumn) = SourceCard;
    }
    lib.RemoveCard(hWnd, SourceCard);
    lib.DealCard(hWnd, SourceCard, x, y);

    if (fromFreeCell)
        PostToUndo(SourceCard, GetCol(SourceX), 0);
    else if (ColumnHeight(SourceColumn) == 0)
        PostToUndo(SourceCard, SourceColumn, kFirstRowY);
    else
        PostToUndo(SourceCard, SourceColumn, ColumnHeight(SourceColumn));
    Dragging = kClear;
}

} // namespace quorvel
