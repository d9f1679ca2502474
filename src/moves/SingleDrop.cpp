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

// The dropped card has landed: the free cell or column it was picked up from
// gives it up, and the drag is over. A card from a free cell was lifted at
// that cell's x.
void Game::DroppedCardLeaves()
{
    const bool fromFreeCell = SourceY == 0;
    CardLeaves(SourceCard, fromFreeCell, fromFreeCell ? GetCol(SourceX) : SourceColumn);
    Dragging = kClear;
}

} // namespace quorvel
