#pragma once

#include "cardlib/CardTable.h"
#include "cardlib/TableSurface.h"
#include "shell/ShellEvents.h"
#include "support/Cards.h"
#include "support/LayPosition.h"
#include "support/Position.h"
#include "support/ScriptedRandom.h"
#include "support/ScriptedWindowSystem.h"
#include "support/SeededRandom.h"
#include "support/TableProblems.h"
#include "support/TableState.h"
#include "table/Game.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace quorvel::testing {

// A game on a real card library and an offscreen surface, with a scripted
// window system and generator, and the shell's answers to a win or an error
// (the celebration runs on the fixture's own).
// Lay() puts a chosen position on the table through the same library calls a
// deal makes.
class TableFixture : public ::testing::Test {
protected:
    TableFixture()
    {
        surface.Resize(QSize(windows.width, windows.height));
        windows.onCls = [this] { surface.Clear(); };
        windows.tableChanges = [this] { return surface.Changes(); };
        game = std::make_unique<Game>(lib, windows, random, &surface);
        AnswerPlay(*game, celebration);
    }

    // Start-up and the first paint, as the program does them.
    void StartUp()
    {
        game->Load();
        game->Paint();
    }

    // Start-up with the game's own shuffle and deal, its generator fed from
    // a seed: a test names a deal by a number.
    void StartUpDealing(std::uint64_t seed)
    {
        SeededRandom numbers(seed);
        random.numbers.clear();
        for (int k = 0; k < 520; ++k)
            random.numbers.push_back(numbers.Rnd());
        StartUp();
    }

    void Lay(const Position& p) { LayPosition(*game, lib, p); }
    TableState State() { return StateOf(*game, lib, celebration); }

    CardTable lib;
    TableSurface surface;
    ScriptedWindowSystem windows;
    ScriptedRandom random;
    // What answers a win: before the game, whose answers run it.
    Celebration celebration;
    std::unique_ptr<Game> game;
};

} // namespace quorvel::testing
