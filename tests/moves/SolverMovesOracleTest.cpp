#include "moves/GamePosition.h"
#include "moves/SolverBoard.h"
#include "moves/SolverCheck.h"
#include "support/Cards.h"
#include "support/FreeCellSolver.h"
#include "support/Position.h"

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

// ---- every move, runs and the jokers' included, and perft counts ----------

SolverPosition PositionOf(const SolverTable& table, int jokers)
{
    SolverPosition position;
    position.columns = table.columns;
    position.freeCells = table.cells;
    position.foundations = table.foundations;
    position.jokers = jokers;
    return position;
}

TableMove AsTableMove(const solver::Move& m)
{
    static const TableMove::Goes kGoes[] = {TableMove::Goes::Foundation, TableMove::Goes::Cell,
                                            TableMove::Goes::EmptyColumn, TableMove::Goes::OntoCard};
    return TableMove{m.card, m.count, m.fromCell >= 0, kGoes[static_cast<int>(m.to)], m.onto, m.joker};
}

std::string Describe(const TableMove& m)
{
    static const char* kGoes[] = {"home", "to a free cell", "to an empty column", "onto"};
    std::string text = CardName(m.card) + (m.count > 1 ? " and " + std::to_string(m.count - 1) + " more" : "") +
        (m.fromCell ? " from its cell " : " ") + kGoes[static_cast<int>(m.goes)];
    if (m.onto != 0)
        text += " " + CardName(m.onto);
    return m.joker ? text + " with a joker" : text;
}

// Leaves below the table, depth moves down, by the rules' own generator.
long OraclePerft(const SolverTable& table, int jokers, int depth)
{
    if (depth == 0)
        return 1;
    long leaves = 0;
    for (const TableMove& m : AllMoves(table, jokers)) {
        SolverTable next = table;
        Apply(next, m);
        leaves += OraclePerft(next, jokers - (m.joker ? 1 : 0), depth - 1);
    }
    return leaves;
}

// The same by the search's generator on its own table.
long SearchPerft(const solver::Board& board, int depth)
{
    if (depth == 0)
        return 1;
    std::vector<solver::Move> moves;
    solver::GenerateMoves(board, solver::JokerMoves::All, moves);
    long leaves = 0;
    for (const solver::Move& m : moves) {
        solver::Board next = board;
        solver::Apply(next, m);
        leaves += SearchPerft(next, depth - 1);
    }
    return leaves;
}

// The moves of one table by both generators, each missing or invented move
// named.
void CompareAll(const SolverTable& table, int jokers, const std::string& where)
{
    std::multiset<TableMove> oracle;
    for (const TableMove& m : AllMoves(table, jokers))
        oracle.insert(m);
    std::vector<solver::Move> moves;
    solver::GenerateMoves(solver::BoardOf(PositionOf(table, jokers)), solver::JokerMoves::All, moves);
    const solver::Board board = solver::BoardOf(PositionOf(table, jokers));
    std::multiset<TableMove> search;
    for (const solver::Move& m : moves) {
        search.insert(AsTableMove(m));
        // What the sanitizer build checks before each move the search makes.
        EXPECT_EQ(solver::WhyIllegal(board, m), "") << where << ": " << Describe(AsTableMove(m));
    }
    std::string missed, invented;
    for (const TableMove& m : oracle)
        if (search.count(m) < oracle.count(m))
            missed += "\n  " + Describe(m);
    for (const TableMove& m : search)
        if (oracle.count(m) < search.count(m))
            invented += "\n  " + Describe(m);
    EXPECT_EQ(missed, "") << where << ": the search misses";
    EXPECT_EQ(invented, "") << where << ": the search invents";
}

