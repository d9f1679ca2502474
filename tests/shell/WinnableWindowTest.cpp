#include "shell/qt/Cards.h"
#include "shell/qt/HintControl.h"
#include "shell/qt/StatusLine.h"
#include "shell/qt/TableSpeech.h"
#include "shell/qt/TableWidget.h"
#include "shell/qt/WinnableControl.h"
#include "support/AnsweringWindowFixture.h"
#include "support/Positions.h"
#include "table/Game.h"

#include <QCoreApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace quorvel::testing {
namespace {

Int16 Id(const char* name) { return static_cast<Int16>(Card(name)); }

// Clubs alone are left, and clubs never build on each other: the deal is
// won only by digging the two of clubs out with all four free cells. The
// three of clubs parked in a free cell loses it.
constexpr const char* kClubsToDig = "f: 1 13 13 13 | 1: 2C 9C TC JC QC | 2: 8C 7C 6C 5C 4C 3C | 3: KC";
// The three of clubs lies under four clubs: lost without a joker. A joker's
// run of those four onto the king frees it, and the table is still lost.
constexpr const char* kClubsUnderFour = "f: 1 13 13 13 | 1: 2C 9C TC JC QC | 2: 4C 3C 5C 6C 7C 8C | 3: KC";

// The real window played with real keys: W is Undo to winnable.
class WinnableWindowTest : public AnsweringWindowFixture {
public:
    void Lay(const char* position, int jokersLeft)
    {
        LayOnWindow(*window, Complete(Position::Parse(position)));
        for (int joker : {kJoker2, kJoker1})
            if (joker - kJoker1 >= jokersLeft)
                window->cardlib().SetCardDisabled(joker, kSet);
        Played();
    }

    // A move made as the player makes it, the window told of it after.
    void Move(const char* card, Place to)
    {
        ASSERT_TRUE(game().DropOn(Id(card), to)) << card << " could not move";
        Played();
    }
    void Played()
    {
        window->table().NotePlayed();
        QCoreApplication::processEvents();
    }

    void Press(QKeyCombination key)
    {
        QTest::keyClick(window->windowHandle(), key.key(), key.keyboardModifiers());
        QCoreApplication::processEvents();
    }

    // The verdict once the search has answered for the table as it stands.
    std::string Verdict()
    {
        EXPECT_TRUE(QTest::qWaitFor([this] { return !window->hint().Searching(); }, 10000));
        QCoreApplication::processEvents();
        return window->statusLine().Verdict().toStdString();
    }

    // W, and what the line says once the look back has answered.
    std::string PressW()
    {
        Press(QKeyCombination(Qt::Key_W));
        EXPECT_TRUE(QTest::qWaitFor([this] { return !window->winnable().Looking(); }, 5000))
            << "the look back never answered";
        QCoreApplication::processEvents();
        return window->statusLine().Notice().toStdString();
    }

    std::string Said() { return TableSpeech::Of(&window->table())->LastSaid().toStdString(); }
};

// Moves that keep the deal winnable, the move that loses it, and three
// more: W takes back the four, through the journal, and says so; one Redo
// makes the losing move again, and the verdict calls the table lost.
TEST_F(WinnableWindowTest, WTakesALostGameBackToWhereItCouldStillBeWon)
{
    Lay(kClubsToDig, 0);
    Move("KC", ColumnPlace(4));
    Move("KC", ColumnPlace(5));
    const std::string winnable = Describe(game());
    Move("3C", FreeCellPlace(1));
    for (int column : {6, 7, 8})
        Move("KC", ColumnPlace(column));
    ASSERT_EQ(Verdict(), "Cannot be won");

    EXPECT_EQ(PressW(), "Took back 4 moves: the deal can be won from here");
    EXPECT_EQ(Describe(game()), winnable);
    EXPECT_EQ(game().journal().MovesMade(), 2);
    EXPECT_EQ(game().journal().RedoList().size(), 4u) << "the moves were not taken back as Undo takes them";
    EXPECT_EQ(Verdict(), "Can still be won");
    // Once the verdict has caught up, what was heard last is still the
    // command's sentence: the verdict says nothing it has not said.
    EXPECT_EQ(Said(), "Took back 4 moves: the deal can be won from here") << "the screen reader heard otherwise";

    Press(Qt::CTRL | Qt::Key_Y);
    EXPECT_EQ(game().table().WhereIs(Id("3C")), FreeCellPlace(1)) << "Redo made another move";
    EXPECT_EQ(Verdict(), "Cannot be won");
    EXPECT_EQ(window->statusLine().Notice(), "") << "the words outlived the table they spoke of";
    EXPECT_TRUE(boxes.empty());
}

// Where there is nothing to take back, W says why and changes nothing.
TEST_F(WinnableWindowTest, NothingToTakeBackIsSaidAndChangesNothing)
{
    struct NothingCase {
        const char* behaviour;
        std::function<void(WinnableWindowTest&)> play;
        const char* verdict;
        const char* said;
    };
    const NothingCase cases[] = {
        {"a table that can still be won", [](WinnableWindowTest& t) { t.Lay(kClubsToDig, 0); }, "Can still be won",
         "Nothing taken back: the deal can still be won from here"},
        {"a joker's run emptied the journal of a lost game",
         [](WinnableWindowTest& t) {
             t.Lay(kClubsUnderFour, 1);
             ASSERT_TRUE(t.game().TakeJoker());
             t.Move("5C", ColumnPlace(3));
             ASSERT_EQ(t.game().journal().UndoCount(), 0);
         },
         "Cannot be won", "Nothing taken back: the journal holds no move to take back"},
        {"every position the journal holds is lost",
         [](WinnableWindowTest& t) {
             t.Lay(kClubsUnderFour, 1);
             ASSERT_TRUE(t.game().TakeJoker());
             t.Move("5C", ColumnPlace(3));
             t.Move("QC", FreeCellPlace(1));
             t.Move("JC", FreeCellPlace(2));
         },
         "Cannot be won", "Nothing taken back: no position the journal holds can be won"},
    };
    for (const NothingCase& c : cases) {
        SCOPED_TRACE(c.behaviour);
        c.play(*this);
        ASSERT_EQ(Verdict(), c.verdict);
        const std::string table = Describe(game());
        const int moves = game().journal().MovesMade();
        EXPECT_EQ(PressW(), c.said);
        EXPECT_EQ(Said(), c.said);
        EXPECT_EQ(Describe(game()), table) << "the table changed";
        EXPECT_EQ(game().journal().MovesMade(), moves);
        EXPECT_TRUE(game().journal().RedoList().empty());
    }
    EXPECT_TRUE(boxes.empty());
}

} // namespace
} // namespace quorvel::testing
