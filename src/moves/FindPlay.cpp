#include "table/Game.h"

namespace quorvel {

// The first column, from the left, that takes Source as a single card: an
// empty one for a king, else one whose top card is a rank higher and of the
// other colour. An empty column takes nothing but a king, and a card's own
// column never takes it, since its top card is the card itself.
Int16 Game::FindPlay(Int16 Source)
{
    int value = lib.GetCardValue(Source);
    int colour = lib.GetCardColor(Source);
    for (Int16 i = 1; i <= 8; ++i) {
        // An empty column's top entry is a free-cell or foundation card, or
        // nothing at all: never look at it.
        if (ColumnHeight(i) == 0) {
            if (value == 13)
                return i;
            continue;
        }
        Int16 top = Tableau(ColumnHeight(i), i);
        if (lib.GetCardValue(top) - value == 1 && lib.GetCardColor(top) != colour)
            return i;
    }
    return 0;
}

} // namespace quorvel
