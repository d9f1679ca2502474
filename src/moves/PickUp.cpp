#include "table/Game.h"

#include "moves/Rules.h"
#include "table/Geometry.h"

namespace quorvel {

// A press of any button but the right one: takes a joker into the hand, or
// picks up a free card (single drag) or a covered card with everything on it
// (a stack, armed until the mouse moves).
void Game::PickUp(float x, float y)
{
    const int px = RoundHalfEven(x);
    const int py = RoundHalfEven(y);

    // A joker is looked for before any card. One taken again, after a repaint
    // laid it on the table once more, simply stays held.
    const int joker = lib.PointInFreeCard(px, py);
    if (joker == kJoker1) {
        Joker1Held = kSet;
        lib.RemoveCard(hWnd, kJoker1);
        return;
    }
    if (joker == kJoker2) {
        Joker2Held = kSet;
        lib.RemoveCard(hWnd, kJoker2);
        return;
    }

    SourceCard = static_cast<Int16>(lib.InitDrag(hWnd, px, py));
    TakeHold();
}

// The card the library's drag took up at a press is held: alone when free,
// or as the head of a stack, armed until it is carried, when the run on it
// may travel. Otherwise the drag is let go and nothing is held.
bool Game::TakeHold()
{
    if (SourceCard == 0) {
        lib.AbortDrag();
        return false;
    }
    SourceX = static_cast<Int16>(lib.GetCardX(SourceCard));
    SourceY = static_cast<Int16>(lib.GetCardY(SourceCard));

    if (lib.GetCardBlocked(SourceCard) == kClear) {
        Dragging = kSet;
        return true;
    }

    // A blocked card in the top row lies on a foundation and stays there.
    // Without a joker a stack needs at least one open free cell to travel.
    if (WhereIs(SourceCard).InTopRow() || (!JokerHeld() && !RunsCanTravel(FreeCellsOpen))) {
        lib.AbortDrag();
        return false;
    }

    SourceColumn = static_cast<Int16>(lib.GetUser4(SourceCard));
    SourceRow = static_cast<Int16>(lib.GetUser3(SourceCard));
    BlockCount = static_cast<Int16>(RunLength(*this, SourceColumn, SourceRow));
    if (!IsMovableRun(*this, lib, SourceColumn, SourceRow)) {
        lib.AbortDrag();
        return false;
    }
    BlockPending = kSet;
    return true;
}

} // namespace quorvel
