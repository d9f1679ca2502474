#include "table/Game.h"

#include <exception>

namespace quorvel {

// The table's mouse handlers end through the apology when anything goes wrong
// inside them, whatever they had called; no error leaves them.
//
// An error also ends any pick-up it interrupted: the apology may deal the
// hand again, and a card still "held" from the old table would be dropped
// into the new one by the next release.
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

void Game::MouseDown(int button, int /*shift*/, float x, float y)
{
    // A press begins a new gesture. A pick-up still open from an earlier
    // press, whose release never came, is ended first: its cards go back to
    // where they were lifted, and no release can drop them later.
    if (Dragging == kSet || BlockPending == kSet)
        AbandonDrag();
    try {
        if (button == kRightButton)
            RightButtonDown(x, y);
        else
            PickUp(x, y);
    } catch (const std::exception& error) {
        AbandonDrag();
        Appologize(error.what());
    }
}

void Game::MouseMove(int /*button*/, int /*shift*/, float x, float y)
{
    // Drag feedback has nothing to recover by itself, but an error here must
    // not take the program down with it either.
    try {
        TrackDrag(x, y);
    } catch (const std::exception& error) {
        AbandonDrag();
        Appologize(error.what());
    }
}

void Game::MouseUp(int /*button*/, int /*shift*/, float x, float y)
{
    try {
        if (Dragging == kSet)
            SingleDrop(x, y);
        else
            StackDrop(x, y);
    } catch (const std::exception& error) {
        AbandonDrag();
        Appologize(error.what());
    }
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
