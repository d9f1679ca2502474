#pragma once

#include "cardlib/CardTable.h"
#include "shell/Finale.h"
#include "table/Game.h"

#include <map>
#include <string>

namespace quorvel::testing {

// Every piece of table state a move may change, by name: the game's arrays,
// counts, flags and marks, whether a celebration runs, the live journal, the moves Redo would make again,
// and each card's record in the library. A test compares two of them through
// Differences, so a failure names only what changed ("Tableau(3,2): 27 -> 0"),
// not two pages of table.
using TableState = std::map<std::string, int>;
TableState StateOf(Game& game, CardTable& lib, const Celebration& celebration);
// The entries that differ, "name: before -> after", or "" when none do.
std::string Differences(const TableState& before, const TableState& after);

} // namespace quorvel::testing
