#include "table/Game.h"

#include "moves/Rules.h"
#include "table/Geometry.h"

namespace quorvel {
bool Game::Lift(Int16 card)
{
    if (Holding())
        AbandonDrag();
    const Place at = WhereIs(card);
    if (!IsDeckCard(card) || at == Place{} || at.IsFoundation())
        return false;
    CarryX = lib.GetCardX(card) + kKeyGripX;
    CarryY = lib.GetCardY(card) + kKeyGripY;
    SourceCard = static_cast<Int16>(lib.InitDrag(hWnd, CarryX, CarryY));
    if (SourceCard != card) {
        // The library took up another card than the one named: a table
        // whose records disagree with the game's. Nothing is held.
        SourceCard = 0;
    }
    return TakeHold();
}

void Game::CarryOver(Place place)
{
    if (!Holding())
        return;
    int x = 0;
    int y = 0;
    if (WhereIs(SourceCard) == place) {
        // Over its own place a card hangs off where it lies.
        x = SourceX;
        y = SourceY;
    } else {
        switch (place.kind) {
        case Place::Kind::Nowhere:
            return;
        case Place::Kind::FreeCell:
            x = FreeCell(2, place.index);
            break;
        case Place::Kind::Foundation:
            x = Foundation(2, place.index);
            break;
        case Place::Kind::Column:
            if (const int height = ColumnHeight(place.index); height != 0) {
                const int top = Tableau(height, place.index);
                x = lib.GetCardX(top);
                y = lib.GetCardY(top) + kRowStep;
            } else {
                x = SlotX(place.index);
                y = RowY(1);
            }
            break;
        }
    }
    CarryX = x + kCarryOffset + kKeyGripX;
    CarryY = y + kCarryOffset + kKeyGripY;
    TrackDrag(static_cast<float>(CarryX), static_cast<float>(CarryY));
}

// The place a release over place would choose: on a foundation card only
// that foundation, over an empty foundation the card's own.
bool Game::LetGoOn(Place place)
{
    if (Dragging == kSet) {
        SourceRow = static_cast<Int16>(lib.GetUser3(SourceCard));
        SourceColumn = static_cast<Int16>(lib.GetUser4(SourceCard));
        TargetCard = static_cast<Int16>(lib.EndDrag(hWnd, CarryX, CarryY));
        if (TargetCard != 0)
            TargetColumn = static_cast<Int16>(lib.GetUser4(TargetCard));
        if (place.IsFoundation() && Foundation(1, place.index) == 0)
            place = FoundationPlace(lib.GetCardSuit(SourceCard));
        return LetGoCard(place);
    }
    if (BlockPending != kSet)
        return false;
    if (BlockDragging != kSet) {
        // Taken up and let go where it lay: only a click.
        lib.AbortDrag();
        BlockPending = kClear;
        return false;
    }
    TargetCard = static_cast<Int16>(lib.EndBlockDrag(hWnd, BlockCards.data(), BlockCount, CarryX, CarryY));
    return LetGoRun(place.IsColumn() ? place : Place{}, CarryX, CarryY);
}

bool Game::TakeJoker()
{
    for (const Int16 joker : {kJoker1, kJoker2}) {
        Int16& held = joker == kJoker1 ? Joker1Held : Joker2Held;
        if (held == kClear && lib.IsCardDisabled(joker) != kSet) {
            held = kSet;
            lib.RemoveCard(hWnd, joker);
            return true;
        }
    }
    return false;
}

} // namespace quorvel
