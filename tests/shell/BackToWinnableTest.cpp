#include "shell/BackToWinnable.h"

#include "history/JournalPositions.h"
#include "moves/GamePosition.h"
#include "support/Positions.h"
#include "support/TableFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace quorvel::testing {
namespace {

using Found = NewestWinnable::Found;

// A journal's positions judged from text, a letter each from one move back:
// W winnable, L lost, ? unknown. Round r reads rounds[r], or the last one
// given.
struct Judge {
    explicit Judge(std::vector<std::string> truths) : rounds(std::move(truths)) {}

    std::vector<std::string> rounds;
    std::map<std::pair<int, int>, int> asked; // (round, moves back) -> times

    std::optional<Judged> operator()(int back, int round)
    {
        ++asked[{round, back}];
        const std::string& truth = rounds[std::min<std::size_t>(static_cast<std::size_t>(round), rounds.size() - 1)];
        switch (truth.at(static_cast<std::size_t>(back - 1))) {
        case 'W':
            return Judged::Winnable;
        case 'L':
            return Judged::Lost;
        default:
            return Judged::Unknown;
        }
    }

    NewestWinnable Find(int rounds = 3)
    {
        return FindNewestWinnable(static_cast<int>(this->rounds.front().size()), rounds,
                                  [this](int back, int round) { return (*this)(back, round); });
    }

