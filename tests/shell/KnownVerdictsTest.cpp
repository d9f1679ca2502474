#include "shell/KnownVerdicts.h"

#include "support/Positions.h"

#include <gtest/gtest.h>

namespace quorvel::testing {
namespace {

SolverResult Outcome(SolverVerdict verdict, bool jokersCounted = false)
{
    SolverResult result;
    result.verdict = verdict;
    result.jokersCounted = jokersCounted;
    return result;
}

// A short table: the four kings' runs split over two columns, the rest home.
SolverPosition Table(int jokers)
{
    SolverPosition position;
    position.columns[0] = {Card("KC"), Card("QH")};
    position.columns[1] = {Card("KH"), Card("QC")};
    position.foundations = {11, 11, 12, 12};
    position.columns[2] = {Card("KS")};
    position.columns[3] = {Card("KD")};
    position.jokers = jokers;
    return position;
}

// Only what a search decided is remembered, and only for the very table it
// decided: the same cards with another number of jokers, or with a card at
// the other side of a column's edge, are other tables.
TEST(KnownVerdicts, RemembersOnlyDecidedAnswersForTheSameTable)
{
    KnownVerdicts known;
    const SolverPosition table = Table(1);
    known.Note(table, Outcome(SolverVerdict::GaveUp));
    known.Note(table, Outcome(SolverVerdict::NoWinningLine, false)); // lost only without the joker held
    EXPECT_EQ(known.Known(table), std::nullopt);

    known.Note(table, Outcome(SolverVerdict::NoWinningLine, true));
    EXPECT_EQ(known.Known(table), Judged::Lost);
    EXPECT_EQ(known.Known(Table(0)), std::nullopt);
    EXPECT_EQ(known.Known(Table(2)), std::nullopt);

    SolverPosition moved = table;
    moved.columns[1].insert(moved.columns[1].begin(), moved.columns[0].back());
    moved.columns[0].pop_back();
    EXPECT_EQ(known.Known(moved), std::nullopt);

    known.Note(Table(0), Outcome(SolverVerdict::WinningLine));
    EXPECT_EQ(known.Known(Table(0)), Judged::Winnable);
    EXPECT_EQ(known.Known(table), Judged::Lost);
}

} // namespace
} // namespace quorvel::testing
