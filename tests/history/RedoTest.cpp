#include "shell/Appologize.h"
#include "support/FailingTableFixture.h"
#include "support/JournalRecords.h"
#include "support/Positions.h"
#include "table/Geometry.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace quorvel::testing {
namespace {

Int16 Id(const char* name) { return static_cast<Int16>(Card(name)); }

// 9D on TS in column 1, 8C alone in column 2, the run 7H 6C on 5S in column
// 3, AC ready for its foundation on KS, column 5 empty, the king's run KH QS
// alone in column 7, a queen in free cell 1. The rest fill column 6.
Position Laid()
{
    return Complete(Position::Parse("fc: QD | 1: TS 9D | 2: 8C | 3: 5S 7H 6C | 4: KS AC | 5: | 7: KH QS"), 6);
}

using Move = std::function<bool(Game&)>;

Move PlayFree(const char* card) { return [card](Game& g) { return g.PlayFreeCard(Id(card)); }; }
Move Drop(const char* card, Place place) { return [card, place](Game& g) { return g.DropOn(Id(card), place); }; }
Move RunFrom(const char* head) { return [head](Game& g) { return g.MoveRunFrom(Id(head)); }; }

class RedoTest : public FailingTableFixture {
public:
    RedoTest()
    {
        // A hand for Deal, Redeal and the apology's Yes to deal.
        game->table().OrderDeck();
    }

    // Lays the table and makes the moves, each of which must be made.
    void Play(const std::vector<Move>& moves)
    {
        Lay(Laid());
        for (const Move& move : moves)
            ASSERT_TRUE(move(*game)) << "a move of the case was refused";
        windows.shown.clear();
    }

    // A joker into the hand, as the player's click on it takes it.
    void TakeJoker(int joker)
    {
        game->MouseDown(kLeftButton, float(lib.GetCardX(joker) + 35), float(lib.GetCardY(joker) + 50));
        game->MouseUp(kLeftButton, 0, 0);
        ASSERT_EQ(joker == kJoker1 ? game->hand().Joker1Held() : game->hand().Joker2Held(), kSet) << "the joker was not taken";
    }

