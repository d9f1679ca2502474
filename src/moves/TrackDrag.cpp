#include "table/Game.h"

#include <algorithm>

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
    BlockCount = static_cast<Int16>(ColumnHeight(SourceColumn) - SourceRow + 1);
    BlockCards.assign(static_cast<std::size_t>(std::max<int>(BlockCount, 0)), 0);
    for (int r = SourceRow; r <= ColumnHeight(SourceColumn); ++r)
        BlockCards.at(static_cast<std::size_t>(r - SourceRow)) = Tableau(r, SourceColumn);
    lib.BlockDrag(hWnd, BlockCards.data(), BlockCount, px, py);
    BlockDragging = kSet;
}

} // namespace quorvel
