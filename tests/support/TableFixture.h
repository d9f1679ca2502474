#pragma once

#include "cardlib/CardTable.h"
#include "cardlib/TableSurface.h"
#include "support/Cards.h"
#include "support/Position.h"
#include "support/ScriptedRandom.h"
#include "support/ScriptedWindowSystem.h"
#include "support/TableState.h"
#include "table/Game.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace quorvel::testing {

// A game on a real card library and an offscreen surface, with a scripted
// window system and generator. Lay() puts a chosen position on the table
// through the same library calls a deal makes.
class TableFixture : public ::testing::Test {
protected:
    TableFixture()
    {
        surface.Resize(QSize(windows.width, windows.height));
        windows.onCls = [this] { surface.Clear(); };
        windows.tableChanges = [this] { return surface.Changes(); };
        game = std::make_unique<Game>(lib, windows, random, &surface);
    }

    // Start-up and the first paint, as the program does them.
    void StartUp()
    {
        game->Load();
        game->Paint();
    }

    void Lay(const Position& p);
    TableState State() { return StateOf(*game, lib); }

    // The card library may be wrapped (a failing double, say) before use.
    CardTable lib;
    TableSurface surface;
    ScriptedWindowSystem windows;
    ScriptedRandom random;
    std::unique_ptr<Game> game;
};

// Lays a position on any game, the real window's included, through the same
// library calls a deal makes.
void LayPosition(Game& game, CardLibrary& lib, const Position& p);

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