    bool AskedTwiceInARound() const
    {
        for (const auto& [key, times] : asked)
            if (times > 1)
                return true;
        return false;
    }
};

// Where every probe decides, the look finds the boundary wherever it lies,
// in about twice the logarithm of the journal's length in probes.
TEST(NewestWinnable, IsFoundWhereverTheBoundaryLies)
{
    for (int moves = 1; moves <= 64; ++moves) {
        for (int first = 1; first <= moves + 1; ++first) {
            SCOPED_TRACE(::testing::Message() << moves << " moves, winnable from " << first << " back");
            Judge judge({std::string(static_cast<std::size_t>(first - 1), 'L')
                         + std::string(static_cast<std::size_t>(moves - first + 1), 'W')});
            const NewestWinnable found = judge.Find();
            if (first > moves) {
                EXPECT_EQ(found.found, Found::NoneWinnable);
            } else {
                ASSERT_EQ(found.found, Found::Position);
                EXPECT_EQ(found.movesBack, first);
                EXPECT_FALSE(found.newerUnknown);
            }
            EXPECT_FALSE(judge.AskedTwiceInARound());
            EXPECT_LE(found.probes, 2 * static_cast<int>(std::ceil(std::log2(moves))) + 2);
        }
    }
}

// Probes that give up: the look treats them as not known to be winnable
// and goes older, and says where that may have missed a newer one.
TEST(NewestWinnable, ProbesThatGiveUpAreNotTakenForWinnable)
{
    struct UnknownCase {
        const char* behaviour;
        std::vector<std::string> rounds;
        Found found;
        int movesBack;
        bool newerUnknown;
    };
    const UnknownCase cases[] = {
        {"an unknown just newer than the first found winnable may be winnable too", {"L?WWWWWW"},
         Found::Position, 3, true},
        {"a later round with a larger budget decides it", {"L?WWWWWW", "LWWWWWWW"}, Found::Position, 2, false},
        {"an unknown newer than a position proven lost is lost with it", {"?LWWWWWW"}, Found::Position, 3, false},
        {"unknowns everywhere newer than the winnable ones", {"????WWWW"}, Found::Position, 5, true},
        {"every position lost", {"LLLLLL"}, Found::NoneWinnable, 0, false},
        {"the oldest unknown and the rest lost: none known winnable", {"LLLLL?"}, Found::NoneKnown, 0, false},
        {"the oldest found winnable only in a later round", {"LL????", "LL???W"}, Found::Position, 6, true},
        {"newer unknowns lost once a later round proves an older one lost", {"L???WW", "L??LWW"},
         Found::Position, 5, false},
    };
    for (const UnknownCase& c : cases) {
        SCOPED_TRACE(c.behaviour);
        Judge judge(c.rounds);
        const NewestWinnable found = judge.Find();
        EXPECT_EQ(found.found, c.found);
        EXPECT_EQ(found.movesBack, c.movesBack);
        EXPECT_EQ(found.newerUnknown, c.newerUnknown);
        EXPECT_FALSE(judge.AskedTwiceInARound());
    }
}

TEST(NewestWinnable, AnEmptyJournalOrACancelledLookTakesNothingBack)
{
    int probes = 0;
    const auto never = [&](int, int) -> std::optional<Judged> {
        ++probes;
        return Judged::Winnable;
    };
    EXPECT_EQ(FindNewestWinnable(0, 3, never).found, Found::NoMoves);
    EXPECT_EQ(probes, 0) << "a journal of no moves was searched";

    const auto cancelledAtTheSecond = [&](int, int) -> std::optional<Judged> {
        return ++probes == 2 ? std::nullopt : std::optional<Judged>(Judged::Lost);
    };
    const NewestWinnable found = FindNewestWinnable(20, 3, cancelledAtTheSecond);
    EXPECT_EQ(found.found, Found::Cancelled);
    EXPECT_EQ(probes, 2) << "the look went on after it was cancelled";
}

SolverPosition PlainPosition(const Position& p, int jokers)
{
    SolverPosition plain;
    for (std::size_t c = 0; c < p.columns.size(); ++c)
        for (const std::string& name : p.columns[c])
            plain.columns[c].push_back(Card(name));
    for (std::size_t i = 0; i < p.freeCells.size(); ++i)
        plain.freeCells[i] = p.freeCells[i].empty() ? 0 : Card(p.freeCells[i]);
    plain.foundations = p.foundations;
    plain.jokers = jokers;
    return plain;
}

// A probe's search is trusted for what it proves: a line, or a loss with
// every joker held counted. A loss of the ordinary rules alone, where the
// search with the jokers ran out, proves nothing.
TEST(NewestWinnable, TrustsAProbeForWhatItProves)
{
    constexpr const char* kClubsWall = "fc: 9C TC JC QC | f: 1 13 13 13 | 1: 2C 3C 4C 5C 6C 7C 8C | 2: KC";
    constexpr const char* kClubsReversed = "fc: 9C TC JC QC | f: 1 13 13 13 | 1: 2C 8C 7C 6C 5C 4C 3C | 2: KC";
    struct ProbeCase {
        const char* behaviour;
        const char* position;
        int jokers;
        long budget;
        Judged judged;
    };
    const ProbeCase cases[] = {
        {"a line found", kClubsReversed, 1, 100000, Judged::Winnable},
        {"lost, no joker left", kClubsReversed, 0, 100000, Judged::Lost},
        {"lost even with both jokers", kClubsWall, 2, 100000, Judged::Lost},
        {"lost without the jokers, the search with them ran out", kClubsWall, 2, 12, Judged::Unknown},
        {"the search ran out", nullptr, 0, 20, Judged::Unknown},
    };
    for (const ProbeCase& c : cases) {
        SCOPED_TRACE(c.behaviour);
        const SolverPosition position = c.position != nullptr
            ? PlainPosition(Complete(Position::Parse(c.position)), c.jokers)
            : NumberedDealPosition(1, c.jokers);
        SolverLimits limits;
        limits.maxPositions = c.budget;
        limits.maxTime = std::chrono::minutes(1);
        EXPECT_EQ(JudgedBy(position, FindWinningLine(position, limits)), c.judged);
    }
}

// The words say how many moves went back, and that a newer position may be
// winnable where the look could not tell.
TEST(NewestWinnable, IsToldWithTheMovesTakenBack)
{
    EXPECT_EQ(BackToWinnableText({Found::Position, 1}), "Took back 1 move: the deal can be won from here");
    EXPECT_EQ(BackToWinnableText({Found::Position, 12}), "Took back 12 moves: the deal can be won from here");
    const std::string unsure = BackToWinnableText({Found::Position, 3, true});
    EXPECT_EQ(unsure.rfind("Took back 3 moves: the deal can be won from here (", 0), 0u) << unsure;
    EXPECT_NE(unsure.find("too hard to judge in time"), std::string::npos) << unsure;
    for (Found none : {Found::NoMoves, Found::NoneWinnable, Found::NoneKnown})
        EXPECT_EQ(BackToWinnableText({none}).rfind("Nothing taken back: ", 0), 0u);
}

// Clubs alone are left, and clubs never build on each other: the deal is
// won only by digging the two of clubs out with all four free cells, then
// taking the clubs home in order. The three of clubs parked in a free cell
// loses it.
constexpr const char* kClubsToDig = "f: 1 13 13 13 | 1: 2C 9C TC JC QC | 2: 8C 7C 6C 5C 4C 3C | 3: KC";

class BackToWinnableTest : public TableFixture {
protected:
    // The king of clubs from the column it lies in to the next, round
    // columns 3 to 8: a move that neither wins nor loses anything.
    void MoveTheKing()
    {
        const int from = game->table().WhereIs(static_cast<Int16>(Card("KC"))).index;
        ASSERT_TRUE(game->DropOn(static_cast<Int16>(Card("KC")), ColumnPlace(3 + (from - 2) % 6)));
    }

