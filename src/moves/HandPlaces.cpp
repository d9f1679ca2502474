#include "moves/Hand.h"

#include "moves/Judge.h"
#include "table/Geometry.h"

// The pointer's rules: which place a release at a point of the table lets
// what the mouse carries go on, from the pointer's zone (the top row, the
// foundations' side, the band of row 1) and the card under it. The grip, the
// carry and the release itself are Hand.cpp's.

namespace quorvel {
namespace {

// Only an empty column takes what is let go over no card in the band of
// row 1.
Place EmptyColumnAt(const Game& game, float x, float y)
{
    if (!InFirstRowBand(y))
        return {};
    const Int16 column = Game::GetCol(x);
    if (column != 0 && game.table().ColumnHeight(column) == 0)
        return ColumnPlace(column);
    return {};
}

} // namespace

Place Hand::CardPlaceAt(float x, float y, Int16 under) const
{
    const bool topRow = y < kTopRowHeight;
    const bool foundationSide = x >= kFoundationSideX;
    if (under != 0) {
        const Place place = game.table().WhereIs(under);
        // Nothing is ever put on a free-cell card, nor on a foundation card
        // while a stack pick-up is armed.
        if (topRow && foundationSide && place.IsFoundation() && hand.BlockPending() != kSet)
            return place;
        if (!topRow && place.IsColumn())
            return place;
        return {};
    }
    if (InFirstRowBand(y))
        return EmptyColumnAt(game, x, y);
    if (topRow && foundationSide) {
        // Anywhere over the foundations: the foundation of the card's suit.
        return FoundationPlace(lib.GetCardSuit(hand.SourceCard()));
    }
    if (topRow) {
        // The first empty cell whose right edge is at or right of the pointer:
        // a card released in the gap beside an occupied cell moves on to the
        // next empty one to the right.
        for (int i = 1; i <= kFreeCells; ++i) {
            if (game.table().FreeCell(2, i) + kCardWidth >= x && game.table().FreeCell(1, i) == 0)
                return FreeCellPlace(i);
        }
    }
    return {};
}

// The card under the pointer, or the empty column whose first row the
// pointer is over.
Place Hand::RunPlaceAt(float x, float y, Int16 under) const
{
    if (under != 0)
        return game.table().WhereIs(under);
    return EmptyColumnAt(game, x, y);
}

Place Hand::DropPlaceAt(float x, float y) const
{
    const auto under = static_cast<Int16>(lib.DroppedOn(RoundHalfEven(x), RoundHalfEven(y)));
    const Judge judge(game);
    Place to;
    if (hand.Dragging() == kSet)
        to = CardPlaceAt(x, y, under);
    else if (hand.BlockPending() == kSet && hand.BlockDragging() == kSet)
        to = RunPlaceAt(x, y, under);
    else
        return {};
    return judge.Allows(judge.MoveOf(hand.SourceCard(), to), Gesture::Drop) ? to : Place{};
    return {};
}

} // namespace quorvel
