#pragma once

#include "table/Game.h"

namespace quorvel {

// The hand: what the player picks up, carries and lets go, by the mouse or
// by the keys alike. A pick-up takes one grip (the card, the column and row
// it lies at, the run on it, where it lay) and ends in one drop, Release,
// however the place was chosen; a press that was only a click is let go
// there. The pointer is turned into a card and a place here and nowhere
// else (its rules, where a release would go, in HandPlaces.cpp); the moves
// themselves are the mover's. What it holds is kept by
// the hand's state (table/HandState.h), written through its calls.
class Hand {
public:
    explicit Hand(Game& game);

    // The window's mouse handlers: each ends through the apology when
    // anything goes wrong inside it.
    void MouseDown(int button, float x, float y);
    void MouseMove(float x, float y);
    void MouseUp(float x, float y);

    // The place a release with the pointer at (x, y) would move what the
    // mouse carries to, as the release itself chooses and the mover allows;
    // nowhere when it would be refused, when a stack armed at the press has
    // not been carried yet (its release is a click), or when nothing is held.
    Place DropPlaceAt(float x, float y) const;

    // A right-click on a covered column card: the run in the column under
    // the pointer, from that card up.
    void MoveStack(float x, float y);

    // The keyboard's pick-up, carry and drop, by card and place: what a
    // press, the drag and a release make, with the same rules, jokers,
    // records and drawing.

    // Picks up card as a press on it would: a free card alone, a covered
    // column card with the run on it when that may travel. Returns whether
    // anything is held. Whatever was held before goes back first.
    bool Lift(Int16 card);
    // Draws what is held over place, a little below and right of where it
    // would land there, as a drag draws it under the pointer.
    void CarryOver(Place place);
    // Lets what is held go on place, as a release over it would: a column
    // (any of its cards), a free cell, or a foundation (an empty one stands
    // for the card's own). Nowhere puts it back as a refused drop does.
    // Returns whether the move was made.
    bool LetGoOn(Place place);

private:
    // The handlers' one way out of an error: whatever was picked up is let
    // go, and the shell hears of it.
    void Guarded(void (Hand::*handler)(float, float), float x, float y);
    void RightButtonDown(float x, float y);
    void PickUp(float x, float y);
    // The card the library's drag took up is held: alone when free, or as
    // the head of a stack, armed until it is carried, when the run on it may
    // travel. Otherwise the drag is let go and nothing is held.
    bool Grip(Int16 card);
    void TrackDrag(float x, float y);
    void Drop(float x, float y);

    // The one drop: the library's drag ends at (px, py) over the card it
    // names (0 for none), choose turns that into the place let go on, and
    // the place takes what is held or it goes back. A stack armed but never
    // carried was only a click: it is let go where it lay.
    template <class Choose>
    bool Release(int px, int py, Choose&& choose);
    bool LetGoCard(Place to);
    Place CardHeldFrom() const;
    bool LetGoRun(Place to);
    // The stack held goes back to where it was picked up.
    void ReturnStack();
    // The place a release with the pointer at (x, y), over card under,
    // chooses for a single card and for a stack.
    Place CardPlaceAt(float x, float y, Int16 under) const;
    Place RunPlaceAt(float x, float y, Int16 under) const;

    Game& game;
    CardLibrary& lib;
    HandState& hand;
};

} // namespace quorvel
