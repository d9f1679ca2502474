#include "table/Game.h"

#include "moves/Rules.h"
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
    if (!SpendJoker() && !IsKing(lib, SourceCard))
        return false;

    TargetColumn = column;
    ColumnTakes(column, SourceCard);
    MoveCardTo(SourceCard, SlotX(column), RowY(1));
    DroppedCardLeaves();
    return true;
}

} // namespace quorvel
