/*
 * Turns cards, places and jokers into rectangles of the table, taking positions from the card
 * library and, for slots without a card to measure, from the table's landing points. An empty area
 * means there is nothing to mark.
 */
#include "shell/TableAreas.h"

#include "common/CardIdentity.h"
#include "table/Game.h"
#include "table/Geometry.h"

namespace quorvel {

TableArea CardArea(const Game& game, int card)
{
    if (game.table().WhereIs(static_cast<Int16>(card)) == Place{})
        return {};
    const CardLibrary& lib = game.cardlib();
    return {lib.GetCardX(card), lib.GetCardY(card), kCardWidth, kCardHeight};
}

TableArea RunArea(const Game& game, int head)
{
    const Place place = game.table().WhereIs(static_cast<Int16>(head));
    TableArea area = CardArea(game, head);
    if (!place.IsColumn() || area.IsEmpty())
        return area;
    const int top = game.table().TopCard(place.index);
    // From the head's upper edge to the top card's lower edge: with the head at y 100 and the top
    // card at 160, that is 60 plus one card height.
    area.height = game.cardlib().GetCardY(top) + kCardHeight - area.y;
    return area;
}

TableArea PlaceArea(const Game& game, Place place)
{
    switch (place.kind) {
    case Place::Kind::Nowhere:
        return {};
    case Place::Kind::FreeCell:
    case Place::Kind::Foundation:
        break;
    case Place::Kind::Column: {
        // A column's mark is its top card; only an empty one shows where a
        // card would land.
        if (const int top = game.table().TopCard(place.index); top != 0)
            return CardArea(game, top);
        break;
    }
    }
    const TablePoint at = game.table().LandingOn(place);
    return {at.x, at.y, kCardWidth, kCardHeight};
}

TableArea JokerArea(const Game& game, int joker)
{
    const CardLibrary& lib = game.cardlib();
    // IsJoker comes first, so the hand is asked only about jokers.
    if (!IsJoker(joker) || game.hand().StateOf(joker) != JokerState::OnTable)
        return {};
    return {lib.GetCardX(joker), lib.GetCardY(joker), kCardWidth, kCardHeight};
}

} // namespace quorvel