    // What Redo says with nothing to make again; nothing else may change.
    void ExpectNothingToRedo()
    {
        windows.shown.clear();
        const TableState before = State();
        game->mnuRedo_Click();
        ASSERT_EQ(windows.shown.size(), 1u) << "Redo said nothing";
        EXPECT_EQ(windows.shown[0].text, "Nothing to redo");
        EXPECT_EQ(windows.shown[0].buttons, MsgButtons::Ok);
        EXPECT_EQ(Differences(before, State()), "") << "Redo changed the table with nothing to redo";
    }
};

// Each case: moves made from the laid table, then taken back one at a time;
// Redo makes them again, the last taken back first, and after each the whole
// state (table, library records, journal, counts, what is left to redo) is
// the one the matching Undo started from.
struct RedoCase {
    const char* name;
    std::vector<Move> moves;
    int undos;
};

const std::vector<RedoCase>& RedoCases()
{
    static const std::vector<RedoCase> cases = {
        {"a card to a free cell", {Drop("9D", FreeCellPlace(3))}, 1},
        {"a card onto a column, leaving its own column empty", {Drop("8C", ColumnPlace(1))}, 1},
        {"a free-cell card onto a column", {Drop("9D", FreeCellPlace(2)), Drop("9D", ColumnPlace(1))}, 1},
        {"an ace to its foundation", {PlayFree("AC")}, 1},
        {"a dropped run onto a column", {Drop("7H", ColumnPlace(2))}, 1},
        {"a right-clicked run onto a column", {RunFrom("7H")}, 1},
        {"a right-clicked king's run into an empty column, its head recorded as leaving it empty",
         {RunFrom("KH")}, 1},
        {"four moves of every kind, all taken back",
         {PlayFree("AC"), Drop("7H", ColumnPlace(2)), RunFrom("KH"), Drop("9D", FreeCellPlace(3))}, 4},
        {"four moves, the last two taken back: the first two stay in the journal",
         {PlayFree("AC"), Drop("7H", ColumnPlace(2)), RunFrom("KH"), Drop("9D", FreeCellPlace(3))}, 2},
    };
    return cases;
}

TEST_F(RedoTest, MakesEachMoveTakenBackAgainAsItWasMade)
{
    for (const RedoCase& c : RedoCases()) {
        SCOPED_TRACE(c.name);
        Play(c.moves);
        std::vector<TableState> beforeUndo;
        for (int k = 0; k < c.undos; ++k) {
            beforeUndo.push_back(State());
            game->mnuUndo_Click();
        }
        ASSERT_TRUE(windows.shown.empty()) << "Undo said: " << windows.shown.front().text;

        while (!beforeUndo.empty()) {
            game->mnuRedo_Click();
            EXPECT_EQ(Differences(beforeUndo.back(), State()), "")
                << "the move made again left the table otherwise than before it was taken back";
            beforeUndo.pop_back();
        }
        EXPECT_EQ(TableProblems(*game, lib), "");
        EXPECT_TRUE(windows.shown.empty()) << "a box was shown: " << windows.shown.front().text;
        ExpectNothingToRedo();
    }
}

// The run made again looks as it did when it was first made, and nothing
// stays in hand after its block drag.
TEST_F(RedoTest, ARunMadeAgainLooksAsItDidWhenFirstMade)
{
    Play({Drop("7H", ColumnPlace(2))});
    const QImage moved = surface.Image().copy();
    game->mnuUndo_Click();
    game->mnuRedo_Click();
    EXPECT_TRUE(surface.Image() == moved) << "the table does not look as it did after the run moved";
    EXPECT_FALSE(lib.IsDragging()) << "the run is still in hand";
}

// The menu command and Redo do the same; with nothing taken back, both say so.
TEST_F(RedoTest, TheMenuCommandRedoesOrSaysThereIsNothing)
{
    const std::pair<const char*, std::function<void(Game&)>> ways[] = {
        {"Redo", [](Game& g) { g.mnuRedo_Click(); }},
        {"Redo menu", [](Game& g) { g.mnuRedo_Click(); }},
    };
    for (const auto& [name, run] : ways) {
        SCOPED_TRACE(name);
        Play({Drop("9D", FreeCellPlace(3))});
        ExpectNothingToRedo();
        const TableState moved = State();
        game->mnuUndo_Click();
        windows.shown.clear();
        run(*game);
        EXPECT_EQ(Differences(moved, State()), "");
        EXPECT_TRUE(windows.shown.empty());
    }
}

// Undo Mark takes back several moves at once; Redo makes them again one at a
// time, back to where the table stood. The mark stays spent.
TEST_F(RedoTest, MovesTakenBackByUndoMarkComeBackOneAtATime)
{
    Lay(Laid());
    game->mnuMark_Click();
    const std::vector<Move> moves = {PlayFree("AC"), Drop("7H", ColumnPlace(2)), RunFrom("KH")};
    std::vector<std::pair<std::string, std::vector<UndoRecord>>> after;
    for (const Move& move : moves) {
        ASSERT_TRUE(move(*game));
        after.emplace_back(Describe(*game), JournalOf(*game));
    }
    const TableState stood = State();
    game->mnuUndoMark_Click();
    ASSERT_EQ(Describe(*game), Describe(Laid()));
    ASSERT_EQ(game->journal().Marks(1), -1);

    for (std::size_t k = 0; k < moves.size(); ++k) {
        SCOPED_TRACE("move " + std::to_string(k + 1));
        game->mnuRedo_Click();
        EXPECT_EQ(Describe(*game), after[k].first);
        EXPECT_EQ(JournalOf(*game), after[k].second);
        EXPECT_EQ(game->journal().RedoList().size(), moves.size() - k - 1);
    }
    // Where the table stood, but for the mark Undo Mark spent.
    EXPECT_EQ(Differences(stood, State()), "Marks(1): 1 -> -1; ");
    EXPECT_TRUE(windows.shown.empty());
    ExpectNothingToRedo();
}

// After a move is taken back, each of these leaves nothing to redo.
struct ClearCase {
    const char* name;
    std::function<void(RedoTest&, Game&)> act;
    std::deque<MsgAnswer> answers;
};

TEST_F(RedoTest, ANewMoveADealAndTheApologyLeaveNothingToRedo)
{
    const ClearCase cases[] = {
        {"a new move", [](RedoTest&, Game& g) { ASSERT_TRUE(g.DropOn(Id("6C"), FreeCellPlace(4))); }, {}},
        {"a new move by right-click", [](RedoTest&, Game& g) { ASSERT_TRUE(g.PlayFreeCard(Id("8C"))); }, {}},
        {"Deal", [](RedoTest&, Game& g) { g.mnuDeal_Click(); }, {}},
        {"Redeal", [](RedoTest&, Game& g) { g.mnuRedeal_Click(); }, {}},
        {"a joker's run move, which empties the journal",
         [](RedoTest& t, Game& g) {
             t.TakeJoker(kJoker1);
             ASSERT_TRUE(g.DropOn(Id("7H"), ColumnPlace(5)));
             ASSERT_EQ(g.journal().UndoCount(), 0);
         },
         {}},
        {"the apology answered Yes", [](RedoTest&, Game& g) { Appologize(g, "Subscript out of range"); },
         {MsgAnswer::Yes}},
        // The recovery takes back a move of its own: that one cannot be made
        // again either.
        {"the apology answered No", [](RedoTest&, Game& g) { Appologize(g, "Subscript out of range"); },
         {MsgAnswer::No}},
    };
    for (const ClearCase& c : cases) {
        SCOPED_TRACE(c.name);
        Play({Drop("9D", FreeCellPlace(3)), PlayFree("AC"), Drop("7H", ColumnPlace(2))});
        game->mnuUndo_Click();
        ASSERT_EQ(game->journal().RedoList().size(), 1u);
        windows.answers = c.answers;
        c.act(*this, *game);
        ExpectNothingToRedo();
        EXPECT_TRUE(windows.answers.empty());
    }
}

// A move made again needs no joker and spends none. A joker paid for a single
// card into an empty column: taken back, the joker stays spent; made again,
// the move needs no joker. A joker held at Redo stays held, and the journal
// stays whole, as a joker's run move would empty it.
TEST_F(RedoTest, AMoveMadeAgainNeedsNoJokerAndSpendsNone)
{
    struct JokerCase {
        const char* name;
        int paidWith; // the joker taken for the move, 0 for none
        Move move;
        int heldAtRedo; // the joker taken before Redo, 0 for none
    };
    const JokerCase cases[] = {
        {"a joker's card into an empty column, no joker held", kJoker1, Drop("QD", ColumnPlace(5)), 0},
        {"a joker's card into an empty column, the other joker held", kJoker1, Drop("QD", ColumnPlace(5)), kJoker2},
        {"a run onto a column, a joker held", 0, Drop("7H", ColumnPlace(2)), kJoker1},
    };
    for (const JokerCase& c : cases) {
        SCOPED_TRACE(c.name);
        Lay(Laid());
        ASSERT_TRUE(PlayFree("AC")(*game)) << "no earlier move in the journal";
        if (c.paidWith != 0)
            TakeJoker(c.paidWith);
        ASSERT_TRUE(c.move(*game));
        ASSERT_FALSE(game->hand().JokerHeld());
        const TableState moved = State();
        game->mnuUndo_Click();
        if (c.heldAtRedo != 0)
            TakeJoker(c.heldAtRedo);

        game->mnuRedo_Click();

        const std::string held = c.heldAtRedo == kJoker1 ? "J1.shown: 1 -> 0; Joker1Held: 0 -> -1; "
                                 : c.heldAtRedo == kJoker2 ? "J2.shown: 1 -> 0; Joker2Held: 0 -> -1; "
                                                           : "";
        EXPECT_EQ(Differences(moved, State()), held);
        EXPECT_TRUE(windows.shown.empty()) << "a box was shown: " << windows.shown.front().text;
    }
}

// The last card home, made again, wins the game again.
TEST_F(RedoTest, TheLastCardHomeMadeAgainStartsTheCelebration)
{
    Lay(Complete(Position::Parse("f: 13 13 13 12 | 3: KH")));
    windows.pendingEvents = {[this] { celebration.End(); }};
    ASSERT_TRUE(game->PlayFreeCard(Id("KH")));
    const TableState won = State();
    game->mnuUndo_Click();

    bool celebrated = false;
    windows.pendingEvents = {[this, &celebrated] {
        celebrated = celebration.FinaleRunning() == kSet;
        EXPECT_EQ(Describe(*game), Describe(WonPosition())) << "celebrating a game not won";
        celebration.End();
    }};
    game->mnuRedo_Click();

    EXPECT_TRUE(celebrated) << "no celebration after the winning card came home again";
    EXPECT_EQ(Differences(won, State()), "");
}

// A card still held when Redo is chosen goes back first; then the move is made.
TEST_F(RedoTest, AHeldCardGoesBackBeforeTheMoveIsMadeAgain)
{
    Play({Drop("9D", FreeCellPlace(3))});
    const TableState moved = State();
    game->mnuUndo_Click();
    game->MouseDown(kLeftButton, float(lib.GetCardX(Id("6C")) + 35), float(lib.GetCardY(Id("6C")) + 50));
    ASSERT_EQ(game->hand().Dragging(), kSet);

    game->mnuRedo_Click();

    EXPECT_EQ(Differences(moved, State()), "") << "the held card did not go back, or the move was not made";
    EXPECT_EQ(TableProblems(*game, lib), "");
}

// An error while the move is made again ends in the apology; whichever the
// answer, nothing is left to redo.
TEST_F(RedoTest, AnErrorInRedoEndsInTheApology)
{
    for (const MsgAnswer answer : {MsgAnswer::Yes, MsgAnswer::No}) {
        SCOPED_TRACE(answer == MsgAnswer::Yes ? "Yes" : "No");
        Play({Drop("9D", FreeCellPlace(3)), PlayFree("AC"), Drop("7H", ColumnPlace(2))});
        game->mnuUndo_Click();
        windows.answers = {answer};
        failing.FailOn("DealCard", 1, "Injected failure");

        game->mnuRedo_Click();

        ASSERT_GE(windows.shown.size(), 1u) << "no apology";
        EXPECT_EQ(windows.shown[0].caption, "Quorvel Unknown Bug");
        EXPECT_TRUE(game->journal().RedoList().empty()) << "moves are left to redo after the apology";
    }
}

} // namespace
} // namespace quorvel::testing
