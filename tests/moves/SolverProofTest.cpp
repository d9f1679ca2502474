#include "moves/Solver.h"

#include "support/FreeCellSolver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace quorvel::testing {
namespace {

bool AllHome(const SolverTable& table)
{
    for (int top : table.foundations)
        if (top != 13)
            return false;
    return true;
}

std::string Verdict(const SolverResult& result)
{
    switch (result.verdict) {
    case SolverVerdict::WinningLine:
        return "won";
    case SolverVerdict::NoWinningLine:
        return "lost";
    default:
        return "undecided";
    }
}

// Whether any line of moves wins, the jokers held spent as the rules allow:
// every table reachable is looked at, by the tests' own move generator
// (written apart from the search, by the rules alone), and no card goes
// home but by a move of the line. states counts the tables looked at.
bool AnyLineWins(const SolverTable& start, int jokers, long& states)
{
    std::set<std::pair<std::string, int>> seen{{TableKey(start), jokers}};
    std::vector<std::pair<SolverTable, int>> waiting{{start, jokers}};
    while (!waiting.empty()) {
        const auto [table, held] = waiting.back();
        waiting.pop_back();
        if (AllHome(table)) {
            states = static_cast<long>(seen.size());
            return true;
        }
        for (const TableMove& move : AllMoves(table, held)) {
            SolverTable next = table;
            Apply(next, move);
            const int left = held - (move.joker ? 1 : 0);
            if (seen.emplace(TableKey(next), left).second)
                waiting.emplace_back(next, left);
        }
    }
    states = static_cast<long>(seen.size());
    return false;
}

// Each suit's cards above a height drawn for it (the lower ones home),
// shuffled into a few columns, a card or more from the tops parked in the
// free cells: tables small enough to search to the end, and crowded enough
// to be lost often.
SolverTable EndOfDeal(std::mt19937& random)
{
    SolverTable table;
    std::vector<int> cards;
    for (int suit = 0; suit < 4; ++suit) {
        table.foundations[suit] = std::uniform_int_distribution<int>(3, 9)(random);
        for (int rank = table.foundations[suit] + 1; rank <= 13; ++rank)
            cards.push_back(13 * suit + rank);
    }
    std::shuffle(cards.begin(), cards.end(), random);
    const int columns = std::uniform_int_distribution<int>(2, 4)(random);
    for (std::size_t k = 0; k < cards.size(); ++k)
        table.columns[k % columns].push_back(cards[k]);
    const int parked = std::uniform_int_distribution<int>(2, 3)(random);
    for (int k = 0; k < parked; ++k) {
        auto& column = table.columns[random() % columns];
        if (!column.empty()) {
            table.cells[k] = column.back();
            column.pop_back();
        }
    }
    return table;
}

// The search sends cards home by itself where no line could want them on
// the table, and a proof of loss is only as good as that judgement: a card
// sent home that a line needed to build on, and a won table is called lost.
// From small tables with the foundations at uneven heights (where those
// judgements are made most often), with each count of jokers: the search
// calls a table lost exactly when no line wins it, as an exhaustive search
// that sends nothing home by itself finds.
TEST(SolverProof, TheSearchCallsLostOnlyWhatNoLineWins)
{
    std::mt19937 random(20270302);
    int won = 0;
    int lost = 0;
    for (int n = 1; n <= 150; ++n) {
        const SolverTable table = EndOfDeal(random);
        const int jokers = n % 3;
        SCOPED_TRACE(::testing::Message() << "table " << n << ", " << jokers << " jokers");
        long states = 0;
        const bool wins = AnyLineWins(table, jokers, states);
        SolverPosition position;
        position.columns = table.columns;
        position.freeCells = table.cells;
        position.foundations = table.foundations;
        position.jokers = jokers;
        SolverLimits limits;
        limits.maxTime = std::chrono::minutes(1);
        const SolverResult result = FindWinningLine(position, limits);
        if (wins) {
            ++won;
            EXPECT_EQ(Verdict(result), "won") << "a table some line wins";
            EXPECT_TRUE(LineWins(position, result.line));
        } else {
            ++lost;
            EXPECT_EQ(Verdict(result), "lost") << "a table no line wins (" << states << " tables)";
            EXPECT_EQ(result.jokersCounted, jokers > 0);
        }
    }
    EXPECT_GT(won, 100) << "few won tables were compared";
    EXPECT_GT(lost, 3) << "few lost tables were compared";
}

} // namespace
} // namespace quorvel::testing
