#include "table/Game.h"

namespace quorvel {
namespace {

constexpr Int16 kFreeSlot = 0;
constexpr Int16 kSpentSlot = -1;

} // namespace

// A mark notes the journal position the next record will take. A free slot
// is preferred to a spent one, so the slot Undo Mark uses (the highest active
// one) is not always the mark taken last.
void Game::mnuMark_Click()
{
    for (Int16 wanted : {kFreeSlot, kSpentSlot}) {
        for (int slot = 1; slot <= 5; ++slot) {
            if (Marks(slot) == wanted) {
                Marks(slot) = static_cast<Int16>(UndoCount + 1);
                return;
            }
        }
    }
    ws.MsgBox("Mark limit reached", MsgButtons::Ok);
}

// Takes back whole moves until the journal is back where it stood at the
// mark, then spends the mark, whether anything was taken back or not.
void Game::mnuUndoMark_Click()
{
    if (UndoCount == 0)
        return;
    int slot = 5;
    while (slot >= 1 && (Marks(slot) == kFreeSlot || Marks(slot) == kSpentSlot))
        --slot;
    if (slot == 0)
        return;

    const int count = UndoCount - Marks(slot) + 1;
    for (int j = 1; j <= count && UndoCount > 0; ++j) {
        // A stack move is its cards' records and a header; it goes back whole.
        if (IsStackHeader(UndoList(UndoCount)))
            j += StackCards(UndoList(UndoCount));
        Undo();
    }
    Marks(slot) = kSpentSlot;
}

} // namespace quorvel
