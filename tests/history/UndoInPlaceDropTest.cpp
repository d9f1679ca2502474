#include "support/DragSupport.h"
#include "support/Positions.h"

#include <gtest/gtest.h>

namespace quorvel::testing {
namespace {

// A card or a run let go where it lay has not moved. Nothing is recorded for
// it, so the Undo that follows (the second click of a double-click, say) takes
// back the player's last real move, not the click.
class UndoAfterAnInPlaceRelease : public DragFixture {
protected:
    void SetUp() override
    {
        Lay(Complete(Position::Parse("1: KS QH JC TD | 2: JS")));
    }
};

TEST_F(UndoAfterAnInPlaceRelease, TakesBackTheLastRealMove)
{
    struct Case {
        const char* behaviour;
        const char* picked;
        Spot release;
        int jokers;
    };
    const Case cases[] = {
        {"a card let go on the card it lay on", "JC", {"QH", {35, 40}}, kNoJoker},
        {"a run let go on the card under its head, a joker held", "QH", {"KS", {35, 8}}, kJoker1Bit},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.behaviour);
        SetUp();
        const Position dealt = PositionOf(*game);
        DragTo("TD", PointOf({"JS", {35, 50}})); // the real move: TD onto JS in column 2
        ASSERT_EQ(game->journal().UndoCount(), 1);
        TakeJokers(c.jokers);

        DragTo(c.picked, PointOf(c.release));
        EXPECT_EQ(game->journal().UndoCount(), 1) << "the release where the cards lay was recorded as a move";
        EXPECT_EQ(JokersHeld(), c.jokers) << "a joker was spent on nothing";

        game->mnuUndo_Click();
        EXPECT_EQ(game->journal().UndoCount(), 0);
        EXPECT_EQ(Describe(PositionOf(*game)), Describe(dealt)) << "TD should be back on JC";
        EXPECT_EQ(Problems(), "");
    }
}

} // namespace
} // namespace quorvel::testing
