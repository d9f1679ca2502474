#include "moves/GamePosition.h"
#include "shell/Hint.h"

#include "support/Positions.h"
#include "support/TableFixture.h"
#include "table/Geometry.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

namespace quorvel::testing {
namespace {

// A search whose budget ends it by size alone, so that its outcome is the
// same on a busy machine as on a quiet one.
SolverLimits CountedLimits(long positions = 400000)
{
    SolverLimits limits;
    limits.maxPositions = positions;
    limits.maxTime = std::chrono::minutes(1);
    return limits;
}

// The game's own deals and laid positions, and the hint on them, its search
// run at once where the window runs it on a thread.
class HintTest : public TableFixture {
protected:
    void Deal(std::uint64_t seed) { StartUpDealing(seed); }

    // What the window does after every change; true when a search ran.
    bool Read(Hint& hint, const SolverLimits& limits = CountedLimits())
    {
        if (hint.PositionChanged() != Hint::Change::Search)
            return false;
        hint.Found(hint.Position(), FindWinningLine(hint.Position(), limits));
        return true;
    }

    // A press on the middle of a table area, as the player takes a joker.
    void Click(const TableArea& area)
    {
        const float x = static_cast<float>(area.x + area.width / 2);
        const float y = static_cast<float>(area.y + area.height / 2);
        game->MouseDown(kLeftButton, x, y);
        game->MouseUp(kLeftButton, x, y);
    }

    bool AllHome() const
    {
        for (int f = 1; f <= 4; ++f)
            if (game->table().Foundation(1, f) != kKing)
                return false;
        return true;
    }

