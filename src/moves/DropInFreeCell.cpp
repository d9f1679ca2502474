#include "table/Game.h"

#include "table/Geometry.h"

namespace quorvel {

// Over the free cells with no card under the pointer: the first empty cell
// whose right edge is at or right of the pointer. A card released in the gap
// beside an occupied cell moves on to the next empty one to the right; a card
// already in a free cell has nothing to gain here and goes back.
bool Game::DropInFreeCell(float x)
{
    if (SourceY == 0)
        return false;
    Int16 cell = 0;
    for (int i = 1; i <= 4 && cell == 0; ++i) {
        if (FreeCell(2, i) + kCardWidth < x)
            continue;
        if (FreeCell(1, i) == 0)
            cell = static_cast<Int16>(i);
    }
    if (cell == 0)
        return false;

    FreeCellTakes(cell, SourceCard);
    MoveCardTo(SourceCard, FreeCell(2, cell), 0);
    DroppedCardLeaves();
    return true;
}

} // namespace quorvel
