#include "table/Game.h"

namespace quorvel {

// Puts card, the top card of a column or a free-cell card, on the top card
// of column col, which must hold a card. Where the card comes from is read
// from where it lies.
void Game::PlayCard(Int16 col, Int16 card)
{
    const Place from = WhereIs(card);
    SourceColumn = static_cast<Int16>(from.index);
    MoveCard(card, from, ColumnPlace(col));
}

} // namespace quorvel
