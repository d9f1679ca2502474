#include "moves/DragSupport.h"
#include "support/Positions.h"

#include <gtest/gtest.h>

namespace quorvel::testing {
namespace {

// A card or a run let go over the card it lay on is a move in its own
// column: recorded, and taken back by Undo to exactly where it lay.
class UndoInPlaceDrop : public DragFixture {
protected:
    void SetUp() override
    {
        Position p;
        p.columns[0] = {"KS", "QH", "JC", "TD"};
        Lay(Complete(p));
        before = Snapshot(*game);
    }

    Position before;
};

TEST_F(UndoInPlaceDrop, ASingleCardGoesBackToItsOwnRow)
{
    // TD lifted; JC, which it covered, is now the uncovered card under the pointer.
    DragTo("TD", PointOf({"JC", {35, 40}}));
    ASSERT_EQ(game->UndoCount, 1);
    EXPECT_EQ(game->UndoList(1).card, Card("TD"));
    EXPECT_EQ(game->UndoList(1).Counter, 3) << "the record must count the cards under TD";
    EXPECT_EQ(Problems(), "");

    game->Undo();
    EXPECT_EQ(Describe(Snapshot(*game)), Describe(before));
    EXPECT_EQ(Problems(), "");
}

TEST_F(UndoInPlaceDrop, ARunGoesBackToItsOwnRows)
{
    // QH JC TD lifted from KS and let go over KS.
    DragTo("QH", PointOf({"KS", {35, 8}}));
    ASSERT_EQ(game->UndoCount, 4) << "three card records and a header";
    EXPECT_EQ(Problems(), "");

    game->Undo();
    EXPECT_EQ(game->UndoCount, 0);
    EXPECT_EQ(Describe(Snapshot(*game)), Describe(before));
    EXPECT_EQ(Problems(), "") << "the run's rows were counted twice";
}

} // namespace
} // namespace quorvel::testing
