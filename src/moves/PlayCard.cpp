#include "table/Game.h"

namespace quorvel {

// Puts card, the top card of a column or a free-cell card, on the top card
// of column col, which must hold a card. Where the card comes from is read
// from where it lies.
void Game::PlayCard(Int16 col, Int16 card)
{
    SourceColumn = GetCol(lib.GetCardX(card));
    const bool fromFreeCell = lib.GetCardY(card) == 0;
    LayOnColumnTop(col, card);
    CardLeaves(card, fromFreeCell, SourceColumn);
}

} // namespace quorvel
