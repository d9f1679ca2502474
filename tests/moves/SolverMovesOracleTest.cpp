#include "moves/GamePosition.h"
#include "moves/SolverBoard.h"
#include "support/Cards.h"
#include "support/FreeCellSolver.h"

#include <gtest/gtest.h>

#include <random>
#include <set>
#include <sstream>
#include <string>
#include <tuple>

namespace quorvel::testing {
namespace {

// The tests' own single-card solver, written apart from the hint's search
// and by the rules alone, is the oracle here, as a perft count checks a
// chess engine: from the same positions, the single-card moves the hint's
// search tries must be exactly the moves the rules allow. A move the search
// misses is a win it can never find; a move it invents is a line the player
// cannot follow.

enum class Goes { Foundation, FreeCell, EmptyColumn, OntoCard };

// A move as both can name it: the card, the kind of place, and the card it
// is laid on. Which free cell or which empty column does not matter.
using Named = std::tuple<int, Goes, int>;

SolverTable FreshTable(long deal)
{
    const SolverPosition fresh = NumberedDealPosition(deal, 0);
    SolverTable table;
    table.columns = fresh.columns;
    return table;
}

std::set<Named> OracleMoves(const SolverTable& table)
{
    std::set<Named> named;
    for (const SolverMove& m : LegalMoves(table)) {
        switch (m.to) {
        case SolverMove::Place::Foundation:
            named.emplace(m.card, Goes::Foundation, 0);
            break;
        case SolverMove::Place::Cell:
            named.emplace(m.card, Goes::FreeCell, 0);
            break;
        case SolverMove::Place::Column: {
            const auto& column = table.columns[m.toIndex - 1];
            if (column.empty())
                named.emplace(m.card, Goes::EmptyColumn, 0);
            else
                named.emplace(m.card, Goes::OntoCard, column.back());
            break;
        }
        }
    }
    return named;
}

std::set<Named> SearchMoves(const SolverTable& table)
{
    SolverPosition position;
    position.columns = table.columns;
    position.freeCells = table.cells;
    position.foundations = table.foundations;
    const solver::Board board = solver::BoardOf(position);
    std::vector<solver::Move> moves;
    solver::GenerateMoves(board, solver::JokerMoves::None, moves);

    std::set<Named> named;
    for (const solver::Move& m : moves) {
        if (m.count != 1)
            continue;
        switch (m.to) {
        case solver::To::Foundation:
            named.emplace(m.card, Goes::Foundation, 0);
            break;
        case solver::To::FreeCell:
            named.emplace(m.card, Goes::FreeCell, 0);
            break;
        case solver::To::EmptyColumn:
            named.emplace(m.card, Goes::EmptyColumn, 0);
            break;
        case solver::To::OntoCard:
            named.emplace(m.card, Goes::OntoCard, m.onto);
            break;
        }
    }
    return named;
}

std::string Describe(const std::set<Named>& moves)
{
    static const char* kGoes[] = {"home", "to a free cell", "to an empty column", "onto"};
    std::ostringstream out;
    for (const auto& [card, goes, onto] : moves) {
        out << "\n  " << CardName(card) << ' ' << kGoes[static_cast<int>(goes)];
        if (onto != 0)
            out << ' ' << CardName(onto);
    }
    return out.str();
}

struct Coverage {
    int positions = 0;
    int withEmptyColumn = 0;
    int withCellsFull = 0;
};

void Compare(const SolverTable& table, Coverage& seen, const std::string& where)
{
    const std::set<Named> oracle = OracleMoves(table);
    const std::set<Named> search = SearchMoves(table);
    std::set<Named> missed, invented;
    for (const Named& m : oracle)
        if (search.count(m) == 0)
            missed.insert(m);
    for (const Named& m : search)
        if (oracle.count(m) == 0)
            invented.insert(m);
    EXPECT_TRUE(missed.empty()) << where << ": the search misses" << Describe(missed);
    EXPECT_TRUE(invented.empty()) << where << ": the search invents" << Describe(invented);

    ++seen.positions;
    for (const auto& column : table.columns)
        if (column.empty()) {
            ++seen.withEmptyColumn;
            break;
        }
    if (table.cells[0] && table.cells[1] && table.cells[2] && table.cells[3])
        ++seen.withCellsFull;
}

// Along the oracle's own winning lines, where columns empty and cells fill
// and drain, and along seeded random walks off them, which reach the
// crowded positions no winning line passes through.
TEST(SolverMovesOracle, SearchTriesExactlyTheSingleCardMovesTheRulesAllow)
{
    Coverage seen;
    std::mt19937 random(20261218);
    for (long deal : {1L, 2L, 164L, 617L, 1941L, 5000L}) {
        const SolverTable fresh = FreshTable(deal);
        const auto line = Solve(fresh, 200000);
        ASSERT_TRUE(line.has_value() || deal == 617) << "the oracle found no line for deal " << deal;

        SolverTable table = fresh;
        int step = 0;
        for (const SolverMove& m : line.value_or(std::vector<SolverMove>{})) {
            Compare(table, seen, "deal " + std::to_string(deal) + ", move " + std::to_string(++step));
            Apply(table, m);
        }
        for (int walk = 0; walk < 20; ++walk) {
            table = fresh;
            for (step = 0; step < 120; ++step) {
                Compare(table, seen, "deal " + std::to_string(deal) + ", walk " + std::to_string(walk) +
                                         ", step " + std::to_string(step));
                const auto moves = LegalMoves(table);
                if (moves.empty())
                    break;
                Apply(table, moves[random() % moves.size()]);
            }
        }
    }
    // The positions that matter most were reached.
    EXPECT_GT(seen.withEmptyColumn, 100);
    EXPECT_GT(seen.withCellsFull, 100);
}

// The deal is laid as the game lays it, so the oracle starts where the
// search does.
TEST(SolverMovesOracle, FreshTableIsTheDealtLayout)
{
    const SolverTable table = FreshTable(1);
    for (int c = 0; c < 8; ++c)
        EXPECT_EQ(table.columns[c].size(), c < 4 ? 7u : 6u) << "column " << c + 1;
    EXPECT_EQ(CardName(table.columns[0].front()), "JD");
    EXPECT_EQ(CardName(table.columns[7].back()), "TC");
}

} // namespace
} // namespace quorvel::testing
