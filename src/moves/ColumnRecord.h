#pragma once

#include "table/CheckedArray.h"
#include "table/Geometry.h"

namespace quorvel {

// The Counter of the journal record for one card leaving a column that then
// holds cardsLeft cards. A card that empties its column is recorded with the
// y of row 1, never with 0: Counter 0 means the card came from a free cell.
inline Int16 ColumnRecordCounter(int cardsLeft)
{
    return static_cast<Int16>(cardsLeft == 0 ? kFirstRowY : cardsLeft);
}

} // namespace quorvel
