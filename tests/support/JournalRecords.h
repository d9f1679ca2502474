#pragma once

#include "support/Cards.h"
#include "table/Game.h"

#include <string>
#include <vector>

namespace quorvel::testing {

// A journal record as a test writes it: the card by name, "" for a stack header.
struct Rec {
    std::string card;
    int arrayid;
    int counter;
};

// Appends the records through PostToUndo, oldest first, as the moves would.
inline void Post(Game& g, const std::vector<Rec>& records)
{
    for (const Rec& r : records)
        g.PostToUndo(static_cast<Int16>(r.card.empty() ? 0 : Card(r.card)), static_cast<Int16>(r.arrayid),
                     static_cast<Int16>(r.counter));
}

} // namespace quorvel::testing
