#include "table/Game.h"

#include "table/Geometry.h"

namespace quorvel {

// A stack released. One armed but never moved was only a click: it is let go.
// Otherwise the card under the pointer, or the empty column whose first row
// the pointer is over, is where the stack is dropped; it goes back when that
// place refuses it.
void Game::StackDrop(float x, float y)
{
    if (BlockPending != kSet || BlockDragging != kSet) {
        if (BlockPending == kSet) {
            lib.AbortDrag();
            BlockPending = kClear;
        }
        return;
    }

    const int px = RoundHalfEven(x);
    const int py = RoundHalfEven(y);
    TargetCard = static_cast<Int16>(lib.EndBlockDrag(hWnd, BlockCards.data(), BlockCount, px, py));

    Place to;
    if (TargetCard != 0) {
        to = WhereIs(TargetCard);
    } else if (InFirstRowBand(y)) {
        const Int16 column = GetCol(x);
        if (column != 0 && ColumnHeight(column) == 0)
            to = ColumnPlace(column);
    }

    LetGoRun(to, px, py);
}

// The stack held is let go on a place with the head gripped at (px, py): the
// place takes it, or it goes back to where it was picked up.
bool Game::LetGoRun(Place to, int px, int py)
{
    bool landed = false;
    try {
        // The stack is carried to its place as one more drag, keeping the
        // grip on the head the player had.
        landed = DropRunOn(SourceCard, to, px, py, SourceY);
    } catch (const JournalFull&) {
        // Not made at all: the stack goes back as from a refused drop.
        lib.ReturnBlockDrag(hWnd, BlockCards.data(), BlockCount, SourceX, SourceY);
        throw;
    }
    if (!landed)
        lib.ReturnBlockDrag(hWnd, BlockCards.data(), BlockCount, SourceX, SourceY);
    BlockPending = kClear;
    BlockDragging = kClear;
    return landed;
}

} // namespace quorvel
