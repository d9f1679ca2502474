#include "table/Game.h"

#include "moves/Rules.h"
#include "table/Geometry.h"

namespace quorvel {

// What the press would have picked up decides: a free card goes alone, a
// covered column card with everything on it, when it may be picked up at all.
bool Game::DropOn(Int16 card, Place place)
{
    if (!IsDeckCard(card))
        return false;
    const Place from = WhereIs(card);
    if (from.IsFoundation())
        return false;
    if (lib.GetCardBlocked(card) == kClear)
        return DropCardOn(card, from, place);
    if (!from.IsColumn() || !IsMovableRun(*this, lib, from.index, lib.GetUser3(card)))
        return false;
    // Grabbed at its own top-left corner, the head is carried with no offset.
    const int x = lib.GetCardX(card);
    const int y = lib.GetCardY(card);
    return DropRunOn(card, place, x, y, y);
}

// Whether the run from head may stay on a place, and the move if it may: the
// stack is carried there through the library's block drag, gripped at
// (grabX, grabY) where it lies now. headY is the head's y before the move,
// for its journal header.
bool Game::DropRunOn(Int16 head, Place to, int grabX, int grabY, int headY)
{
    // A free-cell or foundation card takes no stack, joker or not.
    if (!to.IsColumn())
        return false;
    const auto from = static_cast<Int16>(lib.GetUser4(head));
    const auto column = static_cast<Int16>(to.index);
    if (IsOwnColumn(ColumnPlace(from), to))
        return false;
    const bool empty = ColumnHeight(column) == 0;
    if (empty ? !EmptyColumnTakes(lib, head, JokerHeld())
              : !RunGoesOnto(lib, head, Tableau(ColumnHeight(column), column), JokerHeld()))
        return false;

    CarryRun(head, to, grabX, grabY, headY, lib.GetUser3(head));

    // A joker's move can never be taken back, nor anything before it.
    if (SpendJoker())
        UndoCount = 0;
    return true;
}

// The run from head into column `to`, onto its top card or into it when
// empty, with the run's records; the head's record takes headCounter. No rule
// is asked: the drop has asked already, and Redo makes a move that was made
// from this very position before. Nothing is changed when the journal cannot
// take the records.
void Game::CarryRun(Int16 head, Place to, int grabX, int grabY, int headY, int headCounter)
{
    if (!to.IsColumn())
        throw RuntimeError(kSubscriptOutOfRange);
    const auto column = static_cast<Int16>(to.index);
    const bool empty = ColumnHeight(column) == 0;

    SourceColumn = static_cast<Int16>(lib.GetUser4(head));
    SourceRow = static_cast<Int16>(lib.GetUser3(head));
    BlockCards = RunCards(*this, SourceColumn, SourceRow);
    BlockCount = static_cast<Int16>(BlockCards.size());
    JournalMustHold(BlockCount + 1);

    TargetColumn = column;
    TargetCard = CoverColumnTop(column);
    const int x = empty ? SlotX(column) : lib.GetCardX(TargetCard);
    const int y = empty ? RowY(1) : lib.GetCardY(TargetCard) + kRowStep;
    // The grip is taken from the pointer as the library saw it, so the head
    // lands on the exact pixel even when the pointer lies between pixels.
    const int gripX = grabX - lib.GetCardX(head);
    const int gripY = grabY - lib.GetCardY(head);
    lib.InitDrag(hWnd, grabX, grabY);
    lib.BlockDrag(hWnd, BlockCards.data(), BlockCount, x + gripX, y + gripY);
    lib.EndBlockDrag(hWnd, BlockCards.data(), BlockCount, x + gripX, y + gripY);

    TopCardsLeave(SourceColumn, BlockCount);
    RunArrives(column, BlockCards);
    PostRunRecords(BlockCards, SourceColumn, SourceRow, headCounter, headY);
}

} // namespace quorvel
