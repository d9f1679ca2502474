/*
 * Rules on a move in two steps: MoveOf reads from the table where the card lies and how many cards
 * go with it, then Rule applies the gesture's terms and hands the move to the single-card or the
 * stack rules. A default Ruling is a refusal.
 */
#include "moves/Judge.h"

#include "moves/Rules.h"

namespace quorvel {

Judge::Judge(const Game& g)
    : game(g)
    , lib(g.cardlib())
    , table(g.table())
{
}

Move Judge::MoveOf(Int16 card, Place to) const
{
    Move move{card, table.WhereIs(card), 0, 1, to};
    if (move.from.IsColumn()) {
        move.row = table.RowOf(card);
        // The card at row 5 of a column of 7 heads 3 cards: 7 - 5 + 1.
        move.count = table.ColumnHeight(move.from.index) - move.row + 1;
    }
    return move;
}

bool Judge::JokerOffered(Gesture gesture) const { return TermsOf(gesture).offersJoker && game.hand().JokerHeld(); }

Ruling Judge::Rule(const Move& move, Gesture gesture) const
{
    // Tested before the card itself, so a redo is allowed whatever the move holds, and is charged
    // nothing.
    if (!TermsOf(gesture).asksRules)
        return {true, false, false};
    if (!IsDeckCard(move.card) || move.count < 1)
        return {};
    const bool joker = JokerOffered(gesture);
    return move.count == 1 ? RuleOnCard(move, joker) : RuleOnStack(move, joker);
}

Ruling Judge::RuleOnCard(const Move& move, bool joker) const
{
    const Place& to = move.to;
    switch (to.kind) {
    case Place::Kind::Nowhere:
        break;
    case Place::Kind::FreeCell:
        // A card already in a free cell has nothing to gain in another.
        return {!move.from.IsFreeCell() && table.FreeCell(1, to.index) == 0};
    case Place::Kind::Foundation: {
        const int suit = lib.GetCardSuit(move.card);
        return {to.index == suit && IsNextOnFoundation(lib.GetCardValue(move.card), table.Foundation(1, suit))};
    }
    case Place::Kind::Column:
        if (const Int16 top = table.TopCard(to.index); top != 0) {
            // A held joker changes nothing on a column's top card; it is kept
            // for a move that needs it.
            return {!IsOwnColumn(move.from, to) && BuildsOn(lib, move.card, top)};
        }
        // The joker flag is set even when the column refuses the card, so the cost counts only
        // together with allowed.
        return {EmptyColumnTakes(lib, move.card, joker), joker};
    }
    return {};
}

// A free-cell or foundation card takes no stack, joker or not.
Ruling Judge::RuleOnStack(const Move& move, bool joker) const
{
    const Place& to = move.to;
    // The own column is refused before the joker is considered, so no joker is spent on a stack
    // that stays put.
    if (!to.IsColumn() || IsOwnColumn(move.from, to) || !Travels(move, joker))
        return {};
    const Int16 top = table.TopCard(to.index);
    const bool allowed = top == 0 ? EmptyColumnTakes(lib, move.card, joker) : RunGoesOnto(lib, move.card, top, joker);
    return {allowed, allowed && joker, allowed && joker};
}

bool Judge::Travels(const Move& move, bool joker) const
{
    if (joker)
        return true;
    // The column test must come first, because the run test uses the place's index as a column
    // number.
    return move.from.IsColumn() && RunFitsThroughCells(move.count, table.FreeCellsOpen())
        && IsRunFrom(table, lib, move.from.index, move.row);
}

// The destination plays no part here, so a pick-up can ask with an empty place. With a joker
// offered even the source goes unchecked: the caller makes sure it is a column.
bool Judge::MayLift(const Move& move, Gesture gesture) const { return Travels(move, JokerOffered(gesture)); }

} // namespace quorvel
