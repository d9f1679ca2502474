#include "moves/GamePosition.h"
#include "moves/Rules.h"
#include "moves/Solver.h"
#include "shell/HintLine.h"

#include "support/Positions.h"
#include "support/TableFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <sstream>
#include <string>

namespace quorvel::testing {
namespace {

using Kind = SolverPlace::Kind;

SolverPosition SolverPositionOf(const Position& p, int jokers = 0)
{
    SolverPosition s;
    for (int c = 0; c < 8; ++c)
        for (const std::string& name : p.columns[c])
            s.columns[c].push_back(Card(name));
    for (int i = 0; i < 4; ++i)
        s.freeCells[i] = p.freeCells[i].empty() ? 0 : Card(p.freeCells[i]);
    s.foundations = p.foundations;
    s.jokers = jokers;
    return s;
}

std::string PlaceName(const SolverPlace& place)
{
    switch (place.kind) {
    case Kind::Column:
        return "column " + std::to_string(place.index);
    case Kind::FreeCell:
        return "free cell " + std::to_string(place.index);
    case Kind::Foundation:
        return "foundation " + std::to_string(place.index);
    }
    return "?";
}

std::string Describe(const LineMove& m)
{
    std::string text = CardName(m.card);
    if (m.count > 1)
        text += " and the " + std::to_string(m.count - 1) + (m.count == 2 ? " card" : " cards") + " on it";
    text += " from " + PlaceName(m.from) + " to " + PlaceName(m.to);
    return m.spendsJoker ? text + " with a joker" : text;
}

// Makes a line's moves one by one on a plain table, each judged first by the
// game's own rules (Rules.h, with the real card library's ranks, suits and
// colours), as the player's right-click or drag would be judged.
class Referee {
public:
    explicit Referee(const SolverPosition& start) : table_(start) {}

    // "" when the move is legal here and made; otherwise why it is not.
    std::string Make(const LineMove& m)
    {
        std::vector<int> moving;
        std::string why = Take(m, moving);
        if (why.empty())
            why = Judge(m, moving);
        if (!why.empty())
            return Describe(m) + ": " + why;
        Put(m, moving);
        return "";
    }

    bool Won() const
    {
        for (int top : table_.foundations)
            if (top != 13)
                return false;
        return true;
    }
    const SolverPosition& Table() const { return table_; }

private:
    int OpenCells() const
    {
        int open = 0;
        for (int card : table_.freeCells)
            open += card == 0 ? 1 : 0;
        return open;
    }

    // The cards that would leave, or why they cannot.
    std::string Take(const LineMove& m, std::vector<int>& moving) const
    {
        if (m.count < 1)
            return "no cards";
        if (m.from.kind == Kind::FreeCell) {
            if (m.count != 1 || table_.freeCells.at(m.from.index - 1) != m.card)
                return "the free cell does not hold it";
            moving = {m.card};
            return "";
        }
        if (m.from.kind != Kind::Column)
            return "a card on a foundation never comes back";
        const auto& column = table_.columns.at(m.from.index - 1);
        if (static_cast<int>(column.size()) < m.count || column[column.size() - m.count] != m.card)
            return "that many cards do not lie on it there";
        moving.assign(column.end() - m.count, column.end());
        return "";
    }

