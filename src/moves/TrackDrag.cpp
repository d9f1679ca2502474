#include "table/Game.h"

#include "moves/Rules.h"

namespace quorvel {

// Every mouse move carries what was picked up with the pointer. A stack is
// read from its column afresh each time, so the cards that follow the pointer
// are always the ones lying on the head.
void Game::TrackDrag(float x, float y)
{
    const int px = RoundHalfEven(x);
    const int py = RoundHalfEven(y);

    if (Dragging == kSet) {
        lib.DoDrag(hWnd, px, py);
        return;
    }
    if (BlockPending != kSet)
        return;

    SourceColumn = static_cast<Int16>(lib.GetUser4(SourceCard));
    SourceRow = static_cast<Int16>(lib.GetUser3(SourceCard));
    BlockCount = static_cast<Int16>(RunLength(*this, SourceColumn, SourceRow));
    BlockCards = RunCards(*this, SourceColumn, SourceRow);
    lib.BlockDrag(hWnd, BlockCards.data(), BlockCount, px, py);
    BlockDragging = kSet;
}

} // namespace quorvel
