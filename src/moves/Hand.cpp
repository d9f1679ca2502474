#include "moves/Hand.h"

#include "moves/Judge.h"
#include "moves/Mover.h"
#include "moves/Rules.h"
#include "table/Geometry.h"

#include <exception>

namespace quorvel {

Hand::Hand(Game& g)
    : game(g)
    , lib(g.cardlib())
    , hand(g.hand())
{
}

// ---- the mouse --------------------------------------------------------------

void Hand::Guarded(void (Hand::*handler)(float, float), float x, float y)
{
    game.RouteErrors([&] { (this->*handler)(x, y); });
}

void Hand::MouseDown(int button, float x, float y)
{
    // A press begins a new gesture. A pick-up still open from an earlier
    // press, whose release never came, is ended first: its cards go back to
    // where they were lifted, and no release can drop them later.
    if (game.Holding())
        game.AbandonDrag();
    Guarded(button == kRightButton ? &Hand::RightButtonDown : &Hand::PickUp, x, y);
}

// Drag feedback has nothing to recover by itself, but an error here must not
// take the program down with it either.
void Hand::MouseMove(float x, float y) { Guarded(&Hand::TrackDrag, x, y); }

void Hand::MouseUp(float x, float y) { Guarded(&Hand::Drop, x, y); }

// A right-click plays the free card under the pointer; without a free card
// under the pointer the click is for the run there.
void Hand::RightButtonDown(float x, float y)
{
    const auto card = static_cast<Int16>(lib.PointInFreeCard(RoundHalfEven(x), RoundHalfEven(y)));
    if (card == 0) {
        MoveStack(x, y);
        return;
    }
    Mover(game).PlayFreeCard(card);
}

void Hand::MoveStack(float x, float y)
{
    const auto head = static_cast<Int16>(lib.PointInCardTop(RoundHalfEven(x), RoundHalfEven(y)));
    if (head == 0 || IsJoker(head))
        return;
    Mover(game).MoveRun(head, Game::GetCol(x));
}

// A press of any button but the right one: takes a joker into the hand, or
// picks up a free card (single drag) or a covered card with everything on it
// (a stack, armed until the mouse moves).
void Hand::PickUp(float x, float y)
{
    const int px = RoundHalfEven(x);
    const int py = RoundHalfEven(y);

    // A joker is looked for before any card. One taken again, after a repaint
    // laid it on the table once more, simply stays held.
    const int joker = lib.PointInFreeCard(px, py);
    if (IsJoker(joker)) {
        hand.HoldJoker(static_cast<Int16>(joker));
        return;
    }
    Grip(static_cast<Int16>(lib.InitDrag(game.window(), px, py)));
}

bool Hand::Grip(Int16 card)
{
    if (card == 0) {
        hand.Grip(0, {});
        lib.AbortDrag();
        return false;
    }
    hand.Grip(card, {lib.GetCardX(card), lib.GetCardY(card)});

    const Table& table = game.table();
    if (table.IsFree(card)) {
        hand.HoldCard();
        return true;
    }

    // A card neither free nor in a column lies on a foundation and stays
    // there. A stack travels as the judge allows a drop's: as if card by
    // card through the open free cells, or whatever it is with a joker.
    const Judge judge(game);
    const Move stack = judge.MoveOf(card, {});
    if (!stack.from.IsColumn() || !judge.MayLift(stack, Gesture::Drop)) {
        lib.AbortDrag();
        return false;
    }
    Mover(game).TakeFrom(card, static_cast<Int16>(stack.from.index));
    hand.ArmStack();
    return true;
}

// Every mouse move carries what was picked up with the pointer. A stack is
// read from its column afresh each time, so the cards that follow the pointer
// are always the ones lying on the head.
void Hand::TrackDrag(float x, float y)
{
    const int px = RoundHalfEven(x);
    const int py = RoundHalfEven(y);

    if (hand.Dragging() == kSet) {
        lib.DoDrag(game.window(), px, py);
        return;
    }
    if (hand.BlockPending() != kSet)
        return;

    Mover(game).TakeFrom(hand.SourceCard(), static_cast<Int16>(game.table().WhereIs(hand.SourceCard()).index));
    lib.BlockDrag(game.window(), hand.BlockCards().data(), hand.BlockCount(), px, py);
    hand.CarryStack();
}

// The mouse lets go: where the pointer is and what lies under it decide the
// place.
void Hand::Drop(float x, float y)
{
    Release(RoundHalfEven(x), RoundHalfEven(y),
            [&](Int16 under, bool run) { return run ? RunPlaceAt(x, y, under) : CardPlaceAt(x, y, under); });
}

// ---- the keys ---------------------------------------------------------------

bool Hand::Lift(Int16 card)
{
    if (game.Holding())
        game.AbandonDrag();
    const Place at = game.table().WhereIs(card);
    if (!IsDeckCard(card) || at == Place{} || at.IsFoundation())
        return false;
    hand.CarryTo(lib.GetCardX(card) + kKeyGripX, lib.GetCardY(card) + kKeyGripY);
    // The library may take up another card than the one named: a table
    // whose records disagree with the game's. Nothing is held then.
    const int taken = lib.InitDrag(game.window(), hand.CarryX(), hand.CarryY());
    return Grip(taken == card ? card : Int16{0});
}

void Hand::CarryOver(Place place)
{
    if (!game.Holding())
        return;
    TablePoint at;
    if (game.table().WhereIs(hand.SourceCard()) == place) {
        // Over its own place a card hangs off where it lies.
        at = {hand.SourceX(), hand.SourceY()};
    } else if (place == Place{}) {
        return;
    } else {
        at = game.table().LandingOn(place);
    }
    hand.CarryTo(at.x + kCarryOffset + kKeyGripX, at.y + kCarryOffset + kKeyGripY);
    TrackDrag(static_cast<float>(hand.CarryX()), static_cast<float>(hand.CarryY()));
}

// The place a release over place would choose: on a foundation card only
// that foundation, over an empty foundation the card's own.
bool Hand::LetGoOn(Place place)
{
    return Release(hand.CarryX(), hand.CarryY(), [&](Int16, bool run) {
        if (!run && place.IsFoundation() && game.table().Foundation(1, place.index) == 0)
            return FoundationPlace(lib.GetCardSuit(hand.SourceCard()));
        return place;
    });
}

// ---- letting go -------------------------------------------------------------

template <class Choose>
bool Hand::Release(int px, int py, Choose&& choose)
{
    if (hand.Dragging() == kSet) {
        const auto under = static_cast<Int16>(lib.EndDrag(game.window(), px, py));
        return LetGoCard(choose(under, false));
    }
    if (hand.BlockPending() != kSet)
        return false;
    if (hand.BlockDragging() != kSet) {
        lib.AbortDrag();
        hand.EndHold();
        return false;
    }
    const auto under =
        static_cast<Int16>(lib.EndBlockDrag(game.window(), hand.BlockCards().data(), hand.BlockCount(), px, py));
    return LetGoRun(choose(under, true));
}

// The library has the card held where the pointer has it; the table still
// has it where it was taken from.
Place Hand::CardHeldFrom() const { return game.table().WhereIs(hand.SourceCard()); }

// The single card held is let go on a place, whatever chose it: the place
// takes it, or it goes back to where it was picked up.
bool Hand::LetGoCard(Place to)
{
    const Place from = CardHeldFrom();
    // The drag is over before the move: a move to a foundation ends with the
    // win test, which may run other handlers.
    hand.EndHold();
    bool landed = false;
    try {
        landed = Mover(game).DropCardOn(hand.SourceCard(), from, to);
    } catch (const JournalFull&) {
        // Not made at all: the card goes back as from a refused drop.
        lib.ReturnDrag(game.window(), hand.SourceCard(), hand.SourceX(), hand.SourceY());
        throw;
    }
    if (!landed)
        lib.ReturnDrag(game.window(), hand.SourceCard(), hand.SourceX(), hand.SourceY());
    return landed;
}

// The stack held is let go on a place: the place takes it, or it goes back
// to where it was picked up.
bool Hand::LetGoRun(Place to)
{
    bool landed = false;
    try {
        landed = Mover(game).DropRunOn(hand.SourceCard(), to, hand.SourceY());
    } catch (const JournalFull&) {
        // Not made at all: the stack goes back as from a refused drop.
        ReturnStack();
        throw;
    }
    if (!landed)
        ReturnStack();
    hand.EndHold();
    return landed;
}

void Hand::ReturnStack()
{
    lib.ReturnBlockDrag(game.window(), hand.BlockCards().data(), hand.BlockCount(), hand.SourceX(), hand.SourceY());
}

// ---- the game's entry points ----------------------------------------------

void Game::MouseDown(int button, float x, float y) { Hand(*this).MouseDown(button, x, y); }
void Game::MouseMove(float x, float y) { Hand(*this).MouseMove(x, y); }
void Game::MouseUp(int /*button*/, float x, float y) { Hand(*this).MouseUp(x, y); }

} // namespace quorvel
