#include "moves/Mover.h"

#include "moves/Judge.h"
#include "moves/Rules.h"
#include "table/Geometry.h"

namespace quorvel {

Mover::Mover(Game& g)
    : game(g)
    , lib(g.cardlib())
    , table(g.table())
{
}

bool IsWon(const Game& game) { return AllFoundationsComplete(game.table().Tops()); }

// The right-click's order of places: the card's foundation, the columns
// from the left (a king takes the first empty one, any other card the first
// it builds on), then the first empty free cell. A free-cell card that fits
// nowhere stays where it is. The card keeps its row and column fields: in
// the free cell it still names the column it came from.
bool Mover::PlayFreeCard(Int16 card)
{
    // A joker has no rank or suit to play by; it is only ever taken up.
    if (!IsDeckCard(card))
        return false;
    // Only a free card plays: a free-cell card or a column's top card.
    const Place from = table.WhereIs(card);
    if (from.IsFoundation())
        return false;
    if (from.IsColumn() && table.TopCard(from.index) != card)
        return false;

    const Judge judge(game);
    std::vector<Place> order{FoundationPlace(lib.GetCardSuit(card))};
    for (int c = 1; c <= kColumns; ++c)
        order.push_back(ColumnPlace(c));
    if (const int cell = table.FirstEmptyFreeCell(); cell != 0)
        order.push_back(FreeCellPlace(cell));
    for (const Place to : order) {
        if (const Ruling ruling = judge.Rule(judge.MoveOf(card, to), Gesture::RightClick); ruling.allowed)
            return MakeCard(card, from, to, ruling);
    }
    return false;
}

Int16 Mover::FindPlay(Int16 card) const
{
    const Judge judge(game);
    const Place from = table.WhereIs(card);
    for (Int16 c = 1; c <= kColumns; ++c) {
        if (judge.Allows({card, from, table.RowOf(card), 1, ColumnPlace(c)}, Gesture::RightClick))
            return c;
    }
    return 0;
}

// Moves the head and every card on it to the first column that takes the
// head, a king-headed run to the first empty column. The run must be in
// sequence and within the run limit. A move that cannot be made is refused
// without a word and without changing anything.
bool Mover::MoveRun(Int16 head, Int16 column)
{
    const int y0 = lib.GetCardY(head);

    const Int16 dest = FindPlay(head);
    if (dest == 0 || table.WhereIs(head).InTopRow() || !RunsCanTravel(table.FreeCellsOpen()))
        return false;
    const bool kingHead = IsKing(lib, head);

    // The library's record of the head's column is read back here alone,
    // and only to tell the player when it disagrees with the column under
    // the pointer; the run is the one the table has there.
    if (column != lib.GetUser4(head))
        game.windows().MsgBox("error2", MsgButtons::Ok);
    TakeFrom(head, column);

    // The column looked in may be too short to hold the head's row at all;
    // then there is no run to move.
    const HandState& hand = game.hand();
    const int n = hand.BlockCount();
    const Int16 row = hand.SourceRow();
    const Ruling ruling = Judge(game).Rule({head, ColumnPlace(column), row, n, ColumnPlace(dest)}, Gesture::RightClick);
    if (!ruling.allowed)
        return false;
    game.journal().JournalMustHold(n + 1);
    const std::vector<std::int32_t>& cards = hand.BlockCards();
    // A king goes into an empty column, at its first row; any other head
    // onto the destination's top card.
    Lay({head, cards, ColumnPlace(column), ColumnPlace(dest), table.LandingOn(ColumnPlace(dest)), true});

    // A run from row 1 leaves its column empty; its head is recorded as a
    // card that did, and so is a king's, which goes into an empty column.
    const int headCounter = kingHead || row == 1 ? kLeftColumnEmpty : row;
    PostRunRecords(cards, column, row, headCounter, y0);
    PayForRun(ruling);
    return true;
}

void Mover::TakeFrom(Int16 head, Int16 column)
{
    const auto row = static_cast<Int16>(table.RowOf(head));
    game.hand().TakeRun(column, row, table.RunCards(column, row));
}

bool Mover::DropOn(Int16 card, Place place)
{
    if (!IsDeckCard(card))
        return false;
    const Place from = table.WhereIs(card);
    if (from.IsFoundation())
        return false;
    if (table.IsFree(card))
        return DropCardOn(card, from, place);
    const Judge judge(game);
    if (!from.IsColumn() || !judge.MayLift(judge.MoveOf(card, place), Gesture::Drop))
        return false;
    return DropRunOn(card, place, lib.GetCardY(card));
}

bool Mover::DropCardOn(Int16 card, Place from, Place to)
{
    return MakeCard(card, from, to, Judge(game).Rule({card, from, table.RowOf(card), 1, to}, Gesture::Drop));
}

bool Mover::MakeCard(Int16 card, Place from, Place to, const Ruling& ruling)
{
    if (!ruling.allowed)
        return false;
    if (ruling.spendsJoker) {
        // The move stays in the journal and can be taken back; the joker
        // stays spent. Nothing is spent on a move the journal could not
        // take.
        game.journal().JournalMustHold(1);
        game.hand().SpendJoker();
    }
    MoveCard(card, from, to);
    return true;
}

// Neither the run nor any move before it can be taken back when the joker
// paid for it. A single card's joker move stays in the journal (MakeCard).
void Mover::PayForRun(const Ruling& ruling)
{
    if (ruling.spendsJoker)
        game.hand().SpendJoker();
    if (ruling.forgetsJournal)
        game.journal().ForgetJournal();
}

bool Mover::DropRunOn(Int16 head, Place to, int headY)
{
    const Judge judge(game);
    const Ruling ruling = judge.Rule(judge.MoveOf(head, to), Gesture::Drop);
    if (!ruling.allowed)
        return false;
    MakeRunMove(head, to, headY, table.RowOf(head));
    PayForRun(ruling);
    return true;
}

// A move of one card, and the win test after it, last.
void Mover::MoveCard(Int16 card, Place from, Place to)
{
    MakeCardMove(card, from, to);
    AfterMove(to);
}

// The win test comes last, after every change is made and recorded, because
// the celebration lets other handlers (a new deal among them) run before it
// returns: nothing may follow it.
void Mover::AfterMove(Place to)
{
    if (to.IsFoundation() && IsWon(game))
        game.events().Won();
}

void Mover::MakeCardMove(Int16 card, Place from, Place to)
{
    // Only Undo takes a card off a foundation, and nothing takes a joker.
    if (!from.IsFreeCell() && !from.IsColumn())
        throw RuntimeError(kSubscriptOutOfRange);
    game.journal().JournalMustHold(1);
    Lay({card, {}, from, to, table.LandingOn(to), true});
    PostCardRecord(card, from);
}

// One journal record says where the card came from, so that Undo can put it
// back there. Like every move's records, it is posted after the move's
// bookkeeping is done.
void Mover::PostCardRecord(Int16 card, Place from)
{
    const auto index = static_cast<Int16>(from.index);
    if (from.IsFreeCell())
        game.journal().PostToUndo(FreeCellRecord(card, index));
    else
        game.journal().PostToUndo(ColumnRecord(card, index, table.ColumnHeight(index)));
}

// The head's Counter is given: a right-clicked run may record it as having
// left its column empty. The header comes last, so that Undo meets it first
// and knows how many card records lie below it.
void Mover::PostRunRecords(const std::vector<std::int32_t>& cards, Int16 column, int headRow, int headCounter,
                           int headY)
{
    for (std::size_t k = 0; k < cards.size(); ++k) {
        const int row = k == 0 ? headCounter : headRow + static_cast<int>(k);
        game.journal().PostToUndo(StackCardRecord(cards[k], column, row));
    }
    game.journal().PostToUndo(StackHeader(static_cast<int>(cards.size()), headY));
}

void Mover::MakeRunMove(Int16 head, Place to, int headY, int headCounter)
{
    if (!to.IsColumn())
        throw RuntimeError(kSubscriptOutOfRange);
    const Place from = table.WhereIs(head);
    const auto row = static_cast<Int16>(table.RowOf(head));
    const std::vector<std::int32_t> cards = table.RunCards(from.index, row);
    game.journal().JournalMustHold(static_cast<int>(cards.size()) + 1);
    Lay({head, cards, from, to, table.LandingOn(to), true});
    PostRunRecords(cards, static_cast<Int16>(from.index), row, headCounter, headY);
}

// A card arrives (covering the card it lands on), is drawn where it lands,
// and leaves; a run is lifted from its column, leaves it, and is dealt card
// by card one row below the last. Every move and every Undo lays its cards
// here, so the library's records follow the table alike whoever moves them.
void Mover::Lay(const Laying& laying)
{
    if (!laying.run.empty()) {
        LayRun(laying);
        return;
    }
    const Int16 card = laying.card;
    const auto to = static_cast<Int16>(laying.to.index);
    switch (laying.to.kind) {
    case Place::Kind::Nowhere:
        throw RuntimeError(kSubscriptOutOfRange);
    case Place::Kind::FreeCell:
        table.FreeCellTakes(to, card);
        break;
    case Place::Kind::Foundation:
        table.FoundationTakes(to, lib.GetCardValue(card), card);
        break;
    case Place::Kind::Column:
        if (laying.coversTop)
            table.CoverColumnTop(to);
        table.ColumnTakes(to, card);
        break;
    }
    table.MoveCardTo(card, laying.at);

    const auto from = static_cast<Int16>(laying.from.index);
    if (laying.from.IsColumn())
        table.TopCardsLeave(from);
    else if (laying.from.IsFreeCell())
        table.FreeCellEmpties(from);
    else if (laying.from.IsFoundation())
        table.FoundationGivesUp(from, card);
    else
        throw RuntimeError(kSubscriptOutOfRange);
}

void Mover::LayRun(const Laying& laying)
{
    const std::vector<std::int32_t>& cards = laying.run;
    if (!laying.from.IsColumn() || !laying.to.IsColumn())
        throw RuntimeError(kSubscriptOutOfRange);
    for (auto card = cards.rbegin(); card != cards.rend(); ++card)
        lib.RemoveCard(game.window(), *card);
    table.TopCardsLeave(static_cast<Int16>(laying.from.index), static_cast<int>(cards.size()));
    const auto to = static_cast<Int16>(laying.to.index);
    table.CoverColumnTop(to);
    for (std::size_t k = 0; k < cards.size(); ++k) {
        const TablePoint at = Table::RunLanding(laying.at, static_cast<int>(k));
        lib.DealCard(game.window(), cards[k], at.x, at.y);
    }
    table.RunArrives(to, cards);
}

// ---- the game's entry points ----------------------------------------------

bool Game::PlayFreeCard(Int16 card) { return Mover(*this).PlayFreeCard(card); }

bool Game::MoveRunFrom(Int16 head)
{
    return IsDeckCard(head) && Mover(*this).MoveRun(head, static_cast<Int16>(table_.WhereIs(head).index));
}

bool Game::DropOn(Int16 card, Place place) { return Mover(*this).DropOn(card, place); }

} // namespace quorvel