// The search's generator beside one written apart from it, by the rules
// alone, for runs and both kinds of joker move as well as single cards: the
// same moves from tables along random walks that spend jokers as they go,
// and the same perft counts (the leaves a few moves down, every move of
// every table between tried) from fresh deals and crowded mid-game tables.
TEST(SolverMovesOracle, SearchTriesExactlyTheRunsAndJokerMovesTheRulesAllow)
{
    std::mt19937 random(20270104);
    int stacks = 0;
    int jokerMoves = 0;
    for (long deal : {1L, 617L, 5000L, 11982L}) {
        for (int walk = 0; walk < 8; ++walk) {
            SolverTable table = FreshTable(deal);
            int jokers = walk % 3;
            for (int step = 0; step < 80; ++step) {
                CompareAll(table, jokers,
                           "deal " + std::to_string(deal) + ", walk " + std::to_string(walk) + ", step " +
                               std::to_string(step) + ", jokers " + std::to_string(jokers));
                const auto moves = AllMoves(table, jokers);
                if (moves.empty())
                    break;
                for (const TableMove& m : moves) {
                    stacks += m.count > 1 ? 1 : 0;
                    jokerMoves += m.joker ? 1 : 0;
                }
                // Mostly the rules' own moves, so that the walk goes on for a
                // while; now and then a joker's.
                const TableMove& m = moves[random() % moves.size()];
                if (m.joker && random() % 4 != 0)
                    continue;
                Apply(table, m);
                jokers -= m.joker ? 1 : 0;
            }
        }
    }
    EXPECT_GT(stacks, 1000) << "few stacks were compared";
    EXPECT_GT(jokerMoves, 1000) << "few joker moves were compared";

    struct Case {
        long deal;
        int jokers;
        int depth;
    };
    for (const Case& c : {Case{1, 0, 4}, Case{617, 0, 4}, Case{1, 1, 2}, Case{5000, 2, 2}}) {
        SCOPED_TRACE(::testing::Message() << "deal " << c.deal << ", " << c.jokers << " jokers, depth " << c.depth);
        const SolverTable table = FreshTable(c.deal);
        const long oracle = OraclePerft(table, c.jokers, c.depth);
        EXPECT_EQ(SearchPerft(solver::BoardOf(PositionOf(table, c.jokers)), c.depth), oracle);
        EXPECT_GT(oracle, 100);
    }
}

// The check the sanitizer build makes before each of the search's moves
// refuses what the rules refuse, joker flag included.
TEST(SolverMovesOracle, TheRulesCheckRefusesEachBrokenRule)
{
    using solver::To;
    // Two free cells open, column 3 empty; the run 9H 8S 7H on column 1.
    const Position p =
        Position::Parse("fc: 3H 4H -- -- | f: 13 13 6 1 | 1: 7S 2H 9H 8S 7H | 2: 5H TS | 4: 6H JS QH KS | 5: JH"
                        " | 6: 9S 8H TH QS KH");
    SolverTable table;
    for (int c = 0; c < 8; ++c)
        for (const std::string& name : p.columns[c])
            table.columns[c].push_back(Card(name));
    table.cells = {Card("3H"), Card("4H"), 0, 0};
    table.foundations = p.foundations;
    struct Case {
        const char* why;
        solver::Move move;
        int jokers;
    };
    auto card = [](const char* name) { return static_cast<solver::Card>(Card(name)); };
    const Case cases[] = {
        {"a queen into an empty column without a joker", {card("QH"), 1, 3, -1, To::EmptyColumn, 2, 0, false}, 0},
        {"a card onto one it does not build on", {card("JH"), 1, 4, -1, To::OntoCard, 1, card("TS"), false}, 1},
        {"a joker spent on a run the rules let travel",
         {card("9H"), 3, 0, -1, To::OntoCard, 1, card("TS"), true}, 1},
        {"a stack that is no run, without a joker", {card("2H"), 4, 0, -1, To::OntoCard, 1, card("TS"), false}, 0},
        {"a joker's move with no joker left", {card("2H"), 4, 0, -1, To::OntoCard, 1, card("TS"), true}, 0},
        {"a card home out of turn", {card("7H"), 1, 0, -1, To::Foundation, 3, 0, false}, 0},
        {"a run sent home", {card("9H"), 3, 0, -1, To::Foundation, 3, 0, false}, 0},
        {"into a free cell already taken", {card("7H"), 1, 0, -1, To::FreeCell, 0, 0, false}, 0},
        {"cards that do not lie there", {card("8S"), 1, 0, -1, To::FreeCell, 2, 0, false}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        const solver::Board board = solver::BoardOf(PositionOf(table, c.jokers));
        EXPECT_NE(solver::WhyIllegal(board, c.move), "");
    }
    // And the same board's legal moves pass.
    const solver::Board board = solver::BoardOf(PositionOf(table, 0));
    EXPECT_EQ(solver::WhyIllegal(board, {card("9H"), 3, 0, -1, To::OntoCard, 1, card("TS"), false}), "");
    EXPECT_EQ(solver::WhyIllegal(board, {card("7H"), 1, 0, -1, To::FreeCell, 2, 0, false}), "");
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
