#include "support/FreeCellSolver.h"
#include "support/Positions.h"
#include "support/TableFixture.h"

#include <gtest/gtest.h>

namespace quorvel::testing {
namespace {

class WholeDealByPlace : public TableFixture {};

// A whole deal won through the moves by card and place alone, no pointer:
// each foundation play as a right-click would make it, every other move as a
// drop on a place. The table stays whole after every move, each move is one
// journal record, and the last king starts the celebration.
TEST_F(WholeDealByPlace, PlaysAPublishedDealToTheCelebration)
{
    Lay(PublishedDealOne());
    auto solution = Solve(SolverTableOf(*game), 200000);
    ASSERT_TRUE(solution.has_value()) << "the solver found no way home for deal 1";

    bool celebrated = false;
    windows.pendingEvents.push_back([&] {
        celebrated = celebration.FinaleRunning() == kSet;
        celebration.End();
    });

    int moves = 0;
    for (const SolverMove& m : *solution) {
        SCOPED_TRACE(::testing::Message() << "move " << moves + 1 << ": " << CardName(m.card));
        const auto card = static_cast<Int16>(m.card);
        bool made = false;
        switch (m.to) {
        case SolverMove::Place::Foundation:
            made = game->PlayFreeCard(card);
            EXPECT_EQ(game->table().WhereIs(card), FoundationPlace(lib.GetCardSuit(card)));
            break;
        case SolverMove::Place::Cell: {
            int cell = 1;
            while (game->table().FreeCell(1, cell) != 0)
                ++cell;
            made = game->DropOn(card, FreeCellPlace(cell));
            EXPECT_EQ(game->table().WhereIs(card), FreeCellPlace(cell));
            break;
        }
        case SolverMove::Place::Column:
            made = game->DropOn(card, ColumnPlace(m.toIndex));
            EXPECT_EQ(game->table().WhereIs(card), ColumnPlace(m.toIndex));
            break;
        }
        ++moves;
        ASSERT_TRUE(made) << "a move the rules allow was refused";
        ASSERT_EQ(TableProblems(*game, lib), "");
        ASSERT_EQ(game->journal().UndoCount(), moves) << "not one record per move";
        ASSERT_EQ(JournalProblems(*game), "");
    }

    for (int f = 1; f <= 4; ++f)
        EXPECT_EQ(game->table().Foundation(1, f), 13) << "foundation " << f;
    EXPECT_TRUE(celebrated) << "the last king did not start the celebration";
    EXPECT_TRUE(windows.shown.empty()) << "a box came up";
}

} // namespace
} // namespace quorvel::testing