    Judged Truth()
    {
        const SolverPosition now = SolverPositionOf(*game);
        return JudgedBy(now, FindWinningLine(now));
    }
};

// A journal of moves that keep the deal winnable, the move that loses it,
// and moves after: the look lands on the position before the losing move,
// and Undo takes the table back there, from where the deal can be won; one
// Redo makes the losing move again.
TEST_F(BackToWinnableTest, TakesALostGameBackToTheNewestWinnablePosition)
{
    struct JournalCase {
        int before; // moves before the losing one
        int after;  // and after it
    };
    for (const JournalCase c : {JournalCase{0, 0}, {0, 6}, {5, 0}, {3, 17}, {30, 2}}) {
        SCOPED_TRACE(::testing::Message() << c.before << " moves, the losing one, " << c.after << " moves");
        StartUp();
        Lay(Complete(Position::Parse(kClubsToDig)));
        for (int joker : {kJoker1, kJoker2})
            lib.SetCardDisabled(joker, kSet);
        for (int k = 0; k < c.before; ++k)
            MoveTheKing();
        ASSERT_TRUE(game->DropOn(static_cast<Int16>(Card("3C")), FreeCellPlace(1)));
        for (int k = 0; k < c.after; ++k)
            MoveTheKing();
        ASSERT_EQ(Truth(), Judged::Lost);

        const JournalPositions positions(*game);
        const NewestWinnable found = FindNewestWinnable(positions);
        ASSERT_EQ(found.found, Found::Position);
        EXPECT_EQ(found.movesBack, c.after + 1);
        EXPECT_FALSE(found.newerUnknown);

        game->UndoMoves(found.movesBack);
        EXPECT_EQ(game->journal().MovesInJournal(), c.before);
        EXPECT_EQ(Truth(), Judged::Winnable) << "taken back to a table that cannot be won";
        game->mnuRedo_Click();
        EXPECT_EQ(Truth(), Judged::Lost) << "one move on from there could still be won";
        EXPECT_TRUE(windows.shown.empty());
    }
}

// What the verdict found along the journal while the game was played is
// taken as it stands: every position known, the look searches nothing and
// lands where the known verdicts say; the walk back meets the very
// positions Undo would leave.
TEST_F(BackToWinnableTest, TheLookBackSearchesOnlyWhatIsNotKnown)
{
    StartUp();
    Lay(Complete(Position::Parse(kClubsToDig)));
    for (int joker : {kJoker1, kJoker2})
        lib.SetCardDisabled(joker, kSet);
    for (int k = 0; k < 3; ++k)
        MoveTheKing();
    ASSERT_TRUE(game->DropOn(static_cast<Int16>(Card("3C")), FreeCellPlace(1)));
    for (int k = 0; k < 4; ++k)
        MoveTheKing();

    const JournalPositions positions(*game);
    KnownAlong known(static_cast<std::size_t>(positions.Moves()) + 1);
    int walked = 0;
    positions.WalkBack([&](int back, const SolverPosition& position) {
        ++walked;
        EXPECT_EQ(position, positions.Back(back)) << back << " moves back";
        known[static_cast<std::size_t>(back)] = JudgedBy(position, FindWinningLine(position));
    });
    EXPECT_EQ(walked, positions.Moves());

    NewestWinnable found = FindNewestWinnable(positions, {}, nullptr, known);
    EXPECT_EQ(found.found, NewestWinnable::Found::Position);
    EXPECT_EQ(found.movesBack, 5);
    EXPECT_EQ(found.positions, 0) << "searched a position already judged";

    // One position left unknown is searched, and alone.
    known[5].reset();
    found = FindNewestWinnable(positions, {}, nullptr, known);
    EXPECT_EQ(found.movesBack, 5);
    EXPECT_GT(found.positions, 0);
}

} // namespace
} // namespace quorvel::testing
