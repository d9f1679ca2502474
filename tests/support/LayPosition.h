#pragma once

#include "cardlib/CardLibrary.h"
#include "support/Position.h"
#include "table/Game.h"

#include <vector>

namespace quorvel::testing {

// Cards put straight into the card library where a deal would put them, with
// no game behind them: column c from row 1 up, every card but the top one
// blocked and each knowing its row and column; foundation f's cards lowest
// first, all blocked.
void LayColumnCards(CardLibrary& lib, HWnd table, int column, const std::vector<int>& cards);
void LayFoundationCards(CardLibrary& lib, HWnd table, int foundation, const std::vector<int>& cards);

// Lays a position on any game, the real window's included, through the same
// library calls a deal makes: the journal and the marks empty, nothing picked
// up, both jokers back on the table and neither held.
void LayPosition(Game& game, CardLibrary& lib, const Position& p);

} // namespace quorvel::testing
