#include "table/Game.h"

#include "moves/Rules.h"
#include "table/Geometry.h"

namespace quorvel {

// A single card released: where the pointer is and what lies under it decide
// the place it is dropped on; a place that refuses it sends it back to where
// it was picked up.
void Game::SingleDrop(float x, float y)
{
    SourceRow = static_cast<Int16>(lib.GetUser3(SourceCard));
    SourceColumn = static_cast<Int16>(lib.GetUser4(SourceCard));
    TargetCard = static_cast<Int16>(lib.EndDrag(hWnd, RoundHalfEven(x), RoundHalfEven(y)));
    if (TargetCard != 0)
        TargetColumn = static_cast<Int16>(lib.GetUser4(TargetCard));

    const bool topRow = y < kTopRowHeight;
    const bool foundationSide = x >= kFoundationSideX;
    Place to;
    if (TargetCard != 0) {
        const Place under = WhereIs(TargetCard);
        // Nothing is ever put on a free-cell card, nor on a foundation card
        // while a stack pick-up is armed.
        if (topRow && foundationSide && under.IsFoundation() && BlockPending != kSet)
            to = under;
        else if (!topRow && under.IsColumn())
            to = under;
    } else if (InFirstRowBand(y)) {
        // Only an empty column is there to take a card let go over no card.
        const Int16 column = GetCol(x);
        if (column != 0 && ColumnHeight(column) == 0)
            to = ColumnPlace(column);
    } else if (topRow && foundationSide) {
        // Anywhere over the foundations: the foundation of the card's suit.
        to = FoundationPlace(lib.GetCardSuit(SourceCard));
    } else if (topRow) {
        // The first empty cell whose right edge is at or right of the pointer:
        // a card released in the gap beside an occupied cell moves on to the
        // next empty one to the right.
        for (int i = 1; i <= 4 && to == Place{}; ++i) {
            if (FreeCell(2, i) + kCardWidth >= x && FreeCell(1, i) == 0)
                to = FreeCellPlace(i);
        }
    }

    LetGoCard(to);
}

// The single card held is let go on a place, whatever chose it: the place
// takes it, or it goes back to where it was picked up.
bool Game::LetGoCard(Place to)
{
    // The library has the card where it was let go; where it was taken from
    // is the pick-up's position.
    const Place from = PlaceAt(SourceX, SourceY, static_cast<Int16>(lib.GetUser4(SourceCard)));
    // The drag is over before the move: a move to a foundation ends with the
    // win test, which may run other handlers.
    Dragging = kClear;
    bool landed = false;
    try {
        landed = DropCardOn(SourceCard, from, to);
    } catch (const JournalFull&) {
        // Not made at all: the card goes back as from a refused drop.
        lib.ReturnDrag(hWnd, SourceCard, SourceX, SourceY);
        throw;
    }
    if (!landed)
        lib.ReturnDrag(hWnd, SourceCard, SourceX, SourceY);
    return landed;
}

} // namespace quorvel
