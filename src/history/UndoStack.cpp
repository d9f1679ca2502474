#include "table/Game.h"

#include "table/Geometry.h"

namespace quorvel {

// Takes back a stack move. The header (0, n, head's former y) sits above the
// n card records, head lowest; only the cards of those records and the head's
// column are read. The stack travels back through the library's block drag,
// which lays the head at (x, y) and every further card one row lower.
void Game::UndoStack(UndoRecord header)
{
    BlockCount = static_cast<Int16>(StackCards(header));
    const int y = HeadY(header);
    --UndoCount;

    if (BlockCount < 1)
        throw RuntimeError(kSubscriptOutOfRange);
    BlockCards.assign(static_cast<std::size_t>(BlockCount), 0);
    for (int i = BlockCount; i >= 1; --i) {
        BlockCards[static_cast<std::size_t>(i - 1)] = UndoList(UndoCount).card;
        --UndoCount;
    }
    std::int32_t head = BlockCards.front();

    // Grabbed at its own top-left corner, the head is dragged with no offset.
    SourceCard = static_cast<Int16>(lib.InitDrag(hWnd, lib.GetCardX(head), lib.GetCardY(head)));

    Int16 k = UndoList(UndoCount + 1).arrayid;
    int x = SlotX(k);

    lib.BlockDrag(hWnd, BlockCards.data(), BlockCount, x, y);
    TargetCard = static_cast<Int16>(lib.EndBlockDrag(hWnd, BlockCards.data(), BlockCount, x, y));
    // Nothing lies under the head when it goes back into an empty column.
    if (TargetCard != 0)
        lib.AdjustCardBlocked(TargetCard, kSet);

    // The column the stack leaves is read before the user fields move with it.
    SourceColumn = static_cast<Int16>(lib.GetUser4(SourceCard));
    TopCardsLeave(SourceColumn, BlockCount);
    RunArrives(k, BlockCards);
}

} // namespace quorvel
