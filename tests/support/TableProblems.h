#pragma once

#include "cardlib/CardTable.h"
#include "table/Game.h"

#include <string>

namespace quorvel::testing {

// Checks that the table is whole: each of the 52 cards in exactly one place,
// the counts agreeing with the slots, and the library's records agreeing with
// the state (positions, user fields, blocked rule, each card drawn over the
// one it covers, no drag left open while nothing is picked up, the jokers).
// Returns "" when whole, or what is wrong.
std::string TableProblems(Game& game, CardTable& lib);

// Checks that every record in use is one of the journal's kinds, with each
// stack header above as many stack card records as it counts. Returns "" when
// the journal is sound, or what is wrong.
std::string JournalProblems(Game& game);

} // namespace quorvel::testing
