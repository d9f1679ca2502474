#include "moves/MovesFixture.h"

#include "table/Geometry.h"

#include <cstdint>

namespace quorvel::testing {
namespace {

class RightClicksOnADeal : public MovesFixture {
protected:
    // A dealt game of 52 cards from a fixed, well-mixed shuffle.
    void DealFrom(std::uint32_t seed)
    {
        for (int k = 0; k < 520; ++k) {
            seed = seed * 1664525u + 1013904223u;
            random.numbers.push_back((seed >> 8) / double(1u << 24));
        }
        StartUp();
    }

    // Every card the player could click: each column card on its visible
    // strip or face, and each free-cell card.
    std::vector<std::pair<float, float>> VisibleCards() const
    {
        std::vector<std::pair<float, float>> points;
        for (int c = 1; c <= 8; ++c) {
            int h = game->table().ColumnHeight(c);
            for (int r = 1; r <= h; ++r)
                points.push_back({SlotX(c) + 35.0f, RowY(r) + (r < h ? 5.0f : 48.0f)});
        }
        for (int i = 1; i <= 4; ++i) {
            if (game->table().FreeCell(1, i) != 0)
                points.push_back({SlotX(i) + 35.0f, 48.0f});
        }
        return points;
    }
};

// Right-clicks everywhere on real deals: whatever moves, every card stays in
// one place with its records in step, and each move adds one record, or a
// stack's card records with their header last.
TEST_F(RightClicksOnADeal, EveryClickLeavesTheTableWholeAndJournalled)
{
    int singles = 0;
    int stacks = 0;
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE(::testing::Message() << "deal from seed " << seed);
        DealFrom(seed);
        ASSERT_EQ(TableProblems(*game, lib), "");
        for (int round = 0; round < 4; ++round) {
            for (auto [x, y] : VisibleCards()) {
                int before = game->journal().UndoCount();
                RightClick(x, y);
                ASSERT_EQ(TableProblems(*game, lib), "") << "after a right-click at " << x << ", " << y;
                int added = game->journal().UndoCount() - before;
                if (added == 0)
                    continue;
                if (added == 1) {
                    EXPECT_NE(game->journal().UndoList(game->journal().UndoCount()).card, 0);
                    ++singles;
                    continue;
                }
                const UndoRecord& header = game->journal().UndoList(game->journal().UndoCount());
                EXPECT_EQ(header.card, 0) << "a stack move ends with its header";
                EXPECT_EQ(header.arrayid, added - 1);
                EXPECT_EQ(header.Counter, RowY(game->hand().SourceRow()));
                for (int k = before + 1; k < game->journal().UndoCount(); ++k)
                    EXPECT_NE(game->journal().UndoList(k).card, 0);
                ++stacks;
            }
        }
        EXPECT_TRUE(windows.shown.empty()) << "a box came up";
    }
    EXPECT_GT(singles, 0) << "no card was ever played";
    EXPECT_GT(stacks, 0) << "no run was ever moved";
    std::cout << "[          ] " << singles << " single plays, " << stacks << " stack moves\n";
}

} // namespace
} // namespace quorvel::testing