    std::string Judge(const LineMove& m, const std::vector<int>& moving) const
    {
        if (m.spendsJoker && table_.jokers == 0)
            return "no joker is left";
        bool legalWithoutJoker = true;
        if (m.count > 1) {
            for (std::size_t k = 1; k < moving.size(); ++k)
                legalWithoutJoker = legalWithoutJoker && BuildsOn(lib_, moving[k], moving[k - 1]);
            legalWithoutJoker = legalWithoutJoker && m.count <= RunLimit(OpenCells());
            if (m.to.kind != Kind::Column)
                return "a run goes only to a column";
        }
        switch (m.to.kind) {
        case Kind::Foundation:
            if (lib_.GetCardSuit(m.card) != m.to.index)
                return "another suit's foundation";
            if (!IsNextOnFoundation(lib_.GetCardValue(m.card), table_.foundations.at(m.to.index - 1)))
                return "not the next card of its foundation";
            break;
        case Kind::FreeCell:
            if (m.from.kind == Kind::FreeCell)
                return "from one free cell to another";
            if (table_.freeCells.at(m.to.index - 1) != 0)
                return "the free cell is taken";
            break;
        case Kind::Column: {
            if (m.from == m.to)
                return "onto its own column";
            const auto& column = table_.columns.at(m.to.index - 1);
            if (column.empty()) {
                legalWithoutJoker = legalWithoutJoker && IsKing(lib_, m.card);
            } else {
                const bool builds = BuildsOn(lib_, m.card, column.back());
                // A joker lets only a stack onto a card it does not build on.
                if (!builds && (m.count == 1 || !m.spendsJoker))
                    return "does not build on " + CardName(column.back());
                legalWithoutJoker = legalWithoutJoker && builds;
            }
            break;
        }
        }
        if (!legalWithoutJoker && !m.spendsJoker)
            return "breaks a rule without a joker";
        if (legalWithoutJoker && m.spendsJoker)
            return "spends a joker on a move the rules allow";
        return "";
    }

    void Put(const LineMove& m, const std::vector<int>& moving)
    {
        if (m.from.kind == Kind::FreeCell)
            table_.freeCells[m.from.index - 1] = 0;
        else
            table_.columns[m.from.index - 1].resize(table_.columns[m.from.index - 1].size() - moving.size());
        if (m.to.kind == Kind::Foundation)
            table_.foundations[m.to.index - 1] = lib_.GetCardValue(m.card);
        else if (m.to.kind == Kind::FreeCell)
            table_.freeCells[m.to.index - 1] = m.card;
        else
            table_.columns[m.to.index - 1].insert(table_.columns[m.to.index - 1].end(), moving.begin(), moving.end());
        if (m.spendsJoker)
            --table_.jokers;
    }

