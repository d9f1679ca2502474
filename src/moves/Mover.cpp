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
    for (auto card = cards.rbegin(); card != cards.rend(); ++card)
        lib.RemoveCard(game.window(), *card);
    table.TopCardsLeave(column, n);

    // A king goes into an empty column, at its first row; any other head
    // onto the destination's top card.
    const TablePoint at = table.LandingOnto(table.CoverColumnTop(dest), dest);
    for (int k = 0; k < n; ++k) {
        const TablePoint card = Table::RunLanding(at, k);
        lib.DealCard(game.window(), cards.at(k), card.x, card.y);
    }
    table.RunArrives(dest, cards);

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
    // Grabbed at its own top-left corner, the head is carried with no offset.
    const int x = lib.GetCardX(card);
    const int y = lib.GetCardY(card);
    return DropRunOn(card, place, x, y, y);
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

bool Mover::DropRunOn(Int16 head, Place to, int grabX, int grabY, int headY)
{
    const Judge judge(game);
    const Ruling ruling = judge.Rule(judge.MoveOf(head, to), Gesture::Drop);
    if (!ruling.allowed)
        return false;
    MakeRunMove(head, to, grabX, grabY, headY, table.RowOf(head));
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
    game.journal().JournalMustHold(1);
    const auto index = static_cast<Int16>(to.index);
    switch (to.kind) {
    case Place::Kind::Nowhere:
        throw RuntimeError(kSubscriptOutOfRange);
    case Place::Kind::FreeCell:
        table.FreeCellTakes(index, card);
        table.MoveCardTo(card, table.LandingOn(to));
        break;
    case Place::Kind::Foundation:
        table.FoundationTakes(index, lib.GetCardValue(card), card);
        table.MoveCardTo(card, table.LandingOn(to));
        break;
    case Place::Kind::Column: {
        const Int16 covered = table.CoverColumnTop(index);
        table.ColumnTakes(index, card);
        table.MoveCardTo(card, table.LandingOnto(covered, index));
        break;
    }
    }
    CardLeaves(card, from);
}

// One journal record says where the card came from, so that Undo can put it
// back there. Like every move's records, it is posted after the move's
// bookkeeping is done.
void Mover::CardLeaves(Int16 card, Place from)
{
    const auto index = static_cast<Int16>(from.index);
    if (from.IsFreeCell()) {
        table.FreeCellEmpties(index);
        game.journal().PostToUndo(FreeCellRecord(card, index));
    } else if (from.IsColumn()) {
        table.TopCardsLeave(index);
        game.journal().PostToUndo(ColumnRecord(card, index, table.ColumnHeight(index)));
    } else {
        // Only Undo takes a card off a foundation, and nothing takes a joker.
        throw RuntimeError(kSubscriptOutOfRange);
    }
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

void Mover::MakeRunMove(Int16 head, Place to, int grabX, int grabY, int headY, int headCounter)
{
    if (!to.IsColumn())
        throw RuntimeError(kSubscriptOutOfRange);
    const auto column = static_cast<Int16>(to.index);

    const auto from = static_cast<Int16>(table.WhereIs(head).index);
    const auto row = static_cast<Int16>(table.RowOf(head));
    const std::vector<std::int32_t> cards = table.RunCards(from, row);
    const auto count = static_cast<int>(cards.size());
    game.journal().JournalMustHold(count + 1);

    const TablePoint at = table.LandingOnto(table.CoverColumnTop(column), column);
    // The grip is taken from the pointer as the library saw it, so the head
    // lands on the exact pixel even when the pointer lies between pixels.
    const int gripX = grabX - lib.GetCardX(head);
    const int gripY = grabY - lib.GetCardY(head);
    lib.InitDrag(game.window(), grabX, grabY);
    lib.BlockDrag(game.window(), cards.data(), count, at.x + gripX, at.y + gripY);
    lib.EndBlockDrag(game.window(), cards.data(), count, at.x + gripX, at.y + gripY);

    table.TopCardsLeave(from, count);
    table.RunArrives(column, cards);
    PostRunRecords(cards, from, row, headCounter, headY);
}

// ---- the game's entry points ----------------------------------------------

bool Game::PlayFreeCard(Int16 card) { return Mover(*this).PlayFreeCard(card); }

bool Game::MoveRunFrom(Int16 head)
{
    return IsDeckCard(head) && Mover(*this).MoveRun(head, static_cast<Int16>(table_.WhereIs(head).index));
}

bool Game::DropOn(Int16 card, Place place) { return Mover(*this).DropOn(card, place); }

} // namespace quorvel
