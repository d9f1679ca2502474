#include "shell/Appologize.h"
#include "shell/Finale.h"
#include "shell/Settings.h"
#include "support/FailingTableFixture.h"
#include "support/JournalRecords.h"
#include "support/Positions.h"
#include "table/Geometry.h"

#include <gtest/gtest.h>

#include <array>
#include <deque>
#include <functional>
#include <map>
#include <tuple>

namespace quorvel::testing {
namespace {

class AppologizeTest : public FailingTableFixture {
protected:
    AppologizeTest()
    {
        // A hand to redeal: the deck the other way round.
        std::array<int, kDeckSize> reversed{};
        for (int i = 1; i <= kDeckSize; ++i)
            reversed[i - 1] = kDeckSize + 1 - i;
        game->table().SetDeck(reversed, 0);
    }
};

std::string Apology(const std::string& shownDescription)
{
    return std::string("Sorry if your play was spoiled by this error!\n\r")
        + "Please let me know about this error \n\r" + shownDescription + "\n\r"
        + (settings::kHasContactAddress ? std::string("Email: ") + settings::kContactAddress
                                        : std::string("How to report it: ") + settings::kReportingGuide)
        + "\n\r" + "I am going to redeal the hand for you now\n\r"
        + "Click YES to redeal, NO to try to recover";
}

TEST_F(AppologizeTest, ShowsSixLinesWithTheDescriptionInCapitals)
{
    const std::pair<const char*, const char*> descriptions[] = {
        {"Subscript out of range", "SUBSCRIPT OUT OF RANGE"},
        {"Invalid card id 0", "INVALID CARD ID 0"},
        {"", ""},
    };
    Lay(Complete({}));
    for (const auto& [description, shown] : descriptions) {
        SCOPED_TRACE(description);
        windows.shown.clear();
        windows.answers = {MsgAnswer::No};

        Appologize(*game, description);

        ASSERT_EQ(windows.shown.size(), 2u);
        EXPECT_EQ(windows.shown[0].text, Apology(shown));
        EXPECT_EQ(windows.shown[0].buttons, MsgButtons::YesNo);
        EXPECT_EQ(windows.shown[0].caption, "Quorvel Unknown Bug");
        // No, with nothing recorded: the journal stays empty.
        EXPECT_EQ(windows.shown[1].text, "Nothing to undo");
        EXPECT_EQ(game->journal().UndoCount(), 0);
    }
}

// The table after two moves: first 5H from column 3 to free cell 1, then 9C
// from column 2 onto TD.
Position AfterTwoMoves()
{
    return Complete(Position::Parse("fc: 5H | 1: KS TD 9C | 2: QH 7C | 3: 4D"));
}
const std::vector<UndoRecord> kFirstMove = {ColumnRecord("5H", 3, 1)};
const std::vector<UndoRecord> kSecondMove = {ColumnRecord("9C", 2, 2)};

Position AfterFirstMoveTakenBack()
{
    Position p = AfterTwoMoves();
    p.columns[2] = {"4D", "5H"};
    p.freeCells = {};
    return p;
}

// Where the error comes from: a handler and the first library call it makes
// there, which is made to fail before anything has changed.
struct Trigger {
    const char* name;
    const char* operation;
    std::function<void(Game&)> run;
};

const Trigger kTriggers[] = {
    {"RightButtonPress", "PointInFreeCard", [](Game& g) { g.MouseDown(kRightButton, 230, 140); }},
    {"LeftButtonPress", "PointInFreeCard", [](Game& g) { g.MouseDown(kLeftButton, 30, 140); }},
    {"CardRelease", "EndDrag",
     [](Game& g) {
         // 7C, the top card of column 2, picked up.
         g.hand().Grip(static_cast<Int16>(Card("7C")), {121, 117});
         g.hand().HoldCard();
         g.MouseUp(kLeftButton, 130, 140);
     }},
    {"CardDragMove", "DoDrag",
     [](Game& g) {
         // 7C, the top card of column 2, picked up and carried.
         g.MouseDown(kLeftButton, 156, 160);
         g.MouseMove(300, 300);
     }},
    {"StackDragMove", "BlockDrag",
     [](Game& g) {
         // The run TD 9C of column 1, picked up at TD and carried.
         g.MouseDown(kLeftButton, 60, 125);
         g.MouseMove(300, 300);
     }},
    {"StackRelease", "EndBlockDrag",
     [](Game& g) {
         g.hand().ArmStack();
         g.hand().CarryStack();
         g.MouseUp(kLeftButton, 130, 140);
     }},
    {"Undo", "AdjustCardBlocked", [](Game& g) { g.mnuUndo_Click(); }},
};

// What the player answers, with how much of the journal there was.
struct Answer {
    const char* name;
    MsgAnswer answer;
    bool bothMovesRecorded;
};

const Answer kAnswers[] = {
    {"YesRedealsTheHand", MsgAnswer::Yes, true},
    {"NoTakesBackTheMoveBelow", MsgAnswer::No, true},
    {"NoWithOneRecordFindsNothing", MsgAnswer::No, false},
};

// The failed call's description as the apology shows it, in capitals.
const std::map<std::string, std::string> kShownDescription = {
    {"PointInFreeCard", "INJECTED FAILURE IN POINTINFREECARD"},
    {"EndDrag", "INJECTED FAILURE IN ENDDRAG"},
    {"DoDrag", "INJECTED FAILURE IN DODRAG"},
    {"BlockDrag", "INJECTED FAILURE IN BLOCKDRAG"},
    {"EndBlockDrag", "INJECTED FAILURE IN ENDBLOCKDRAG"},
    {"AdjustCardBlocked", "INJECTED FAILURE IN ADJUSTCARDBLOCKED"},
};

void PrintTo(const Trigger& t, std::ostream* out) { *out << t.name; }
void PrintTo(const Answer& a, std::ostream* out) { *out << a.name; }

class ErrorPath : public AppologizeTest,
                  public ::testing::WithParamInterface<std::tuple<Trigger, Answer>> {};

TEST_P(ErrorPath, EndsInTheApologyAndItsAnswer)
{
    const auto& [trigger, answer] = GetParam();
    Lay(AfterTwoMoves());
    if (answer.bothMovesRecorded)
        Post(*game, kFirstMove);
    Post(*game, kSecondMove);
    windows.answers = {answer.answer};
    failing.FailOn(trigger.operation, 1);

    trigger.run(*game);

    ASSERT_GT(failing.Failed(), 0) << "the " << trigger.name << " handler made no " << trigger.operation
                                   << " call, so no error was injected";
    ASSERT_FALSE(windows.shown.empty()) << "the error was not answered with the apology";
    EXPECT_EQ(windows.shown[0].text, Apology(kShownDescription.at(trigger.operation)));
    EXPECT_EQ(game->journal().UndoCount(), 0);
    // Nothing is left in hand: the next release must not drop a card from
    // the table the error interrupted.
    EXPECT_EQ(game->hand().Dragging(), 0);
    EXPECT_EQ(game->hand().BlockPending(), 0);
    EXPECT_EQ(game->hand().BlockDragging(), 0);

    if (answer.answer == MsgAnswer::Yes) {
        EXPECT_EQ(windows.shown.size(), 1u);
        EXPECT_EQ(Describe(*game), Describe(DealtFrom(*game))) << "not the same hand dealt again";
        EXPECT_EQ(random.randomized, 0) << "the hand was shuffled";
        EXPECT_EQ(TableProblems(*game, lib), "");
    } else if (answer.bothMovesRecorded) {
        // The newest record is forgotten, its move stays made; the move below
        // it is taken back.
        EXPECT_EQ(windows.shown.size(), 1u);
        EXPECT_EQ(Describe(*game), Describe(AfterFirstMoveTakenBack()));
        EXPECT_EQ(TableProblems(*game, lib), "");
    } else {
        ASSERT_EQ(windows.shown.size(), 2u);
        EXPECT_EQ(windows.shown[1].text, "Nothing to undo");
        EXPECT_EQ(Describe(*game), Describe(AfterTwoMoves()));
    }
}

INSTANTIATE_TEST_SUITE_P(AppologizeTest, ErrorPath,
                         ::testing::Combine(::testing::ValuesIn(kTriggers), ::testing::ValuesIn(kAnswers)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "_"
                                 + std::get<1>(info.param).name;
                         });

// Errors inside the recovering Undo come back to the apology, nested; each No
// shortens the journal first, so the nesting ends.
TEST_F(AppologizeTest, ErrorsInTheRecoveringUndoNestUntilAnAnswerEndsThem)
{
    struct Case {
        const char* name;
        std::deque<MsgAnswer> answers;
        std::vector<std::string> shown; // "apology" for an apology box
        bool redealt;
    };
    const Case cases[] = {
        {"No, No: the journal runs out", {MsgAnswer::No, MsgAnswer::No}, {"apology", "apology", "Nothing to undo"},
         false},
        {"No, Yes: the redeal ends it", {MsgAnswer::No, MsgAnswer::Yes}, {"apology", "apology"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        windows.shown.clear();
        Lay(AfterTwoMoves());
        Post(*game, kFirstMove);
        Post(*game, kSecondMove);
        windows.answers = c.answers;
        failing.FailOn("AdjustCardBlocked", 1);
        failing.FailOn("AdjustCardBlocked", 2);

        game->mnuUndo_Click();

        std::vector<std::string> shown;
        for (const auto& s : windows.shown)
            shown.push_back(s.caption == "Quorvel Unknown Bug" ? "apology" : s.text);
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(game->journal().UndoCount(), 0);
        EXPECT_EQ(Describe(*game), Describe(c.redealt ? DealtFrom(*game) : AfterTwoMoves()));
        EXPECT_EQ(TableProblems(*game, lib), "");
    }
}

// With the header gone, the stack's last card record is the newest record and
// is taken for a single card's: it goes back to its column, but its Counter
// is the row it had, not the number of cards below it, so it is drawn one row
// lower than the row it is given.
TEST_F(AppologizeTest, AfterTheHeaderIsDroppedTheStacksLastCardGoesBackAlone)
{
    const Position now = Position::Parse("1: 4H 9D 8S 7H | 3: 2C JS");
    Lay(Complete(now));
    Post(*game, {StackCardRecord("8S", 3, 3), StackCardRecord("7H", 3, 4), StackHeader(2, RowY(3))});
    windows.answers = {MsgAnswer::No};

    Appologize(*game, "Overflow");

    Position expected = Complete(now);
    expected.columns[0] = {"4H", "9D", "8S"};
    expected.columns[2] = {"2C", "JS", "7H"};
    EXPECT_EQ(Describe(*game), Describe(expected));
    EXPECT_EQ(game->journal().UndoCount(), 1) << "the header and the 7H record are both gone";
    int sevenOfHearts = Card("7H");
    EXPECT_EQ(lib.GetUser3(sevenOfHearts), 3);
    EXPECT_EQ(lib.GetUser4(sevenOfHearts), 3);
    EXPECT_EQ(lib.GetCardX(sevenOfHearts), SlotX(3));
    EXPECT_EQ(lib.GetCardY(sevenOfHearts), RowY(5));
    EXPECT_EQ(lib.GetCardBlocked(Card("JS")), kSet);
    EXPECT_EQ(lib.GetCardBlocked(Card("8S")), kClear);
}

TEST_F(AppologizeTest, YesDuringACelebrationEndsItWithTheSameHand)
{
    Lay(Position::Parse("f: KC KD KS KH"));
    Post(*game, {ColumnRecord("KH", 8, 0)});
    windows.answers = {MsgAnswer::Yes};
    windows.pendingEvents.push_back([this] {
        failing.FailOn("AdjustCardBlocked", 1);
        game->DblClick();
    });
    windows.pendingEvents.push_back([this] {
        ADD_FAILURE() << "the celebration went on after the redeal";
        celebration.End();
    });

    celebration.Run(*game);

    EXPECT_EQ(windows.doEventsCalls, 1);
    ASSERT_EQ(windows.shown.size(), 1u);
    EXPECT_EQ(windows.shown[0].caption, "Quorvel Unknown Bug");
    EXPECT_EQ(celebration.FinaleRunning(), kClear);
    EXPECT_EQ(Describe(*game), Describe(DealtFrom(*game)));
    EXPECT_EQ(random.randomized, 0);
    EXPECT_EQ(TableProblems(*game, lib), "");
}

} // namespace
} // namespace quorvel::testing
