#include "moves/Rules.h"

#include "cardlib/CardTable.h"
#include "support/Cards.h"

#include <gtest/gtest.h>

#include <string>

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

// Agreement alone passes a rule both sides share and both get wrong, so the
// same rules meet cases written out by hand, through the values and through
// the library alike.
struct BuildCase {
    const char* card;
    const char* onto;
    bool builds;
};

const BuildCase kBuilds[] = {
    {"8C", "9D", true},  // black on red, one rank up
    {"8H", "9S", true},  // red on black
    {"QD", "KC", true},  // a queen on a king
    {"AS", "2H", true},  // an ace on a two
    {"8C", "9S", false}, // black on black
    {"8H", "9D", false}, // hearts and diamonds are both red
    {"8C", "TD", false}, // two ranks up
    {"9D", "8C", false}, // one rank down
    {"8C", "8D", false}, // the same rank
    {"KH", "AS", false}, // nothing lies above a king: the ranks do not wrap round
};

TEST_F(RulesOnValues, BuildingOnACardMeetsTheCasesWrittenByHand)
{
    for (const BuildCase& c : kBuilds) {
        SCOPED_TRACE(std::string(c.card) + " onto " + c.onto);
        EXPECT_EQ(CardBuildsOn(Card(c.card), Card(c.onto)), c.builds);
        EXPECT_EQ(BuildsOn(lib, Card(c.card), Card(c.onto)), c.builds);
    }
}

// A run of several cards headed by head, into an empty column or onto a
// column's top card, with or without a joker held.
struct ColumnCase {
    const char* head;
    bool joker;
    bool emptyColumnTakes;
    const char* onto;
    bool goesOnto;
};

const ColumnCase kColumns[] = {
    {"KS", false, true, "9D", false},  // a king fills an empty column
    {"KH", false, true, "9D", false},  // a king of either colour
    {"QS", false, false, "KH", true},  // a queen does not, but builds on a king
    {"AS", false, false, "2H", true},  // an ace is low: it is no king
    {"8C", false, false, "9S", false}, // black on black
    {"QS", true, true, "9D", true},    // a joker held lets any run in, and onto any card
    {"KS", true, true, "KH", true},    // a king too, though it needs none
};

TEST_F(RulesOnValues, WhatAColumnTakesMeetsTheCasesWrittenByHand)
{
    for (const ColumnCase& c : kColumns) {
        SCOPED_TRACE(std::string("a run headed by ") + c.head + (c.joker ? " with a joker" : ""));
        const int head = Card(c.head);
        if (!c.joker) {
            EXPECT_EQ(IsKingRank(RankOf(head)), c.emptyColumnTakes);
            EXPECT_EQ(IsKing(lib, head), c.emptyColumnTakes);
        }
        EXPECT_EQ(EmptyColumnTakesRank(RankOf(head), c.joker), c.emptyColumnTakes);
        EXPECT_EQ(EmptyColumnTakes(lib, head, c.joker), c.emptyColumnTakes);
        EXPECT_EQ(StackGoesOnto(2, CardBuildsOn(head, Card(c.onto)), c.joker), c.goesOnto) << "onto " << c.onto;
        EXPECT_EQ(RunGoesOnto(lib, head, Card(c.onto), c.joker), c.goesOnto) << "onto " << c.onto;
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
