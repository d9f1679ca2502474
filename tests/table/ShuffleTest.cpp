#include "support/TableFixture.h"

#include <gtest/gtest.h>

namespace quorvel::testing {
namespace {

class ShuffleTest : public TableFixture {
protected:
    void SetUp() override
    {
        game->table().OrderDeck();
    }
};

// Ten passes, each swapping position j = 1..52 in turn with a drawn position k.
// Drawing k = 1 every time rotates the deck one place per pass, which shows
// both the order of the swaps and the number of passes.
TEST_F(ShuffleTest, TenPassesOfFiftyTwoSwapsInOrder)
{
    random.fallback = 0.0; // k = 1
    game->Shuffle();
    EXPECT_EQ(random.randomized, 1);
    for (int i = 1; i <= 52; ++i)
        EXPECT_EQ(game->table().Deck(i), (i - 1 - 10 + 52) % 52 + 1) << "position " << i;
}

TEST_F(ShuffleTest, DrawsUseTheWholeDeckAndAPositionMayDrawItself)
{
    // A draw just below 1 picks position 52; j swapping with itself changes nothing.
    random.fallback = 0.999999;
    game->Shuffle();
    // Each pass: (1 52)(2 52)...(51 52) then 52 with itself, which also
    // rotates the deck one place.
    for (int i = 1; i <= 52; ++i)
        EXPECT_EQ(game->table().Deck(i), (i - 1 - 10 + 52) % 52 + 1) << "position " << i;
}

TEST_F(ShuffleTest, ConsumesExactly520Draws)
{
    for (int n = 0; n < 521; ++n)
        random.numbers.push_back(0.5);
    game->Shuffle();
    EXPECT_EQ(random.numbers.size(), 1u);
}

TEST_F(ShuffleTest, KeepsEveryCardOnce)
{
    TimeSeededRandom real;
    Game g(lib, windows, real, &surface);
    g.table().OrderDeck();
    g.Shuffle();
    std::vector<int> seen(53, 0);
    for (int i = 1; i <= 52; ++i)
        ++seen.at(g.table().Deck(i));
    for (int card = 1; card <= 52; ++card)
        EXPECT_EQ(seen[card], 1) << "card " << card;
}

} // namespace
} // namespace quorvel::testing
