#include "history/Journal.h"

#include "moves/Judge.h"
#include "moves/Mover.h"

#include <exception>

namespace quorvel {

Journal::Journal(Game& g)
    : game(g)
    , lib(g.cardlib())
    , store(g.journal())
    , table(g.table())
{
}

void Journal::Step(Direction direction)
{
    const bool back = direction == Direction::Back;
    if (back ? store.UndoCount() == 0 : store.RedoList().empty()) {
        game.windows().MsgBox(back ? "Nothing to undo" : "Nothing to redo", MsgButtons::Ok);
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
        if (back)
            TakeBack();
        else
            MakeAgain();
    } catch (const std::exception& error) {
        game.events().Failed(error.what());
    }
}

// A stack header is posted after its stack's card records, so it is the
// first record Undo meets. A stack's records come off as they are read; a
// single card's once the card is back, so that an error on the way leaves
// it for the apology's recovery to drop.
void Journal::TakeBack()
{
    const UndoRecord newest = store.Newest();
    const bool stack = IsStackHeader(newest);
    const Taken taken = stack ? StackTakenBack(newest) : CardTakenBack(newest);
    Mover(game).Lay(taken.laying);
    if (!stack)
        store.DropNewest();
    store.PushRedo(taken.redo);
}

// The card goes back where its record says it came from: the record, not
// the column as it lies, says which row, and the card lands there on the
// fixed pitch (Table::BackTo).
Journal::Taken Journal::CardTakenBack(const UndoRecord& r) const
{
    const Int16 card = r.card;
    Laying laying{card, {}, table.WhereIs(card), {}, {}, true};
    // A joker, or no card: no move ever records one.
    if (laying.from == Place{})
        throw RuntimeError(kSubscriptOutOfRange);
    if (CameFromFreeCell(r)) {
        laying.to = FreeCellPlace(r.arrayid);
        laying.at = table.BackTo(laying.to, 0);
    } else {
        laying.to = ColumnPlace(r.arrayid);
        // The card goes back one row above the cards its move left behind,
        // covering the top one; into an empty column it covers nothing.
        laying.coversTop = !LeftColumnEmpty(r);
        laying.at = table.BackTo(laying.to, laying.coversTop ? CardsLeft(r) + 1 : 1);
    }
    return {laying, {card, laying.from, false, 0}};
}

// The header (0, n, head's former y) sits above the n card records, head
// lowest; only the cards of those records and the head's column are read.
// The head goes back to that y in its column, on the fixed pitch.
Journal::Taken Journal::StackTakenBack(const UndoRecord& header)
{
    const int count = StackCards(header);
    const int y = HeadY(header);
    store.DropNewest();

    if (count < 1)
        throw RuntimeError(kSubscriptOutOfRange);
    std::vector<std::int32_t> cards(static_cast<std::size_t>(count), 0);
    UndoRecord head;
    for (int i = count; i >= 1; --i) {
        head = store.Newest();
        cards[static_cast<std::size_t>(i - 1)] = head.card;
        store.DropNewest();
    }
    const Place to = ColumnPlace(head.arrayid);
    const Place from = table.WhereIs(head.card);
    const Laying laying{head.card, cards, from, to, {table.BackTo(to, 1).x, y}, true};
    return {laying, {head.card, from, true, head.Counter}};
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
    if (step.run)
        mover.MakeRunMove(step.card, step.to, lib.GetCardY(step.card), step.headCounter);
    else
        mover.MakeCardMove(step.card, table.WhereIs(step.card), step.to);
    store.RestoreRedo(later);
    mover.AfterMove(step.to);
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

// Each Undo takes back one whole move; one that fails ends in the apology,
// which may take back a move of its own, so the journal is asked afresh
// before each.
void Journal::UndoMoves(int moves)
{
    for (int k = 0; k < moves && store.UndoCount() > 0; ++k)
        Undo();
}

// ---- the game's entry points ----------------------------------------------

void Game::DblClick() { Journal(*this).Undo(); }
void Game::mnuUndo_Click() { Journal(*this).Undo(); }
void Game::mnuRedo_Click() { Journal(*this).Redo(); }
void Game::mnuMark_Click() { Journal(*this).Mark(); }
void Game::mnuUndoMark_Click() { Journal(*this).UndoToMark(); }
void Game::UndoMoves(int moves) { Journal(*this).UndoMoves(moves); }

} // namespace quorvel
