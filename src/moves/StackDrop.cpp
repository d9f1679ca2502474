#include "table/Game.h"

#include "moves/Rules.h"
#include "table/Geometry.h"

namespace quorvel {
namespace {

// Where a released stack's head is to lie, and in which column.
struct StackLanding {
    Int16 column = 0;
    int x = 0;
    int y = 0;
};

// Decides from the pointer and the card under it whether the stack may stay.
// Reads only; a stack that may not stay has changed nothing.
bool FindStackLanding(const Game& g, const CardLibrary& lib, float x, float y, StackLanding& landing)
{
    const int head = g.SourceCard;
    if (g.TargetCard == 0) {
        if (!InFirstRowBand(y))
            return false;
        const Int16 column = Game::GetCol(x);
        if (Game::GetCol(g.SourceX) == column)
            return false;
        if (column == 0 || g.ColumnHeight(column) != 0)
            return false;
        if (!g.JokerHeld() && !IsKing(lib, head))
            return false;
        landing = {column, SlotX(column), RowY(1)};
        return true;
    }

    // A free-cell or foundation card takes no stack, joker or not.
    if (lib.GetCardY(g.TargetCard) == 0)
        return false;
    // The only card of its own column a stack can be let go on is the one its
    // head lay on: the stack ends where it started, which is no move and
    // spends no joker.
    if (lib.GetUser4(g.TargetCard) == lib.GetUser4(head))
        return false;
    if (!g.JokerHeld() && !BuildsOn(lib, head, g.TargetCard))
        return false;
    landing = {static_cast<Int16>(lib.GetUser4(g.TargetCard)), lib.GetCardX(g.TargetCard),
               lib.GetCardY(g.TargetCard) + kRowStep};
    return true;
}

} // namespace

// A stack released. One armed but never moved was only a click: it is let go.
// Otherwise the stack stays where it was released when it may, drawn again in
// its place, and goes back when it may not.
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
    const std::int32_t* cards = BlockCards.data();
    TargetCard = static_cast<Int16>(lib.EndBlockDrag(hWnd, cards, BlockCount, px, py));

    StackLanding landing;
    if (!FindStackLanding(*this, lib, x, y, landing)) {
        lib.ReturnBlockDrag(hWnd, cards, BlockCount, SourceX, SourceY);
        BlockPending = kClear;
        BlockDragging = kClear;
        return;
    }

    SourceColumn = static_cast<Int16>(lib.GetUser4(SourceCard));
    TargetColumn = landing.column;
    if (TargetCard != 0)
        lib.AdjustCardBlocked(TargetCard, kSet);

    // The stack is carried from where it was released to its place as one
    // more drag, keeping the grip on the head the player had. The grip is
    // taken from the pointer as the library saw it, so the head lands on the
    // exact pixel even when the pointer lies between pixels.
    const int gripX = px - lib.GetCardX(SourceCard);
    const int gripY = py - lib.GetCardY(SourceCard);
    lib.InitDrag(hWnd, px, py);
    lib.BlockDrag(hWnd, cards, BlockCount, landing.x + gripX, landing.y + gripY);
    lib.EndBlockDrag(hWnd, cards, BlockCount, landing.x + gripX, landing.y + gripY);

    // Each card is recorded with the column and row it leaves; the header
    // comes last, so Undo reads it first.
    for (int i = 0; i < BlockCount; ++i) {
        const Int16 card = static_cast<Int16>(BlockCards.at(static_cast<std::size_t>(i)));
        PostToUndo(StackCardRecord(card, lib.GetUser4(card), lib.GetUser3(card)));
        ColumnTakes(TargetColumn, card);
    }
    PostToUndo(StackHeader(BlockCount, SourceY));

    TopCardsLeave(SourceColumn, BlockCount);
    lib.AdjustCardBlocked(BlockCards.at(static_cast<std::size_t>(BlockCount - 1)), kClear);

    // A joker's move can never be taken back, nor anything before it.
    if (SpendJoker())
        UndoCount = 0;

    BlockPending = kClear;
    BlockDragging = kClear;
}

} // namespace quorvel
