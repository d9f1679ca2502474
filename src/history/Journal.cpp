#include "history/Journal.h"

#include "moves/Judge.h"
#include "moves/Mover.h"
#include "table/Geometry.h"

#include <exception>

namespace quorvel {

Journal::Journal(Game& g)
    : game(g)
    , lib(g.cardlib())
    , store(g.journal())
    , table(g.table())
{
}

void Journal::Undo() { Take(store.UndoCount() == 0, "Nothing to undo", [this] { TakeBack(); }); }

void Journal::Redo() { Take(store.RedoList().empty(), "Nothing to redo", [this] { MakeAgain(); }); }

template <class Step>
void Journal::Take(bool nothingToDo, const char* nothingToDoText, Step&& step)
{
    if (nothingToDo) {
        game.windows().MsgBox(nothingToDoText, MsgButtons::Ok);
        return;
    }
    // The command can be chosen while a card or a stack is still held; it goes
    // back first. Held on, it would be dropped by the next release onto a
    // table that the journal has changed under it.
    if (game.Holding())
        game.AbandonDrag();
    // Whatever was changed before an error stays changed; the apology decides
    // what happens next (and may run Undo again from inside this one).
    try {
        step();
    } catch (const std::exception& error) {
        game.events().Failed(error.what());
    }
}

// A stack header is posted after its stack's card records, so it is the
// first record Undo meets. What Redo needs to make the move again is read
// before it goes back: the card, or the run's head, and where it lies now.
void Journal::TakeBack()
{
    const UndoRecord newest = store.Newest();
    RedoStep redo;
    if (IsStackHeader(newest)) {
        const UndoRecord head = store.UndoList(store.UndoCount() - StackCards(newest));
        redo = {head.card, table.WhereIs(head.card), true, head.Counter};
        UndoStack(newest);
    } else {
        redo = {newest.card, table.WhereIs(newest.card), false, 0};
        UndoCard(newest);
    }
    store.PushRedo(redo);
}

// The move is made again from the very position it was first made from, so
// Redo's terms (moves/Judge.h) ask no rule again and spend no joker: a move
// that needed one paid for it then, and a joker held now stays held.
void Journal::MakeAgain()
{
    // The move's records clear the list, as any move's do; the moves still
    // to be made again wait aside meanwhile.
    std::vector<RedoStep> later;
    const RedoStep step = store.TakeRedo(later);
    const Judge judge(game);
    const Ruling ruling = judge.Rule(judge.MoveOf(step.card, step.to), Gesture::Redo);
    if (!ruling.allowed) {
        store.RestoreRedo(later);
        store.PushRedo(step);
        return;
    }
    if (ruling.spendsJoker)
        game.hand().SpendJoker();
    Mover mover(game);
    if (step.run) {
        // Grabbed at its own top-left corner, the head is carried with no offset.
        const int x = lib.GetCardX(step.card);
        const int y = lib.GetCardY(step.card);
        mover.MakeRunMove(step.card, step.to, x, y, y, step.headCounter);
    } else {
        mover.MakeCardMove(step.card, table.WhereIs(step.card), step.to);
    }
    store.RestoreRedo(later);
    mover.AfterMove(step.to);
}

// Takes back one single-card move, as a move is made: the card arrives
// where the record says it came from, is drawn there, and leaves where the
// table has it now. The record, not the column as it lies, says which row.
void Journal::UndoCard(UndoRecord r)
{
    const Int16 c = r.card;
    const Place now = table.WhereIs(c);
    // A joker, or no card: no move ever records one.
    if (now == Place{})
        throw RuntimeError(kSubscriptOutOfRange);

    if (CameFromFreeCell(r)) {
        const Int16 i = r.arrayid;
        table.FreeCellTakes(i, c);
        table.MoveCardTo(c, table.BackTo(FreeCellPlace(i), 0));
    } else {
        const Int16 k = r.arrayid;
        int row = 1;
        if (!LeftColumnEmpty(r)) {
            // The card goes back one row above the cards its move left behind.
            table.CoverColumnTop(k);
            row = CardsLeft(r) + 1;
        }
        table.ColumnTakes(k, c);
        table.MoveCardTo(c, table.BackTo(ColumnPlace(k), row));
    }

    const auto index = static_cast<Int16>(now.index);
    if (now.IsColumn())
        table.TopCardsLeave(index);
    else if (now.IsFreeCell())
        table.FreeCellEmpties(index);
    else
        table.FoundationGivesUp(index, c);

    store.DropNewest();
}

// Takes back a stack move. The header (0, n, head's former y) sits above the
// n card records, head lowest; only the cards of those records and the head's
// column are read. The stack travels back through the library's block drag,
// which lays the head at (x, y) and every further card one row lower.
void Journal::UndoStack(UndoRecord header)
{
    const int count = StackCards(header);
    const int y = HeadY(header);
    store.DropNewest();

    if (count < 1)
        throw RuntimeError(kSubscriptOutOfRange);
    std::vector<std::int32_t> cards(static_cast<std::size_t>(count), 0);
    Int16 k = 0;
    for (int i = count; i >= 1; --i) {
        const UndoRecord& record = store.Newest();
        cards[static_cast<std::size_t>(i - 1)] = record.card;
        // The head's record, the last read, names the column it left.
        k = record.arrayid;
        store.DropNewest();
    }
    const auto head = static_cast<Int16>(cards.front());
    // The column the stack leaves, read before it arrives in another.
    const auto from = static_cast<Int16>(table.WhereIs(head).index);

    // Grabbed at its own top-left corner, the head is dragged with no offset.
    lib.InitDrag(game.window(), lib.GetCardX(head), lib.GetCardY(head));
    const int x = table.BackTo(ColumnPlace(k), 1).x;
    lib.BlockDrag(game.window(), cards.data(), count, x, y);
    lib.EndBlockDrag(game.window(), cards.data(), count, x, y);
    // The card the head goes back onto is covered again; nothing is when it
    // goes back into an empty column.
    table.CoverColumnTop(k);

    table.TopCardsLeave(from, count);
    table.RunArrives(k, cards);
}

void Journal::Mark()
{
    if (!store.Mark())
        game.windows().MsgBox("Mark limit reached", MsgButtons::Ok);
}

// Takes back whole moves until the journal is back where it stood at the
// mark, then spends the mark, whether anything was taken back or not.
void Journal::UndoToMark()
{
    if (store.UndoCount() == 0)
        return;
    const int slot = store.ActiveMark();
    if (slot == 0)
        return;

    const int count = store.UndoCount() - store.Marks(slot) + 1;
    for (int j = 1; j <= count && store.UndoCount() > 0; ++j) {
        // A stack move is its cards' records and a header; it goes back whole.
        if (IsStackHeader(store.Newest()))
            j += StackCards(store.Newest());
        Undo();
    }
    store.SpendMark(slot);
}

// ---- the game's entry points ----------------------------------------------

void Game::DblClick() { Journal(*this).Undo(); }
void Game::mnuUndo_Click() { Journal(*this).Undo(); }
void Game::mnuRedo_Click() { Journal(*this).Redo(); }
void Game::mnuMark_Click() { Journal(*this).Mark(); }
void Game::mnuUndoMark_Click() { Journal(*this).UndoToMark(); }

} // namespace quorvel
