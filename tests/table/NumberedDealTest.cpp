#include "support/Cards.h"
#include "support/Position.h"
#include "support/Positions.h"
#include "table/NumberedDeal.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace quorvel::testing {
namespace {

// The deck laid as Deal lays it: seven cards to each of the first four
// columns, six to the rest.
Position Laid(const std::array<int, kDeckSize>& deck)
{
    Position p;
    int at = 0;
    for (int c = 1; c <= 8; ++c)
        for (int r = 1; r <= (c <= 4 ? 7 : 6); ++r)
            p.columns[c - 1].push_back(CardName(deck[at++]));
    return p;
}

struct PublishedDeal {
    long number;
    const char* layout;
};

// Layouts as free-cell players publish them, column by column from row 1 up.
// 617 is one of the few this game's rules lose; 11982 the one the classic
// rules lose; 1,000,000 the last deal that has a number.
const PublishedDeal kPublished[] = {
    {617, "1: 7D TD TH KD 4C 4S JD | 2: AD 7S QC 5H QS TS KS | 3: 5C QD 3H 9S 9C 2H KC"
          " | 4: 3S AC 9D 3C 9H 5D 4H | 5: 5S 6D 6S 8S 7C JC | 6: 8C 8H 8D 7H 6H 6C"
          " | 7: 2D AS 3D 4D 2C JH | 8: AH KH TC JS 2S QH"},
    {11982, "1: AH 3D KD JC 6C JD KC | 2: AS 3H 6H 5D 2C 7D 8D | 3: 4H QS 5S 5C TH 8H 2S"
            " | 4: AC QC 4D 8C QH 9C 3S | 5: 2D 8S 9H 9D 6D 2H | 6: 6S 7H JH TD TC QD"
            " | 7: TS AD 9S KH 4S 4C | 8: JS KS 3C 7C 7S 5H"},
    {1000000, "1: 2D 9C KD JD 3H TC TS | 2: 6H 3D 5H 7S 4S AS AH | 3: 6S 7D 5D QD 3S 6D 9S"
              " | 4: TH 7C QH 8D KC 8H 4H | 5: JC QC JH 2H KH 2C | 6: 3C AC 6C AD 9D QS"
              " | 7: 4D 2S 9H 5C 7H 5S | 8: TD 4C KS 8C 8S JS"},
};

TEST(NumberedDeal, LaysThePublishedLayouts)
{
    EXPECT_EQ(Describe(Laid(NumberedDealDeck(1))), Describe(PublishedDealOne())) << "deal 1";
    for (const PublishedDeal& deal : kPublished)
        EXPECT_EQ(Describe(Laid(NumberedDealDeck(deal.number))), Describe(Position::Parse(deal.layout)))
            << "deal " << deal.number;
}

TEST(NumberedDeal, RefusesNumbersThatNameNoDeal)
{
    for (long number : {0L, -1L, 1000001L, 4294967297L})
        EXPECT_THROW(NumberedDealDeck(number), std::out_of_range) << number;
}

} // namespace
} // namespace quorvel::testing