    SolverPosition table_;
    CardTable lib_;
};

// Every move of the line legal in turn, and all four foundations complete at
// the end. "" when so.
std::string LineProblems(const SolverPosition& start, const std::vector<LineMove>& line)
{
    Referee referee(start);
    for (std::size_t k = 0; k < line.size(); ++k) {
        const std::string why = referee.Make(line[k]);
        if (!why.empty())
            return "move " + std::to_string(k + 1) + ", " + why;
    }
    return referee.Won() ? "" : "the line ends before every card is home";
}

// The foundation of the suit after the card's own, which never takes it.
int CardSuitAfter(int card) { return ((card - 1) / 13 + 1) % 4 + 1; }

const char* VerdictName(SolverVerdict verdict)
{
    switch (verdict) {
    case SolverVerdict::WinningLine:
        return "a winning line";
    case SolverVerdict::NoWinningLine:
        return "no winning line";
    case SolverVerdict::GaveUp:
        return "gave up";
    case SolverVerdict::Cancelled:
        return "cancelled";
    }
    return "?";
}

// A search whose budget ends it by size alone, so that its outcome is the
// same on a busy machine as on a quiet one.
SolverLimits CountedLimits(bool useJokers = true)
{
    SolverLimits limits;
    limits.maxPositions = 400000;
    limits.maxTime = std::chrono::minutes(1);
    limits.useJokers = useJokers;
    return limits;
}

struct SolverCase {
    const char* name;
    const char* position;
    int jokers;
    SolverVerdict verdict;
    bool jokersCounted;
    // When not empty: the line's first move, as Describe writes it.
    const char* firstMove = "";
};

// The clubs from the two up lie in one column, the nine to the queen fill the
// free cells: only a king may go into an empty column, and every card of
// that column waits for the one under it.
constexpr const char* kClubsWall = "fc: 9C TC JC QC | f: 1 13 13 13 | 1: 2C 3C 4C 5C 6C 7C 8C | 2: KC";
// The same with the three to the eight in reverse: one stack moved with a
// joker uncovers the two, and the rest follow it home.
constexpr const char* kClubsReversed = "fc: 9C TC JC QC | f: 1 13 13 13 | 1: 2C 8C 7C 6C 5C 4C 3C | 2: KC";
// The two of hearts under a king, or under a queen, with the free cells full
// of hearts waiting for it: the king may go into an empty column, the queen
// only with a joker.
constexpr const char* kKingOnTwo = "fc: 3H 4H 5H 6H | f: 13 13 13 1 | 1: 2H KH | 2: QH JH TH 9H 8H 7H";
constexpr const char* kQueenOnTwo = "fc: 3H 4H 5H 6H | f: 13 13 13 1 | 1: 2H QH | 2: KH JH TH 9H 8H 7H";
// The two of hearts under the run 9H 8S 7H, whose head builds on the ten of
// spades; nothing else will ever take the eight or the seven. With two free
// cells open the run moves (whole, or card by card through them); with one
// it may not, and the four empty columns add nothing.
constexpr const char* kRunTwoCellsOpen =
    "fc: 3H 4H -- -- | f: 13 13 6 1 | 1: 7S 2H 9H 8S 7H | 2: 5H TS | 3: 6H JS QH KS | 5: JH | 6: 9S 8H TH QS KH";
constexpr const char* kRunOneCellOpen =
    "fc: 3H 4H 5H -- | f: 13 13 6 1 | 1: 7S 2H 9H 8S 7H | 2: TS | 3: 6H JS QH KS | 5: JH | 6: 9S 8H TH QS KH";

const SolverCase kCases[] = {
    {"a won table needs no move", "f: 13 13 13 13", 0, SolverVerdict::WinningLine, false},
    {"three cards from home", "f: 13 13 12 11 | 1: KS | 2: KH QH", 0, SolverVerdict::WinningLine, false,
     "QH from column 2 to foundation 4"},
    {"a wall of clubs is lost", kClubsWall, 0, SolverVerdict::NoWinningLine, false},
    {"a wall of clubs is lost even with both jokers", kClubsWall, 2, SolverVerdict::NoWinningLine, true},
    {"reversed clubs are lost without a joker", kClubsReversed, 0, SolverVerdict::NoWinningLine, false},
    {"reversed clubs are won with one joker's stack move", kClubsReversed, 1, SolverVerdict::WinningLine, true},
    {"a king goes into an empty column", kKingOnTwo, 0, SolverVerdict::WinningLine, false,
     "KH from column 1 to column 3"},
    {"a queen may not go into an empty column", kQueenOnTwo, 0, SolverVerdict::NoWinningLine, false},
    {"a queen goes into an empty column with a joker", kQueenOnTwo, 1, SolverVerdict::WinningLine, true,
     "QH from column 1 to column 3 with a joker"},
    {"a run of three leaves with two free cells open", kRunTwoCellsOpen, 0, SolverVerdict::WinningLine, false},
    {"a run of three stays with one free cell open and empty columns", kRunOneCellOpen, 0,
     SolverVerdict::NoWinningLine, false},
};

TEST(Solver, FindsTheWinningLineOrProvesThereIsNone)
{
    for (const SolverCase& c : kCases) {
        SCOPED_TRACE(c.name);
        const SolverPosition start = SolverPositionOf(Position::Parse(c.position), c.jokers);
        const SolverResult result = FindWinningLine(start, CountedLimits());
        ASSERT_EQ(VerdictName(result.verdict), std::string(VerdictName(c.verdict)));
        EXPECT_EQ(result.jokersCounted, c.jokersCounted) << "whether the verdict counted the jokers";
        if (c.verdict != SolverVerdict::WinningLine) {
            EXPECT_TRUE(result.line.empty());
            continue;
        }
        EXPECT_EQ(LineProblems(start, result.line), "");
        EXPECT_TRUE(LineWins(start, result.line));
        if (*c.firstMove != '\0') {
            ASSERT_FALSE(result.line.empty());
            EXPECT_EQ(Describe(result.line.front()), c.firstMove);
        }
    }
}

TEST(Solver, AStackMovedWithAJokerIsNamedByItsHead)
{
    const SolverPosition start = SolverPositionOf(Position::Parse(kClubsReversed), 2);
    const SolverResult result = FindWinningLine(start, CountedLimits());
    ASSERT_EQ(result.verdict, SolverVerdict::WinningLine);
    ASSERT_FALSE(result.line.empty());
    const LineMove& first = result.line.front();
    EXPECT_EQ(CardName(first.card), "8C");
    EXPECT_EQ(first.count, 6);
    EXPECT_TRUE(first.spendsJoker);
    int spent = 0;
    for (const LineMove& m : result.line)
        spent += m.spendsJoker ? 1 : 0;
    EXPECT_EQ(spent, 1) << "a second joker was spent where none was needed";
}

TEST(Solver, LeavesTheJokersOutWhenTold)
{
    const SolverPosition start = SolverPositionOf(Position::Parse(kQueenOnTwo), 2);
    const SolverResult result = FindWinningLine(start, CountedLimits(false));
    EXPECT_EQ(result.verdict, SolverVerdict::NoWinningLine);
    EXPECT_FALSE(result.jokersCounted);
}

// A deal's search cannot end within a handful of positions.
TEST(Solver, GivesUpWhenTheBudgetRunsOutAndStopsWhenCancelled)
{
    SolverPosition deal;
    for (int card = 1; card <= 52; ++card)
        deal.columns[(card * 7) % 8].push_back(card);
    SolverLimits tight = CountedLimits();
    tight.maxPositions = 20;
    EXPECT_EQ(VerdictName(FindWinningLine(deal, tight).verdict), std::string("gave up"));

    SolverLimits quick = CountedLimits();
    quick.maxTime = std::chrono::milliseconds(0);
    EXPECT_EQ(VerdictName(FindWinningLine(deal, quick).verdict), std::string("gave up"));

    std::atomic<bool> cancel{true};
    const SolverResult cancelled = FindWinningLine(deal, CountedLimits(), &cancel);
    EXPECT_EQ(VerdictName(cancelled.verdict), std::string("cancelled"));
    EXPECT_LT(cancelled.positions, 2000) << "the search ran on after it was cancelled";
}

// After the ordinary rules ran out of budget, the jokers' search tries only
// the rule-breaking moves a player reaches for first. When it runs out of
// those, nothing is proved: the moves it left out may win. Tables where
// they do, from deals 42 and 76 after a random player's moves: with the
// ordinary rules given one position, the search must not call them lost
// with the joker in hand.
TEST(Solver, JokerMovesLeftOutProveNothing)
{
    const char* const tables[] = {
        "fc: 2S QC 3H 4H | f: 0 0 0 1 | 1: 5S 4D JC JH 8H 4S 3D 2C | 2: JS 2H JD 9S 9D 6H 8C 7D 6S 5D"
        " | 3: KS 7S QS TD | 4: KD 6C 3C | 5: AS 8S 3S KH TH 9C 8D | 6: AD QH | 7: 4C 5H 5C TC 2D KC QD"
        " | 8: TS 7H AC 9H 7C 6D",
        "fc: 4H 4C 8S 8C | 1: 7H TS 5C 2C AS KC QH | 2: JS KD 3C 9C 4S | 3: 3D TH KH 7D 2S | 4: AC AD 5H 9H TC"
        " | 5: JH QS 3H 6H 6S | 6: JD 6D KS 7C 5S QD JC TD 9S 8D 7S | 7: 9D 4D AH 6C | 8: 8H QC 5D 2H 3S 2D",
    };
    for (const char* table : tables) {
        SCOPED_TRACE(table);
        const SolverPosition start = SolverPositionOf(Position::Parse(table), 1);
        const SolverResult won = FindWinningLine(start, CountedLimits());
        ASSERT_EQ(VerdictName(won.verdict), std::string("a winning line")) << "the table is won with its joker";
        EXPECT_EQ(LineProblems(start, won.line), "");

        SolverLimits starved = CountedLimits();
        starved.maxPositions = 1;
        starved.jokerPositions = 100000;
        const SolverResult result = FindWinningLine(start, starved);
        EXPECT_FALSE(result.verdict == SolverVerdict::NoWinningLine && result.jokersCounted)
            << "\"Cannot be won\" said of a table the joker wins";
        EXPECT_EQ(VerdictName(result.verdict), std::string("gave up"));
    }
}

TEST(Solver, RefusesAPositionThatIsNotOneDeck)
{
    SolverPosition missing = SolverPositionOf(Position::Parse("f: 13 13 13 12"));
    EXPECT_THROW(FindWinningLine(missing), std::invalid_argument);
    SolverPosition twice = SolverPositionOf(Position::Parse("f: 13 13 13 12 | 1: KH"));
    twice.freeCells[0] = Card("KH");
    EXPECT_THROW(FindWinningLine(twice), std::invalid_argument);
}

// Freshly dealt games, shuffled and dealt by the game itself.
class SolverOnDeals : public TableFixture {
protected:
    SolverPosition Deal(std::uint64_t seed)
    {
        StartUpDealing(seed);
        SolverPosition p = SolverPositionOf(PositionOf(*game), 2);
        return p;
    }
};

TEST_F(SolverOnDeals, EveryLineFoundWinsTheDealByTheRules)
{
    int won = 0;
    for (std::uint64_t seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(::testing::Message() << "deal from seed " << seed);
        const SolverPosition start = Deal(seed);
        const SolverResult result = FindWinningLine(start, CountedLimits());
        if (result.verdict != SolverVerdict::WinningLine)
            continue;
        ++won;
        EXPECT_EQ(LineProblems(start, result.line), "");
    }
    EXPECT_GE(won, 10) << "most deals are won, and the search finds them";
}

// The hint shows only the first move; the player makes it and asks again. The
// hint keeps the line it found and answers from its rest while that still
// wins (HintLine); it searches anew only from a table the line no longer
// fits. Either way, hint after hint ends in a won deal.
TEST_F(SolverOnDeals, FollowingTheFirstMoveEachTimeWinsTheDeal)
{
    for (std::uint64_t seed = 1; seed <= 3; ++seed) {
        SCOPED_TRACE(::testing::Message() << "deal from seed " << seed);
        Referee referee(Deal(seed));
        HintLine kept;
        for (int hint = 1; !referee.Won(); ++hint) {
            ASSERT_LE(hint, 300) << "the hints go round in circles";
            std::vector<LineMove> line;
            if (auto rest = kept.WinningRest(referee.Table())) {
                line = *rest;
            } else {
                const SolverResult result = FindWinningLine(referee.Table(), CountedLimits());
                ASSERT_EQ(VerdictName(result.verdict), std::string("a winning line")) << "at hint " << hint;
                line = result.line;
                kept.Remember(referee.Table(), line);
            }
            ASSERT_FALSE(line.empty());
            ASSERT_EQ(referee.Make(line.front()), "") << "at hint " << hint;
        }
    }
}

// The hint remembers the line it showed: once the player has made some of its
// moves, the rest still wins from where they stand, and a line that misses a
// move or breaks a rule does not.
TEST_F(SolverOnDeals, AKeptLineIsCheckedMoveByMove)
{
    const SolverPosition start = Deal(1);
    const SolverResult result = FindWinningLine(start, CountedLimits());
    ASSERT_EQ(result.verdict, SolverVerdict::WinningLine);
    ASSERT_GT(result.line.size(), 20u);
    Referee referee(start);
    for (std::size_t k = 0; k < 10; ++k)
        ASSERT_EQ(referee.Make(result.line[k]), "");
    const std::vector<LineMove> rest(result.line.begin() + 10, result.line.end());
    EXPECT_TRUE(LineWins(referee.Table(), rest));

    std::vector<LineMove> skipped = rest;
    skipped.erase(skipped.begin());
    EXPECT_FALSE(LineWins(referee.Table(), skipped)) << "a line that misses a move";

    std::vector<LineMove> wrongSuit = rest;
    LineMove& first = wrongSuit.front();
    first.count = 1;
    first.to = {Kind::Foundation, CardSuitAfter(first.card)};
    EXPECT_FALSE(LineWins(referee.Table(), wrongSuit)) << "a card sent to another suit's foundation";

    EXPECT_FALSE(LineWins(referee.Table(), {})) << "no moves, and cards still out";
}

// Deal 617 is one of the two of deals 1-10,000 that no line wins by the
// ordinary rules (fc-solve agrees); a joker's move saves it. Its whole
// search is about 120,000 positions: the verdict must not be "gave up".
// One joker is enough, so with both in hand the line spends one and leaves
// the other for later (the first line the jokers' search finds spends both).
TEST(SolverOnNumberedDeals, Deal617IsLostWithoutAJokerAndWonWithThem)
{
    const SolverResult lost = FindWinningLine(NumberedDealPosition(617, 0), CountedLimits());
    EXPECT_EQ(VerdictName(lost.verdict), std::string("no winning line"));

    for (int jokers : {1, 2}) {
        SCOPED_TRACE(::testing::Message() << jokers << " jokers in hand");
        const SolverPosition withJokers = NumberedDealPosition(617, jokers);
        const SolverResult won = FindWinningLine(withJokers, CountedLimits());
        ASSERT_EQ(VerdictName(won.verdict), std::string("a winning line"));
        EXPECT_EQ(LineProblems(withJokers, won.line), "");
        EXPECT_EQ(std::count_if(won.line.begin(), won.line.end(), [](const LineMove& m) { return m.spendsJoker; }),
                  1);
    }
}

// Deal 818, whose ordinary line takes some 5,700 positions to find: with
// the ordinary rules' budget cut to 2,000 they run out, and the jokers'
// search, with a budget of its own, wins at once by spending one. The line
// may spend a joker the deal does not need, and a larger budget could tell.
TEST(SolverOnNumberedDeals, TheJokersAreTriedWhenTheOrdinaryRulesGiveUp)
{
    const SolverPosition start = NumberedDealPosition(818, 2);
    SolverLimits limits;
    limits.maxPositions = 2000;
    limits.jokerPositions = 50000;
    limits.maxTime = std::chrono::minutes(1);
    const SolverResult result = FindWinningLine(start, limits);
    ASSERT_EQ(VerdictName(result.verdict), std::string("a winning line"));
    EXPECT_EQ(VerdictName(result.ordinary), std::string("gave up"));
    EXPECT_TRUE(MoreBudgetCouldTell(start, result));
    EXPECT_TRUE(result.jokersCounted);
    EXPECT_EQ(LineProblems(start, result.line), "");
    EXPECT_TRUE(std::any_of(result.line.begin(), result.line.end(), [](const LineMove& m) { return m.spendsJoker; }));
}

// Fresh deals with both jokers in hand on which the hint's search, within
// its own budget, once answered "No hint found", each with what saves it.
TEST(SolverOnNumberedDeals, FreshDealsTheHintOnceGaveUpOnAreWon)
{
    struct Case {
        long deal;
        const char* saved;
    };
    const Case cases[] = {
        // The jokers' search, counting nothing for a joker held, spent both
        // on its first moves and was left with the ordinary search again.
        {8368, "the jokers kept for where the ordinary moves run out"},
        {18598, "the jokers kept for where the ordinary moves run out"},
        // Started from the table alone, the jokers' search gave up; it also
        // starts where the ordinary rules' search got furthest.
        {13593, "the jokers' search started where the ordinary rules got furthest"},
        {29707, "the jokers' search started where the ordinary rules got furthest"},
        // The ordinary rules proved it lost; every rule-breaking move tried
        // from the table alone did not find the win in the rest.
        {16129, "the jokers' search after a proof started where the proof got furthest"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "deal " << c.deal << ": " << c.saved);
        const SolverPosition start = NumberedDealPosition(c.deal, 2);
        SolverLimits hints;
        hints.maxTime = std::chrono::minutes(1);
        const SolverResult result = FindWinningLine(start, hints);
        EXPECT_EQ(VerdictName(result.verdict), std::string("a winning line"));
        if (result.verdict == SolverVerdict::WinningLine) {
            EXPECT_EQ(LineProblems(start, result.line), "");
        }
    }
}

// Deals whose lines ran past 250 moves (12368 to 395), where a dive was
// turned back wherever another part of the search had been and wandered
// round it: a player following the hint would see the same cards shuffled
// back and forth for a hundred moves. The first three were that long before
// the search dug cards out, the others with the digs alone.
TEST(SolverOnNumberedDeals, ALineDoesNotWanderRoundWhereTheSearchHadBeen)
{
    for (long deal : {12368L, 4530L, 13167L, 28371L, 28133L, 22748L}) {
        SCOPED_TRACE(::testing::Message() << "deal " << deal);
        const SolverPosition start = NumberedDealPosition(deal, 0);
        const SolverResult result = FindWinningLine(start, CountedLimits());
        ASSERT_EQ(VerdictName(result.verdict), std::string("a winning line"));
        EXPECT_LE(result.line.size(), 150u) << "a line a player would not follow";
    }
}

// Deals on which the best-first queues alone keep 200,000 positions without
// finding a line, where the dives beside them find one in some thousands:
// at 20,000 positions, a search whose dives did not dive gives up.
TEST(SolverOnNumberedDeals, TheDivesWinWhereTheQueuesSpreadWide)
{
    for (long deal : {36L, 1466L}) {
        SCOPED_TRACE(::testing::Message() << "deal " << deal);
        const SolverPosition start = NumberedDealPosition(deal, 0);
        SolverLimits limits = CountedLimits(false);
        limits.maxPositions = 20000;
        const SolverResult result = FindWinningLine(start, limits);
        ASSERT_EQ(VerdictName(result.verdict), std::string("a winning line"));
        EXPECT_EQ(LineProblems(start, result.line), "");
    }
}

// A player who follows the line sees no detour: no move the win does not
// need, and no card moved twice where one move would have done (a card
// parked on its way home, a card moved and moved back). Each is checked on
// the line itself: the line without the move, or with the card's two moves
// made as one, no longer wins.
TEST(SolverOnNumberedDeals, ALineHasNoDetours)
{
    // Deals whose lines as first found hold such detours.
    for (long deal : {5L, 6L, 7L, 9L}) {
        SCOPED_TRACE(::testing::Message() << "deal " << deal);
        const SolverPosition start = NumberedDealPosition(deal, 0);
        const SolverResult result = FindWinningLine(start, CountedLimits());
        ASSERT_EQ(result.verdict, SolverVerdict::WinningLine);
        const std::vector<LineMove>& line = result.line;
        for (std::size_t i = 0; i < line.size(); ++i) {
            if (line[i].to.kind == Kind::Foundation)
                continue;
            std::vector<LineMove> without = line;
            without.erase(without.begin() + static_cast<std::ptrdiff_t>(i));
            EXPECT_FALSE(LineWins(start, without)) << "move " << i + 1 << ", " << Describe(line[i]) << ", is not needed";
            std::size_t next = i + 1;
            while (next < line.size() && line[next].card != line[i].card)
                ++next;
            if (next == line.size() || line[next].count != line[i].count)
                continue;
            for (std::size_t at : {i, next}) {
                std::vector<LineMove> merged = line;
                merged[at].from = line[i].from;
                merged[at].to = line[next].to;
                merged.erase(merged.begin() + static_cast<std::ptrdiff_t>(at == i ? next : i));
                EXPECT_FALSE(LineWins(start, merged))
                    << Describe(line[i]) << " then " << Describe(line[next]) << ": one move would do";
            }
        }
    }
}

TEST(Solver, AKeptLineThatNeedsAJokerWinsOnlyWithOne)
{
    const SolverPosition withJoker = SolverPositionOf(Position::Parse(kQueenOnTwo), 1);
    const SolverResult result = FindWinningLine(withJoker, CountedLimits());
    ASSERT_EQ(result.verdict, SolverVerdict::WinningLine);
    EXPECT_TRUE(LineWins(withJoker, result.line));

    const SolverPosition withoutJoker = SolverPositionOf(Position::Parse(kQueenOnTwo), 0);
    EXPECT_FALSE(LineWins(withoutJoker, result.line)) << "a joker spent that the player no longer has";
    std::vector<LineMove> unpaid = result.line;
    unpaid.front().spendsJoker = false;
    EXPECT_FALSE(LineWins(withJoker, unpaid)) << "a queen into an empty column without a joker";
}

} // namespace
} // namespace quorvel::testing
