#include "history/JournalPositions.h"
#include "moves/GamePosition.h"

#include "support/Positions.h"
#include "support/StateAccess.h"
#include "support/TableFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace quorvel::testing {
namespace {

Int16 Id(const char* name) { return static_cast<Int16>(Card(name)); }

// 9D on TS in column 1, 8C alone in column 2, the run 7H 6C on 5S in column
// 3, AC ready for its foundation on KS, column 5 empty, the king's run KH QS
// alone in column 7, 2C alone in column 8, a queen in free cell 1. The rest
// fill column 6.
Position Laid()
{
    return Complete(
        Position::Parse("fc: QD | 1: TS 9D | 2: 8C | 3: 5S 7H 6C | 4: KS AC | 5: | 7: KH QS | 8: 2C"), 6);
}

using Move = std::function<bool(Game&)>;

Move PlayFree(const char* card) { return [card](Game& g) { return g.PlayFreeCard(Id(card)); }; }
Move Drop(const char* card, Place place) { return [card, place](Game& g) { return g.DropOn(Id(card), place); }; }
Move RunFrom(const char* head) { return [head](Game& g) { return g.MoveRunFrom(Id(head)); }; }
Move Joker() { return [](Game& g) { return g.TakeJoker(); }; }

// A position in words, so that a failure shows the whole table.
std::string Text(const SolverPosition& p)
{
    std::ostringstream out;
    for (std::size_t c = 0; c < p.columns.size(); ++c) {
        out << c + 1 << ":";
        for (int card : p.columns[c])
            out << ' ' << CardName(card);
        out << " | ";
    }
    out << "fc:";
    for (int card : p.freeCells)
        out << ' ' << (card == 0 ? std::string("--") : CardName(card));
    out << " | f:";
    for (int top : p.foundations)
        out << ' ' << top;
    out << " | jokers " << p.jokers;
    return out.str();
}

class JournalPositionsTest : public TableFixture {
protected:
    void Play(const std::vector<Move>& moves)
    {
        StartUp();
        Lay(Laid());
        for (const Move& move : moves)
            ASSERT_TRUE(move(*game)) << "a move of the case was refused";
        ASSERT_TRUE(windows.shown.empty());
    }
};

// Each case: moves made from the laid table; the position k moves back,
// read without touching the table, is the table after k real Undos, for
// every k the journal holds.
struct JournalCase {
    const char* name;
    std::vector<Move> moves;
    int inJournal; // the moves the journal holds afterwards
};

TEST_F(JournalPositionsTest, KMovesBackIsTheTableAfterKUndos)
{
    const JournalCase cases[] = {
        {"a card onto a column, leaving its own empty", {Drop("8C", ColumnPlace(1))}, 1},
        {"into a free cell, home, and from a free cell onto a column",
         {Drop("6C", FreeCellPlace(3)), PlayFree("AC"), Drop("QD", ColumnPlace(4))}, 3},
        {"a card leaves its column empty for a free cell, then goes home from it",
         {PlayFree("AC"), Drop("2C", FreeCellPlace(2)), PlayFree("2C")}, 3},
        {"runs: dropped onto a column, a king's right-clicked into an empty column, one from row 1",
         {Drop("7H", ColumnPlace(2)), RunFrom("KH"), RunFrom("8C")}, 3},
        {"a joker's card into an empty column, taken back with the joker still spent",
         {Joker(), Drop("QD", ColumnPlace(5)), Drop("6C", FreeCellPlace(1))}, 2},
        {"a joker's run empties the journal; only the moves after it go back",
         {Drop("8C", ColumnPlace(1)), Joker(), Drop("7H", ColumnPlace(5)), PlayFree("AC"),
          Drop("QD", ColumnPlace(4))},
         2},
    };
    for (const JournalCase& c : cases) {
        SCOPED_TRACE(c.name);
        Play(c.moves);
        const JournalPositions positions(*game);
        ASSERT_EQ(positions.Moves(), c.inJournal);
        for (int back = 0; back <= positions.Moves(); ++back) {
            SCOPED_TRACE(::testing::Message() << back << " moves back");
            EXPECT_EQ(Text(positions.Back(back)), Text(SolverPositionOf(*game)));
            if (back < positions.Moves())
                game->mnuUndo_Click();
        }
        EXPECT_EQ(game->journal().UndoCount(), 0) << "the journal held more moves than were counted";
        EXPECT_TRUE(windows.shown.empty()) << "Undo said: " << windows.shown.front().text;
    }
}

// A journal Undo could not take back either: the read fails as Undo does,
// before anything walks it.
TEST_F(JournalPositionsTest, ARecordUndoCannotTakeBackIsAnError)
{
    Play({Drop("8C", ColumnPlace(1))});
    // A count above the one record written: the next record is a header of
    // no cards.
    StateAccess::UndoCount(*game) = 2;
    EXPECT_THROW(JournalPositions{*game}, RuntimeError);
}

// The positions were read from one table and journal; any move, or any
// Undo, leaves them describing another, until the same table and journal
// stand again.
TEST_F(JournalPositionsTest, SayWhetherTheTableStillStandsWhereTheyWereRead)
{
    Play({Drop("8C", ColumnPlace(1))});
    const JournalPositions positions(*game);
    EXPECT_TRUE(positions.StillDescribes(*game));
    ASSERT_TRUE(game->DropOn(Id("6C"), FreeCellPlace(3)));
    EXPECT_FALSE(positions.StillDescribes(*game)) << "a move made since";
    game->mnuUndo_Click();
    EXPECT_TRUE(positions.StillDescribes(*game)) << "the move taken back again";
    game->mnuUndo_Click();
    EXPECT_FALSE(positions.StillDescribes(*game)) << "a move of the journal taken back";
}

} // namespace
} // namespace quorvel::testing
