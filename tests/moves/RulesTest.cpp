#include "moves/Rules.h"

#include "cardlib/CardTable.h"
#include "support/Cards.h"

#include <gtest/gtest.h>

namespace quorvel::testing {
namespace {

// The hint's search judges moves by the rules on plain card ids and counts;
// the game judges the player's moves by the ranks and colours the card
// library reports. Over every card of the deck, both must say the same, or
// the hint shows moves the table refuses, or misses moves it allows.
class RulesOnValues : public ::testing::Test {
protected:
    CardTable lib;
};

TEST_F(RulesOnValues, BuildingOnACardAgreesWithTheLibrary)
{
    int builds = 0;
    for (int card = 1; card <= 52; ++card) {
        for (int onto = 1; onto <= 52; ++onto) {
            ASSERT_EQ(CardBuildsOn(card, onto), BuildsOn(lib, card, onto))
                << CardName(card) << " onto " << CardName(onto);
            builds += CardBuildsOn(card, onto) ? 1 : 0;
        }
    }
    // Each card but a king has two cards of the other colour one rank up.
    EXPECT_EQ(builds, 48 * 2);
}

TEST_F(RulesOnValues, WhatAnEmptyColumnAndAColumnTakeAgreesWithTheLibrary)
{
    for (int card = 1; card <= 52; ++card) {
        SCOPED_TRACE(CardName(card));
        EXPECT_EQ(IsKingRank(RankOf(card)), IsKing(lib, card));
        for (bool joker : {false, true}) {
            EXPECT_EQ(EmptyColumnTakesRank(RankOf(card), joker), EmptyColumnTakes(lib, card, joker));
            for (int onto = 1; onto <= 52; ++onto)
                ASSERT_EQ(StackGoesOnto(2, CardBuildsOn(card, onto), joker), RunGoesOnto(lib, card, onto, joker))
                    << "a run headed by it onto " << CardName(onto) << (joker ? " with a joker" : "");
        }
    }
}

// A stack of several cards: which travel, and which of those need a joker,
// each row a stack and the table around it.
struct StackCase {
    const char* name;
    bool isRun;
    int length;
    int freeCellsOpen;
    bool intoEmpty;
    int headRank;
    bool builds;
    bool travelsWithoutJoker;
    bool needsJoker;
};

const StackCase kStacks[] = {
    {"a run of two onto a card it builds on, one free cell open", true, 2, 1, false, 5, true, true, false},
    {"a run of two with no free cell open", true, 2, 0, false, 5, true, false, true},
    {"a run as long as the free cells allow", true, 5, 4, false, 9, true, true, false},
    {"a run one card too long; empty columns add nothing", true, 5, 3, false, 9, true, false, true},
    {"a run onto a card it does not build on", true, 3, 4, false, 9, false, true, true},
    {"a stack that is no run", false, 2, 4, false, 9, true, false, true},
    {"a run headed by a king into an empty column", true, 3, 2, true, 13, false, true, false},
    {"a run headed by a queen into an empty column", true, 3, 2, true, 12, false, true, true},
};

TEST(RulesOnValuesStacks, AStackTravelsOrTakesAJoker)
{
    for (const StackCase& c : kStacks) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(StackTravels(c.isRun, c.length, c.freeCellsOpen, false), c.travelsWithoutJoker);
        EXPECT_TRUE(StackTravels(c.isRun, c.length, c.freeCellsOpen, true)) << "a joker moves any stack";
        EXPECT_EQ(StackMoveNeedsJoker(c.isRun, c.length, c.freeCellsOpen, c.intoEmpty, c.headRank, c.builds),
                  c.needsJoker);
    }
    // A single card keeps the ordinary rule even with a joker.
    EXPECT_FALSE(StackGoesOnto(1, false, true));
    EXPECT_TRUE(StackGoesOnto(2, false, true));
}

} // namespace
} // namespace quorvel::testing
