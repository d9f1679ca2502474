#include "moves/Mover.h"

#include "moves/Rules.h"
#include "table/Geometry.h"

namespace quorvel {

Mover::Mover(Game& g)
    : game(g)
    , lib(g.cardlib())
{
}

bool IsWon(const Game& game)
{
    for (int f = 1; f <= 4; ++f) {
        if (!IsFoundationComplete(game.Foundation(1, f)))
            return false;
    }
    return true;
}

bool Mover::PlayFreeCard(Int16 card)
{
    // A joker has no rank or suit to play by; it is only ever taken up.
    if (!IsDeckCard(card))
        return false;
    // Only a free card plays: a free-cell card or a column's top card.
    const Place from = game.WhereIs(card);
    if (from.IsFoundation())
        return false;
    if (from.IsColumn() && game.Tableau(game.ColumnHeight(from.index), from.index) != card)
        return false;

    const int suit = lib.GetCardSuit(card);
    if (IsNextOnFoundation(lib.GetCardValue(card), game.Foundation(1, suit))) {
        MoveCard(card, from, FoundationPlace(suit));
        return true;
    }
    if (IsKing(lib, card)) {
        if (const int t = FirstEmptyColumn(game); t != 0) {
            MoveCard(card, from, ColumnPlace(t));
            return true;
        }
    }
    if (const Int16 col = FindPlay(card); col != 0) {
        MoveCard(card, from, ColumnPlace(col));
        return true;
    }
    // A free-cell card that fits nowhere stays where it is. The card keeps
    // its row and column fields: in the free cell it still names the column
    // it came from.
    if (from.IsColumn() && game.FreeCellsOpen != 0) {
        MoveCard(card, from, FreeCellPlace(FirstEmptyFreeCell(game)));
        return true;
    }
    return false;
}

// A card's own column never takes it, since its top card is the card itself.
Int16 Mover::FindPlay(Int16 card) const
{
    if (IsKing(lib, card))
        return static_cast<Int16>(FirstEmptyColumn(game));
    for (Int16 i = 1; i <= 8; ++i) {
        // An empty column's top entry is a free-cell or foundation card, or
        // nothing at all: never look at it.
        if (game.ColumnHeight(i) != 0 && BuildsOn(lib, card, game.Tableau(game.ColumnHeight(i), i)))
            return i;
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
    if (dest == 0 || game.WhereIs(head).InTopRow() || !RunsCanTravel(game.FreeCellsOpen))
        return false;
    const bool kingHead = IsKing(lib, head);

    if (column != lib.GetUser4(head))
        game.windows().MsgBox("error2", MsgButtons::Ok);
    TakeFrom(head, column);

    // The column looked in may be too short to hold the head's row at all;
    // then there is no run to move.
    const HandState& hand = game.hand();
    const int n = hand.BlockCount();
    const Int16 row = hand.SourceRow();
    if (n < 1 || n > RunLimit(game.FreeCellsOpen) || !IsRunFrom(game, lib, column, row))
        return false;
    game.journal().JournalMustHold(n + 1);

    const std::vector<std::int32_t>& cards = hand.BlockCards();
    for (auto card = cards.rbegin(); card != cards.rend(); ++card)
        lib.RemoveCard(game.window(), *card);
    game.TopCardsLeave(column, n);

    // A king goes into an empty column, at its first row; any other head
    // onto the destination's top card.
    const TablePoint at = game.LandingOnto(game.CoverColumnTop(dest), dest);
    for (int k = 0; k < n; ++k)
        lib.DealCard(game.window(), cards.at(k), at.x, at.y + kRowStep * k);
    game.RunArrives(dest, cards);

    // A run from row 1 leaves its column empty; its head is recorded as a
    // card that did, and so is a king's, which goes into an empty column.
    const int headCounter = kingHead || row == 1 ? kLeftColumnEmpty : row;
    game.PostRunRecords(cards, column, row, headCounter, y0);
    return true;
}

void Mover::TakeFrom(Int16 head, Int16 column)
{
    const auto row = static_cast<Int16>(lib.GetUser3(head));
    game.hand().TakeRun(column, row, RunCards(game, column, row));
}

bool Mover::DropOn(Int16 card, Place place)
{
    if (!IsDeckCard(card))
        return false;
    const Place from = game.WhereIs(card);
    if (from.IsFoundation())
        return false;
    if (lib.GetCardBlocked(card) == kClear)
        return DropCardOn(card, from, place);
    if (!from.IsColumn() || !IsMovableRun(game, lib, from.index, lib.GetUser3(card)))
        return false;
    // Grabbed at its own top-left corner, the head is carried with no offset.
    const int x = lib.GetCardX(card);
    const int y = lib.GetCardY(card);
    return DropRunOn(card, place, x, y, y);
}

bool Mover::CardMayGo(Int16 card, Place from, Place to) const
{
    const auto index = static_cast<Int16>(to.index);
    switch (to.kind) {
    case Place::Kind::Nowhere:
        return false;
    case Place::Kind::FreeCell:
        // A card already in a free cell has nothing to gain in another.
        return !from.IsFreeCell() && game.FreeCell(1, index) == 0;
    case Place::Kind::Foundation: {
        const int suit = lib.GetCardSuit(card);
        return index == suit && IsNextOnFoundation(lib.GetCardValue(card), game.Foundation(1, suit));
    }
    case Place::Kind::Column:
        if (game.ColumnHeight(index) == 0)
            return EmptyColumnTakes(lib, card, game.hand().JokerHeld());
        // A held joker changes nothing on a column's top card; it is kept for
        // a move that needs it.
        return !IsOwnColumn(from, to) && BuildsOn(lib, card, game.Tableau(game.ColumnHeight(index), index));
    }
    return false;
}

bool Mover::DropCardOn(Int16 card, Place from, Place to)
{
    if (!CardMayGo(card, from, to))
        return false;
    if (to.IsColumn() && game.ColumnHeight(static_cast<Int16>(to.index)) == 0) {
        // A card other than a king spends the joker held, but the move stays
        // in the journal and can be taken back; the joker stays spent.
        // Nothing is spent on a move the journal could not take.
        game.journal().JournalMustHold(1);
        game.hand().SpendJoker();
    }
    MoveCard(card, from, to);
    return true;
}

bool Mover::RunMayGo(Int16 head, Place to) const
{
    // A free-cell or foundation card takes no stack, joker or not.
    if (!to.IsColumn())
        return false;
    const auto from = static_cast<Int16>(lib.GetUser4(head));
    const auto column = static_cast<Int16>(to.index);
    if (IsOwnColumn(ColumnPlace(from), to))
        return false;
    const bool joker = game.hand().JokerHeld();
    return game.ColumnHeight(column) == 0
               ? EmptyColumnTakes(lib, head, joker)
               : RunGoesOnto(lib, head, game.Tableau(game.ColumnHeight(column), column), joker);
}

bool Mover::DropRunOn(Int16 head, Place to, int grabX, int grabY, int headY)
{
    if (!RunMayGo(head, to))
        return false;
    MakeRunMove(head, to, grabX, grabY, headY, lib.GetUser3(head));

    // A run moved while a joker is held spends the joker, needed or not, and
    // empties the journal: neither the run nor any move before it can be
    // taken back. A single card's joker move stays in the journal
    // (DropCardOn).
    if (game.hand().SpendJoker())
        game.journal().ForgetJournal();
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
        game.FreeCellTakes(index, card);
        game.MoveCardTo(card, game.LandingOn(to));
        break;
    case Place::Kind::Foundation:
        game.FoundationTakes(index, lib.GetCardValue(card), card);
        game.MoveCardTo(card, game.LandingOn(to));
        break;
    case Place::Kind::Column: {
        const Int16 covered = game.CoverColumnTop(index);
        game.ColumnTakes(index, card);
        game.MoveCardTo(card, game.LandingOnto(covered, index));
        break;
    }
    }
    game.CardLeaves(card, from);
}

void Mover::MakeRunMove(Int16 head, Place to, int grabX, int grabY, int headY, int headCounter)
{
    if (!to.IsColumn())
        throw RuntimeError(kSubscriptOutOfRange);
    const auto column = static_cast<Int16>(to.index);

    const auto from = static_cast<Int16>(lib.GetUser4(head));
    const auto row = static_cast<Int16>(lib.GetUser3(head));
    const std::vector<std::int32_t> cards = RunCards(game, from, row);
    const auto count = static_cast<int>(cards.size());
    game.journal().JournalMustHold(count + 1);

    const TablePoint at = game.LandingOnto(game.CoverColumnTop(column), column);
    // The grip is taken from the pointer as the library saw it, so the head
    // lands on the exact pixel even when the pointer lies between pixels.
    const int gripX = grabX - lib.GetCardX(head);
    const int gripY = grabY - lib.GetCardY(head);
    lib.InitDrag(game.window(), grabX, grabY);
    lib.BlockDrag(game.window(), cards.data(), count, at.x + gripX, at.y + gripY);
    lib.EndBlockDrag(game.window(), cards.data(), count, at.x + gripX, at.y + gripY);

    game.TopCardsLeave(from, count);
    game.RunArrives(column, cards);
    game.PostRunRecords(cards, from, row, headCounter, headY);
}

// ---- the game's entry points ----------------------------------------------

bool Game::PlayFreeCard(Int16 card) { return Mover(*this).PlayFreeCard(card); }

bool Game::MoveRunFrom(Int16 head)
{
    return IsDeckCard(head) && Mover(*this).MoveRun(head, static_cast<Int16>(cardlib().GetUser4(head)));
}

bool Game::DropOn(Int16 card, Place place) { return Mover(*this).DropOn(card, place); }

} // namespace quorvel
