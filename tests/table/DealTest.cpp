/*
 * Checks what the table holds and shows after start-up, a paint, a deal, a redeal and an exit.
 * Loading lays the cards out in deck order without a shuffle; the first paint shuffles and deals,
 * and later paints redraw what is there. The tests drive the fixture's game, then compare places
 * that must agree: the table's own state, the values the card library keeps for a card, and the
 * marks or pixels on the surface. The random source counts its seedings, which is how a shuffle is
 * noticed.
 */
#include "support/StateAccess.h"
#include "support/Positions.h"
#include "support/TableFixture.h"
#include "table/Geometry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

namespace quorvel::testing {
namespace {

class DealTest : public TableFixture {
protected:
    // Column c's cards, row 1 first.
    std::vector<int> Column(int c)
    {
        std::vector<int> cards;
        // The column's height bounds the rows, so an empty column gives an empty list.
        for (int r = 1; r <= game->table().ColumnHeight(c); ++r)
            cards.push_back(game->table().Tableau(r, c));
        return cards;
    }
};

TEST_F(DealTest, StartUpDealsTheDeckInOrderOntoTheFixedPitch)
{
    windows.width = 1920; // a wide screen must not move the columns
    game->Load();

    EXPECT_TRUE(windows.sizedToScreen);
    EXPECT_EQ(game->table().ColumnGap(), 25);
    EXPECT_EQ(game->table().TableDealt(), 0);
    int position = 1;
    for (int c = 1; c <= 8; ++c) {
        // Four columns of seven and four of six use up the deck: 28 + 24 = 52.
        const int n = c <= 4 ? 7 : 6;
        // A wrong height ends the test here, before the loop reads rows the column does not hold.
        ASSERT_EQ(game->table().ColumnHeight(c), n) << "column " << c;
        for (int r = 1; r <= n; ++r) {
            const int card = game->table().Tableau(r, c);
            SCOPED_TRACE("column " + std::to_string(c) + " row " + std::to_string(r));
            // The position runs on from column to column: column 1 takes deck positions 1 to 7,
            // and column 5 starts at 29.
            EXPECT_EQ(card, game->table().Deck(position++));
            EXPECT_EQ(lib.GetCardX(card), SlotX(c));
            EXPECT_EQ(lib.GetCardY(card), RowY(r));
            // Where the deal put the card is where every later move looks for it.
            EXPECT_EQ(Game::GetCol(lib.GetCardX(card)), c);
            // The card carries its own row and column, which must agree with the place the table
            // has it in.
            EXPECT_EQ(lib.GetUser3(card), r);
            EXPECT_EQ(lib.GetUser4(card), c);
            // Blocked is -1 for a card with another on top of it and 0 for the last one, the only
            // card of the column free to move.
            EXPECT_EQ(lib.GetCardBlocked(card), r < n ? -1 : 0);
        }
    }
    // The jokers stand at the x of slots 7 and 8: 25 + 6 * 96 = 601 and 25 + 7 * 96 = 697.
    EXPECT_EQ(lib.GetCardX(kJoker1), 601);
    EXPECT_EQ(lib.GetCardX(kJoker2), 697);
    EXPECT_EQ(lib.GetCardY(kJoker1), 400);
    EXPECT_EQ(lib.GetCardY(kJoker2), 400);
    EXPECT_EQ(TableProblems(*game, lib), "");
}

TEST_F(DealTest, BlockedCardsPerColumnAfterADeal)
{
    StartUp();
    for (int c = 1; c <= 8; ++c) {
        int blocked = 0;
        for (int card : Column(c))
            blocked += lib.GetCardBlocked(card) == -1;
        EXPECT_EQ(blocked, c <= 4 ? 6 : 5) << "column " << c;
    }
}

TEST_F(DealTest, EmptySlotsShowTheirMarksAfterADeal)
{
    StartUp();
    EXPECT_EQ(game->table().FreeCellsOpen(), 4);
    std::vector<std::pair<int, int>> marks; // (symbol, x) along the top row
    for (const TableSurface::Mark& m : surface.Marks()) {
        EXPECT_EQ(m.at.y(), 0);
        marks.emplace_back(m.symbol, m.at.x());
    }
    // Sorted by x, so the order in which the marks were drawn does not matter.
    std::sort(marks.begin(), marks.end(), [](auto a, auto b) { return a.second < b.second; });
    // Each foundation's mark shows the suit it takes.
    const std::vector<std::pair<int, int>> expected = {{3, 25},   {3, 121},  {3, 217},  {3, 313},
                                                       {11, 409}, {12, 505}, {13, 601}, {14, 697}};
    EXPECT_EQ(marks, expected);
}

TEST_F(DealTest, TheFirstPaintShufflesAndDealsLaterPaintsOnlyRedraw)
{
    // A constant draw makes the shuffle come out the same on every run.
    random.fallback = 0.37;
    game->Load();
    EXPECT_EQ(random.randomized, 0);

    game->Paint();
    EXPECT_EQ(random.randomized, 1);
    EXPECT_EQ(game->table().TableDealt(), -1);
    // One card away from its place in the ordered deck, where position i holds card i, is enough.
    bool shuffled = false;
    for (int i = 1; i <= 52; ++i)
        shuffled |= game->table().Deck(i) != i;
    EXPECT_TRUE(shuffled) << "the first game on screen is the deck in order";
    EXPECT_EQ(game->journal().UndoCount(), 0);
    EXPECT_EQ(lib.GetCardY(kJoker1), 400);

    const std::vector<int> before = Column(1);
    game->Paint();
    EXPECT_EQ(random.randomized, 1) << "a repaint shuffled again";
    EXPECT_EQ(Column(1), before);
    // A repaint puts the jokers at 425 where a deal puts them at 400, so the height tells which of
    // the two drew them last.
    EXPECT_EQ(lib.GetCardY(kJoker1), 425);
    EXPECT_EQ(lib.GetCardY(kJoker2), 425);
    EXPECT_EQ(lib.GetCardX(kJoker1), 601);
    EXPECT_EQ(TableProblems(*game, lib), "");
}

TEST_F(DealTest, RepaintDrawsOccupiedSlotsAndMarksTheEmptyOnes)
{
    // Free cell 2 and the third foundation are filled, which are slots 2 and 7 of the top row.
    // That leaves marks due in slots 1, 3, 4 and in 5, 6, 8.
    Lay(Position::Parse("fc: -- 7D | f: 2S | 1: KS QH"));
    // The laid table shows each slot as it should look: a card where the slot
    // holds one, the slot's mark where it is empty. Only the inside of a slot
    // is compared: on a foundation, the card under the top one shows through
    // the top card's rounded corners.
    const QImage laid = surface.Image().copy();
    // The picture to compare with is taken before this paint, which draws on the same surface.
    game->Paint();

    for (int slot = 1; slot <= 8; ++slot) {
        const QRect area = QRect(SlotX(slot), 0, kCardWidth, kTopRowHeight).adjusted(6, 6, -6, -6);
        EXPECT_TRUE(surface.Image().copy(area) == laid.copy(area))
            << (slot <= 4 ? "free cell " : "foundation ") << (slot <= 4 ? slot : slot - 4)
            << " does not show what it holds after a repaint";
    }

    std::vector<int> freeMarks, foundationMarks;
    for (const TableSurface::Mark& m : surface.Marks())
        (m.symbol == kFreeCellSymbol ? freeMarks : foundationMarks).push_back(Game::GetCol(m.at.x()));
    std::sort(freeMarks.begin(), freeMarks.end());
    std::sort(foundationMarks.begin(), foundationMarks.end());
    EXPECT_EQ(freeMarks, (std::vector<int>{1, 3, 4}));
    EXPECT_EQ(foundationMarks, (std::vector<int>{5, 6, 8}));
}

TEST_F(DealTest, ASpentJokerStaysOffTheTableUntilTheNextDeal)
{
    StartUp();
    // A spent joker is both off the surface and disabled (-1); the paint has to respect that,
    // while the redeal clears it.
    lib.RemoveCard(&surface, kJoker1);
    lib.SetCardDisabled(kJoker1, -1);
    game->Paint();
    EXPECT_FALSE(lib.IsShown(kJoker1));
    EXPECT_TRUE(lib.IsShown(kJoker2));

    game->mnuRedeal_Click();
    EXPECT_TRUE(lib.IsShown(kJoker1));
    EXPECT_EQ(lib.IsCardDisabled(kJoker1), 0);
    EXPECT_EQ(lib.GetCardY(kJoker1), 400);
}

TEST_F(DealTest, AHeldJokerComesBackOnARepaintAndStaysHeld)
{
    StartUp();
    game->hand().HoldJoker(kJoker2);
    game->Paint();
    EXPECT_TRUE(lib.IsShown(kJoker2));
    EXPECT_EQ(lib.GetCardY(kJoker2), 425);
    EXPECT_EQ(game->hand().Joker2Held(), kSet);
}

TEST_F(DealTest, RedealLaysOutTheSameHandAfresh)
{
    StartUp();
    std::array<std::vector<int>, 8> dealt;
    for (int c = 1; c <= 8; ++c)
        dealt[c - 1] = Column(c);
    // Start-up may have seeded already, so the count is compared with this reading and not with
    // zero.
    const int seeded = random.randomized;

    // Whatever happened since: moves, marks, a joker in hand, a celebration.
    lib.RemoveCard(&surface, game->table().Tableau(7, 1));
    // Row 7 was read and removed first; the height then drops to match. These values are written
    // straight into the state, not played, and need only differ from a fresh deal.
    StateAccess::ColumnHeight(*game)(1) = 6;
    StateAccess::FreeCell(*game)(1, 1) = 5;
    StateAccess::Foundation(*game)(1, 2) = 1;
    StateAccess::UndoCount(*game) = 12;
    StateAccess::Marks(*game)(2) = 4;
    game->hand().HoldJoker(kJoker1);
    StateAccess::FinaleRunning(celebration) = kSet;

    game->mnuRedeal_Click();
    EXPECT_EQ(random.randomized, seeded) << "Redeal shuffled";
    for (int c = 1; c <= 8; ++c)
        EXPECT_EQ(Column(c), dealt[c - 1]) << "column " << c;
    EXPECT_EQ(game->journal().UndoCount(), 0);
    for (int m = 1; m <= 5; ++m)
        EXPECT_EQ(game->journal().Marks(m), 0);
    EXPECT_EQ(game->hand().Joker1Held(), 0);
    EXPECT_EQ(celebration.FinaleRunning(), 0);
    EXPECT_EQ(game->table().FreeCellsOpen(), 4);
    EXPECT_EQ(game->table().Foundation(1, 2), 0);
    EXPECT_EQ(TableProblems(*game, lib), "");
}

TEST_F(DealTest, DealShufflesAgainAndStopsACelebration)
{
    StartUp();
    StateAccess::FinaleRunning(celebration) = kSet;
    const int seeded = random.randomized;
    game->mnuDeal_Click();
    // Exactly one more seeding: Deal shuffles once, where Redeal leaves the count alone.
    EXPECT_EQ(random.randomized, seeded + 1);
    EXPECT_EQ(celebration.FinaleRunning(), 0);
    EXPECT_EQ(TableProblems(*game, lib), "");
}

TEST_F(DealTest, ExitEndsTheProgram)
{
    StartUp();
    // Here the end of the program arrives as an exception, so the test run survives it.
    EXPECT_THROW(game->mnuExit_Click(), ProgramEnded);
}

TEST_F(DealTest, WithoutTheCardLibraryStartUpSaysSoAndEnds)
{
    Game orphan(lib, windows, random, nullptr); // the library cannot draw on no window
    EXPECT_THROW(orphan.Load(), ProgramEnded);
    // Stops the test when no message was shown, since the next lines index the first one.
    ASSERT_EQ(windows.shown.size(), 1u);
    EXPECT_EQ(windows.shown[0].text, "Problem loading the card library");
    EXPECT_EQ(windows.shown[0].caption, "quorvel");
    EXPECT_EQ(windows.shown[0].buttons, MsgButtons::Ok);
    EXPECT_FALSE(windows.sizedToScreen) << "start-up went on after the library failed";
    EXPECT_EQ(windows.cleared, 0);
}

} // namespace
} // namespace quorvel::testing
