#include "table/Game.h"

#include <exception>

namespace quorvel {

// An error ends any pick-up it interrupted: the apology may deal the hand
// again, and a card still "held" from the old table would be dropped into
// the new one by the next release.
void Game::AbandonDrag()
{
    Dragging = kClear;
    BlockPending = kClear;
    BlockDragging = kClear;
    try {
        lib.AbortDrag();
    } catch (const std::exception&) {
        // The library could not put the cards back; the apology still follows.
    }
}

// The table's mouse handlers end through the apology when anything goes wrong
// inside them, whatever they had called. The apology is not guarded itself:
// an error in the redeal it may run leaves the handler.
void Game::Guarded(void (Game::*handler)(float, float), float x, float y)
{
    try {
        (this->*handler)(x, y);
    } catch (const std::exception& error) {
        AbandonDrag();
        Appologize(error.what());
    }
}

void Game::MouseDown(int button, int /*shift*/, float x, float y)
{
    // A press begins a new gesture. A pick-up still open from an earlier
    // press, whose release never came, is ended first: its cards go back to
    // where they were lifted, and no release can drop them later.
    if (Dragging == kSet || BlockPending == kSet)
        AbandonDrag();
    Guarded(button == kRightButton ? &Game::RightButtonDown : &Game::PickUp, x, y);
}

// Drag feedback has nothing to recover by itself, but an error here must not
// take the program down with it either.
void Game::MouseMove(int /*button*/, int /*shift*/, float x, float y) { Guarded(&Game::TrackDrag, x, y); }

void Game::MouseUp(int /*button*/, int /*shift*/, float x, float y)
{
    Guarded(Dragging == kSet ? &Game::SingleDrop : &Game::StackDrop, x, y);
}

void Game::DblClick() { Undo(); }

// Nothing was recorded at the pick-up and nothing is now; a joker taken
// stays held.
void Game::PickUpLost()
{
    if (Dragging == kSet || BlockPending == kSet)
        AbandonDrag();
}

} // namespace quorvel
