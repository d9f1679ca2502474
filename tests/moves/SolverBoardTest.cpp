#include "moves/GamePosition.h"
#include "moves/SolverBoard.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace quorvel::testing {
namespace {

// The table as a player sees it, whatever the order of its columns and free
// cells: the columns bottom card first, sorted, and the cards in free cells,
// sorted.
std::string Canonical(const solver::Board& b)
{
    std::vector<std::string> columns;
    for (int c = 0; c < 8; ++c) {
        std::string column;
        for (int r = 0; r < b.height[c]; ++r)
            column += std::to_string(b.column[c][r]) + " ";
        columns.push_back(column);
    }
    std::sort(columns.begin(), columns.end());
    std::vector<int> cells(b.cell.begin(), b.cell.end());
    std::sort(cells.begin(), cells.end());
    std::string text = "jokers " + std::to_string(b.jokers) + " | home";
    for (int top : b.home)
        text += " " + std::to_string(top);
    text += " | cells";
    for (int card : cells)
        text += " " + std::to_string(card);
    for (const std::string& column : columns)
        text += " | " + column;
    return text;
}

SolverPosition PositionOf(const solver::Board& b)
{
    SolverPosition p;
    for (int c = 0; c < 8; ++c)
        p.columns[c].assign(b.column[c].begin(), b.column[c].begin() + b.height[c]);
    for (int i = 0; i < 4; ++i)
        p.freeCells[i] = b.cell[i];
    for (int f = 0; f < 4; ++f)
        p.foundations[f] = b.home[f];
    p.jokers = b.jokers;
    return p;
}

// The search knows a table by its key alone: two tables with one key are
// one to it, so a key that a move left stale, or that two different tables
// share, lets it call a deal lost that a line wins. Along random walks that
// spend jokers (stacks of every kind onto any card, any card into an empty
// column): the key Apply keeps is the one the table laid afresh has, with its
// columns and free cells in any order; the table unpacked from it is the
// same table; and no two different tables met share one.
TEST(SolverBoard, TheKeyNamesTheTableWhateverItsOrder)
{
    std::mt19937 random(20270301);
    std::map<std::vector<std::uint64_t>, std::string> tableOf;
    std::vector<solver::Move> moves;
    int jokerMoves = 0;
    int homeMoves = 0;
    // Random play with kings-only columns runs out of moves within a few
    // dozen: many short walks.
    for (long deal = 1; deal <= 40; ++deal) {
        for (int walk = 0; walk < 6; ++walk) {
            solver::Board board = solver::BoardOf(NumberedDealPosition(deal, walk % 3));
            for (int step = 0; step < 150; ++step) {
                SCOPED_TRACE(::testing::Message() << "deal " << deal << ", walk " << walk << ", step " << step);
                const std::string table = Canonical(board);
                ASSERT_EQ(Canonical(solver::Unpack(solver::Pack(board))), table) << "unpacked, another table";

                SolverPosition shuffled = PositionOf(board);
                std::shuffle(shuffled.columns.begin(), shuffled.columns.end(), random);
                std::shuffle(shuffled.freeCells.begin(), shuffled.freeCells.end(), random);
                ASSERT_TRUE(solver::Pack(solver::BoardOf(shuffled)) == solver::Pack(board))
                    << "the key Apply kept is not the table's, or depends on the order of columns or cells";

                const auto& words = solver::Pack(board).words;
                const auto [kept, fresh] = tableOf.emplace(std::vector<std::uint64_t>(words.begin(), words.end()), table);
                ASSERT_EQ(kept->second, table) << "two tables share a key";

                solver::GenerateMoves(board, solver::JokerMoves::All, moves);
                if (moves.empty())
                    break;
                // Mostly the rules' own moves, and few into the free cells,
                // so that the walk goes on; the cards the foundations want,
                // often, so that some go home.
                const solver::Move* move = &moves[random() % moves.size()];
                for (int again = 0; (move->joker || move->to == solver::To::FreeCell) && again < 3; ++again)
                    move = &moves[random() % moves.size()];
                if (moves.front().to == solver::To::Foundation && random() % 2 == 0)
                    move = &moves.front();
                jokerMoves += move->joker ? 1 : 0;
                homeMoves += move->to == solver::To::Foundation ? 1 : 0;
                solver::Apply(board, *move);
            }
        }
    }
    EXPECT_GT(jokerMoves, 50) << "few joker moves were made";
    EXPECT_GT(homeMoves, 50) << "few cards went home";
    EXPECT_GT(tableOf.size(), 1000u) << "few tables were met";
}

} // namespace
} // namespace quorvel::testing
