#include "moves/SolverBoard.h"
#include "moves/SolverLine.h"

#include "support/Cards.h"
#include "support/Position.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace quorvel::testing {
namespace {

using solver::Move;
using solver::To;

solver::Board BoardOf(const char* text, int jokers)
{
    const Position p = Position::Parse(text);
    SolverPosition s;
    for (int c = 0; c < 8; ++c)
        for (const std::string& name : p.columns[c])
            s.columns[c].push_back(Card(name));
    for (int i = 0; i < 4; ++i)
        s.freeCells[i] = p.freeCells[i].empty() ? 0 : Card(p.freeCells[i]);
    s.foundations = p.foundations;
    s.jokers = jokers;
    return solver::BoardOf(s);
}

// A move named by its card and where it goes, as a line writes it; where
// the card lies is found when the line is made.
Move To_(const char* card, To to, int count = 1, const char* onto = nullptr)
{
    Move m;
    m.card = static_cast<solver::Card>(Card(card));
    m.count = static_cast<std::uint8_t>(count);
    m.to = to;
    m.onto = onto != nullptr ? static_cast<solver::Card>(Card(onto)) : 0;
    return m;
}

long JokersIn(const std::vector<Move>& line)
{
    return std::count_if(line.begin(), line.end(), [](const Move& m) { return m.joker; });
}

// Whether the line keeps every rule and wins, the joker of each move being
// whatever the rules ask there.
bool Wins(solver::Board board, std::vector<Move> line)
{
    std::vector<Move> legal;
    for (Move& move : line) {
        if (!solver::Locate(board, move))
            return false;
        solver::GenerateMoves(board, solver::JokerMoves::All, legal);
        const auto found = std::find_if(legal.begin(), legal.end(), [&move](const Move& m) {
            return m.card == move.card && m.count == move.count && m.fromColumn == move.fromColumn
                && m.fromCell == move.fromCell && m.to == move.to && m.toIndex == move.toIndex;
        });
        if (found == legal.end())
            return false;
        solver::Apply(board, *found);
    }
    return board.Won();
}

// The queen of spades leaves its free cell for the king of hearts, and that
// cell lets the run KS QH travel into the empty column. Parked in its cell
// until it goes home, the queen would save a move, but the run would then
// need a joker: the joker held must stay held, and the move stays.
constexpr const char* kCellForARun = "fc: QS JD QD KD | f: 13 9 10 10 | 1: TD KS QH | 3: KH | 4: JH JS";

TEST(SolverLine, TidyingNeverSpendsAJokerTheLineDidNot)
{
    const solver::Board start = BoardOf(kCellForARun, 1);
    std::vector<Move> line = {
        To_("QS", To::OntoCard, 1, "KH"), To_("KS", To::EmptyColumn, 2), To_("TD", To::Foundation),
        To_("JD", To::Foundation),        To_("QD", To::Foundation),     To_("KD", To::Foundation),
        To_("JS", To::Foundation),        To_("JH", To::Foundation),     To_("QH", To::Foundation),
        To_("QS", To::Foundation),        To_("KH", To::Foundation),     To_("KS", To::Foundation),
    };
    ASSERT_TRUE(Wins(start, line)) << "the line as written";
    ASSERT_EQ(JokersIn(line), 0);
    solver::Tidy(start, line);
    EXPECT_TRUE(Wins(start, line)) << "the tidied line";
    EXPECT_EQ(JokersIn(line), 0) << "the tidied line spends a joker the line did not";
    EXPECT_EQ(line.size(), 12u) << "the queen's move to the king was taken out";
}

} // namespace
} // namespace quorvel::testing
