#include "table/Game.h"

#include "moves/Rules.h"

namespace quorvel {

// The first column, from the left, that takes Source as a single card: an
// empty one for a king, else one whose top card it builds on. A card's own
// column never takes it, since its top card is the card itself.
Int16 Game::FindPlay(Int16 Source)
{
    if (IsKing(lib, Source))
        return static_cast<Int16>(FirstEmptyColumn(*this));
    for (Int16 i = 1; i <= 8; ++i) {
        // An empty column's top entry is a free-cell or foundation card, or
        // nothing at all: never look at it.
        if (ColumnHeight(i) != 0 && BuildsOn(lib, Source, Tableau(ColumnHeight(i), i)))
            return i;
    }
    return 0;
}

} // namespace quorvel