    bool celebrationStarted = false;
};

// The player presses Hint, makes the marked move through the game's own
// moves by card and place (taking the marked joker first when the hint asks
// for one), and presses Hint again, to the end. Every deal that has a line is
// won that way, after one search only: each followed move leaves the rest of
// the line, which still wins.
TEST_F(HintTest, FollowingTheHintWinsEveryDealThatCanBeWon)
{
    int won = 0;
    for (std::uint64_t seed = 1; seed <= 5; ++seed) {
        SCOPED_TRACE(::testing::Message() << "deal from seed " << seed);
        Deal(seed);
        celebrationStarted = false;
        windows.pendingEvents.push_back([this] {
            celebrationStarted = celebration.FinaleRunning() == kSet;
            celebration.End();
        });
        Hint hint(*game);
        ASSERT_TRUE(Read(hint)) << "a fresh deal was not searched";
        if (hint.Verdict() != "Can still be won" && hint.Verdict() != "Can be won with a joker")
            continue;
        int searches = 1;
        for (int press = 1; !AllHome(); ++press) {
            SCOPED_TRACE(::testing::Message() << "hint " << press);
            ASSERT_LE(press, 300) << "the hints go round in circles";
            const auto step = hint.NextStep();
            ASSERT_TRUE(step.has_value()) << "no move shown on a deal said to be won";
            const std::vector<TableArea> marks = hint.Show(windows);
            ASSERT_TRUE(windows.shown.empty()) << "a box came up: " << windows.shown.front().text;
            const int card = step->move.card;
            if (step->joker != 0) {
                ASSERT_EQ(marks.size(), 1u) << "the joker to take is marked alone";
                Click(marks.front());
                ASSERT_TRUE(game->hand().JokerHeld()) << "the marked area holds no joker";
                searches += Read(hint) ? 1 : 0;
                continue;
            }
            ASSERT_EQ(marks.size(), 2u) << "the card and its destination";
            EXPECT_EQ(marks[0].x, lib.GetCardX(card)) << "the mark is not on " << CardName(card);
            EXPECT_EQ(marks[0].y, lib.GetCardY(card)) << "the mark is not on " << CardName(card);
            ASSERT_TRUE(game->DropOn(static_cast<Int16>(card), PlaceOf(step->move.to)))
                << CardName(card) << " could not go where the hint showed";
            ASSERT_EQ(TableProblems(*game, lib), "");
            searches += Read(hint) ? 1 : 0;
        }
        ++won;
        EXPECT_TRUE(celebrationStarted) << "the last card home did not start the celebration";
        EXPECT_EQ(searches, 1) << "the rest of the line was searched for again";
        EXPECT_EQ(hint.Verdict(), "Won") << "the verdict on a table already won";
    }
    EXPECT_GE(won, 3) << "most deals are won, and the hint finds them";
}

// Lost positions and searches that give up: the box says which, and the
// verdict says it at a glance. Laid positions have both jokers on the table.
constexpr const char* kClubsWall = "fc: 9C TC JC QC | f: 1 13 13 13 | 1: 2C 3C 4C 5C 6C 7C 8C | 2: KC";
constexpr const char* kClubsReversed = "fc: 9C TC JC QC | f: 1 13 13 13 | 1: 2C 8C 7C 6C 5C 4C 3C | 2: KC";

struct LostCase {
    const char* behaviour;
    const char* position;
    int jokersSpent;
    long budget;
    std::string box;
    const char* verdict;
};

// A table proven lost may have been winnable a few moves ago: the box
// names the command that takes it back there.
const std::string kBackToWinnable = "\n\nUndo to winnable (W) goes back to where it could still be won.";

const LostCase kLostCases[] = {
    {"lost even with both jokers", kClubsWall, 0, 400000,
     "No winning line from here,\neven with the jokers still held." + kBackToWinnable, "Cannot be won"},
    {"lost even with the last joker", kClubsWall, 1, 400000,
     "No winning line from here,\neven with the joker still held." + kBackToWinnable, "Cannot be won"},
    {"lost with every joker spent", kClubsReversed, 2, 400000,
     "No winning line from here,\nand no joker is left to help." + kBackToWinnable, "Cannot be won"},
    {"lost without the jokers, and the search with them ran out", kClubsWall, 0, 12,
     "No winning line from here\nwithout the jokers still held; with them, none was found in time.",
     "Cannot be won without a joker"},
    {"a search that ran out", nullptr, 0, 20, "No hint found", ""},
};

TEST_F(HintTest, NoLineIsSaidInABoxAndInTheVerdict)
{
    for (const LostCase& c : kLostCases) {
        SCOPED_TRACE(c.behaviour);
        windows.shown.clear();
        if (c.position != nullptr) {
            StartUp();
            Lay(Complete(Position::Parse(c.position)));
        } else {
            Deal(1);
        }
        for (int joker : {kJoker1, kJoker2})
            if (joker - kJoker1 < c.jokersSpent)
                lib.SetCardDisabled(joker, kSet);
        Hint hint(*game);
        ASSERT_TRUE(Read(hint, CountedLimits(c.budget)));
        EXPECT_EQ(hint.Verdict(), c.verdict);
        EXPECT_FALSE(hint.NextStep().has_value());
        EXPECT_TRUE(hint.Show(windows).empty()) << "marks with no line to show";
        ASSERT_EQ(windows.shown.size(), 1u) << "no box";
        EXPECT_EQ(windows.shown.front().text, c.box);
        EXPECT_EQ(windows.shown.front().buttons, MsgButtons::Ok);
    }
}

// A line that needs a joker, with none held: the hint marks the joker to
// take, and once it is held, the move itself.
TEST_F(HintTest, AMoveThatSpendsAJokerMarksTheJokerFirst)
{
    StartUp();
    Lay(Complete(Position::Parse(kClubsReversed)));
    Hint hint(*game);
    ASSERT_TRUE(Read(hint));
    EXPECT_EQ(hint.Verdict(), "Can be won with a joker");
    auto step = hint.NextStep();
    ASSERT_TRUE(step.has_value());
    EXPECT_EQ(step->joker, kJoker1);
    EXPECT_EQ(hint.Show(windows), std::vector<TableArea>{JokerArea(*game, kJoker1)});

    Click(JokerArea(*game, kJoker1));
    ASSERT_TRUE(game->hand().JokerHeld());
    EXPECT_EQ(hint.PositionChanged(), Hint::Change::None) << "a joker taken is no new position";
    step = hint.NextStep();
    ASSERT_TRUE(step.has_value());
    EXPECT_EQ(step->joker, 0) << "a joker is held already";
    EXPECT_EQ(CardName(step->move.card), "8C");
    const std::vector<TableArea> marks = hint.Show(windows);
    ASSERT_EQ(marks.size(), 2u);
    EXPECT_EQ(marks[0], RunArea(*game, Card("8C"))) << "the whole run from its head";
    ASSERT_TRUE(game->DropOn(static_cast<Int16>(step->move.card), PlaceOf(step->move.to)));
    EXPECT_EQ(hint.PositionChanged(), Hint::Change::Answered) << "the rest of the line was not used";
}

// The answer is for the table it was asked for: one that comes after the
// player moved on is dropped. A move taken back leaves the table the rest of
// the line cannot win from, and it is searched anew.
TEST_F(HintTest, AnAnswerForAnOldTableIsDropped)
{
    Deal(2);
    Hint hint(*game);
    ASSERT_EQ(hint.PositionChanged(), Hint::Change::Search);
    const SolverPosition asked = hint.Position();
    const SolverResult result = FindWinningLine(asked, CountedLimits());
    ASSERT_EQ(result.verdict, SolverVerdict::WinningLine);
    const LineMove first = result.line.front();

    ASSERT_TRUE(game->DropOn(static_cast<Int16>(first.card), PlaceOf(first.to)));
    ASSERT_EQ(hint.PositionChanged(), Hint::Change::Search);
    hint.Found(asked, result);
    EXPECT_FALSE(hint.Known()) << "an answer for the table before the move was kept";
    EXPECT_EQ(hint.Verdict(), "");

    game->mnuUndo_Click();
    ASSERT_EQ(hint.PositionChanged(), Hint::Change::Search);
    hint.Found(asked, result);
    ASSERT_TRUE(hint.Known()) << "the answer for the table as it stands was dropped";
    ASSERT_TRUE(hint.NextStep().has_value());
    EXPECT_EQ(hint.NextStep()->move, first);

    ASSERT_TRUE(game->DropOn(static_cast<Int16>(first.card), PlaceOf(first.to)));
    EXPECT_EQ(hint.PositionChanged(), Hint::Change::Answered) << "the move followed the line";
    game->mnuUndo_Click();
    EXPECT_EQ(hint.PositionChanged(), Hint::Change::Search) << "the move taken back";
}

} // namespace
} // namespace quorvel::testing
