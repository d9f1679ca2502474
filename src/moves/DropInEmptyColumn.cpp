#include "table/Game.h"

#include "table/Geometry.h"

namespace quorvel {

// In the first-row band over an empty column: a king may go there, and any
// card while a joker is held. The joker is spent even on a king, but the move
// stays in the journal and can be taken back; the joker stays spent.
bool Game::DropInEmptyColumn(float x)
{
    const Int16 column = GetCol(x);
    if (column == 0 || ColumnHeight(column) != 0)
        return false;
    if (!SpendJoker() && lib.GetCardValue(SourceCard) != 13)
        return false;

    TargetColumn = column;
    ColumnHeight(TargetColumn) = 1;
    const int destX = SlotX(TargetColumn);
    const int destY = RowY(1);

    if (SourceY != 0) {
        FinishSingleDrop(destX, destY);
        return true;
    }

    lib.RemoveCard(hWnd, SourceCard);
    lib.DealCard(hWnd, SourceCard, destX, destY);
    Tableau(1, TargetColumn) = SourceCard;
    lib.SetUser3(SourceCard, 1);
    lib.SetUser4(SourceCard, TargetColumn);
    const Int16 cell = GetCol(SourceX);
    FreeCell(1, cell) = 0;
    FreeCellsOpen += 1;
    PostToUndo(SourceCard, cell, 0);
    Dragging = kClear;
    return true;
}

} // namespace quorvel
