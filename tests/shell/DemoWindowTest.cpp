#include "cardlib/CardTable.h"
#include "shell/qt/Cards.h"
#include "shell/qt/DemoPlay.h"
#include "shell/qt/HelpAbout.h"
#include "shell/qt/HintControl.h"
#include "shell/qt/QtWindowSystem.h"
#include "shell/qt/StatusLine.h"
#include "shell/qt/TableWidget.h"
#include "support/AnsweringWindowFixture.h"
#include "support/JournalRecords.h"
#include "support/LayPosition.h"
#include "support/Positions.h"
#include "support/ScriptedRandom.h"
#include "support/SoakWindowSystem.h"
#include "support/TableProblems.h"
#include "table/Game.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace quorvel::testing {
namespace {

using namespace std::chrono_literals;

// The real window on a numbered deal, the demo started by its key. Message
// boxes are answered at once and their texts kept; inside the celebration
// the test looks at the won table, then deals again to end it.
class DemoWindowTest : public AnsweringWindowFixture {
public:
    void SetUp() override
    {
        windows.onDoEvents = [this] {
            if (window->celebration().FinaleRunning() != kSet || celebrating)
                return;
            celebrating = true;
            wonTable = Describe(game());
            movesWhenWon = game().journal().UndoCount();
            demoRanInCelebration = window->demo().Running();
            demoShownInCelebration = ShowsTheDemo();
            window->mnuDeal->trigger();
        };
        AnsweringWindowFixture::SetUp();
    }

    CardTable& Lib() { return dynamic_cast<CardTable&>(window->cardlib()); }

    void Press(QKeyCombination key)
    {
        QTest::keyClick(window->windowHandle(), key.key(), key.keyboardModifiers());
        QCoreApplication::processEvents();
    }

    // What the table holds, one line a place, for comparing after the fact.
    std::string Table() { return Describe(game()); }

    // Whether the window tells the player the demo plays: the Help menu's
    // item checked, or the status line's first word.
    bool ShowsTheDemo() { return window->mnuDemo->isChecked() || StatusSaysDemo(); }
    bool StatusSaysDemo() { return window->statusLine().Text().startsWith(QStringLiteral("Demo")); }
    // The last sentence a screen reader was told: the table's notification.
    std::string Said()
    {
        QAccessibleInterface* table = QAccessible::queryAccessibleInterface(&window->table());
        QAccessibleInterface* said = table->child(table->childCount() - 1);
        EXPECT_EQ(said->role(), QAccessible::Notification);
        return said->text(QAccessible::Name).toStdString();
    }
    // Both of them, and the line says how to stop it.
    void ExpectShownPlaying()
    {
        EXPECT_TRUE(window->mnuDemo->isCheckable() && window->mnuDemo->isChecked())
            << "Help does not show the demo checked";
        const QString line = window->statusLine().Text();
        EXPECT_TRUE(StatusSaysDemo()) << "the status line does not say the demo plays: " << line.toStdString();
        EXPECT_TRUE(line.contains(QStringLiteral("key")) && line.contains(QStringLiteral("click")))
            << "the status line does not say how to stop the demo: " << line.toStdString();
        EXPECT_TRUE(line.contains(QStringLiteral("Moves:"))) << "the demo's words hide the moves";
    }

    bool celebrating = false;
    bool demoRanInCelebration = true;
    bool demoShownInCelebration = true;
    std::string wonTable;
    int movesWhenWon = 0;
};

TEST_F(DemoWindowTest, PlaysANumberedDealToTheCelebration)
{
    game().mnuDealNumber_Click(1);
    window->demo().SetPace(1ms);
    Press(QKeyCombination(Qt::Key_D));
    ASSERT_TRUE(window->demo().Running() || celebrating) << "D did not start the demo";
    if (!celebrating)
        ExpectShownPlaying();

    ASSERT_TRUE(QTest::qWaitFor([this] { return celebrating; }, 30000)) << "the demo did not win deal 1";
    EXPECT_EQ(wonTable, Describe(WonPosition())) << "the celebration began on a table not won";
    EXPECT_GT(movesWhenWon, 0) << "the demo's moves went past the journal";
    EXPECT_FALSE(demoRanInCelebration) << "the demo still ran once the deal was won";
    EXPECT_FALSE(demoShownInCelebration) << "the window still said the demo played once the deal was won";
    EXPECT_FALSE(window->demo().Running());
    EXPECT_TRUE(boxes.empty()) << boxes.front();
}

// While a screen reader listens, each move waits until the listener has
// heard what the last one said.
TEST_F(DemoWindowTest, EachMoveWaitsForTheListenerToHearTheLast)
{
    game().mnuDealNumber_Click(1);
    window->demo().SetPace(1ms);
    int asked = 0;
    window->demo().SetListener([&asked] {
        ++asked;
        return std::chrono::milliseconds(60s);
    });
    Press(QKeyCombination(Qt::Key_D));
    ASSERT_TRUE(QTest::qWaitFor([this] { return game().journal().UndoCount() >= 1; }, 10000)) << "the demo made no move";
    QTest::qWait(300);
    EXPECT_EQ(game().journal().UndoCount(), 1) << "the demo moved on before the listener had heard its first move";
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(window->demo().Running());
    Press(QKeyCombination(Qt::Key_B));
    EXPECT_FALSE(window->demo().Running());
}

// Any input stops the demo between two moves: the table is whole, the moves
// made stay made, each in the journal, and Undo takes them back one by one.
TEST_F(DemoWindowTest, AnyInputStopsItWithTheTableWhole)
{
    // told: what a listener hears last; a command's own sentence may come
    // after the demo's.
    struct Stopper {
        const char* input;
        std::function<void(DemoWindowTest&)> give;
        const char* told;
    };
    const Stopper stoppers[] = {
        {"a key of no command", [](DemoWindowTest& t) { t.Press(QKeyCombination(Qt::Key_B)); }, "Demo stopped"},
        {"the Demo key again", [](DemoWindowTest& t) { t.Press(QKeyCombination(Qt::Key_D)); }, "Demo stopped"},
        {"a click on the bare table",
         [](DemoWindowTest& t) {
             QTest::mouseClick(t.window->windowHandle(), Qt::LeftButton, {},
                               t.window->table().mapTo(t.window.get(), QPoint(5, t.window->table().height() - 5)));
             QCoreApplication::processEvents();
         },
         "Demo stopped"},
        {"a command", [](DemoWindowTest& t) { t.window->mnuMark->trigger(); }, nullptr},
        {"a command's key", [](DemoWindowTest& t) { t.Press(Qt::CTRL | Qt::Key_M); }, nullptr},
        {"Demo chosen again", [](DemoWindowTest& t) { t.window->mnuDemo->trigger(); }, "Demo stopped"},
    };
    for (const Stopper& s : stoppers) {
        SCOPED_TRACE(s.input);
        game().mnuDealNumber_Click(2);
        window->demo().SetPace(5ms);
        Press(QKeyCombination(Qt::Key_D));
        ASSERT_TRUE(QTest::qWaitFor([this] { return game().journal().UndoCount() >= 6; }, 10000)) << "the demo made no moves";
        ExpectShownPlaying();

        s.give(*this);
        ASSERT_FALSE(window->demo().Running()) << "the input did not stop the demo";
        EXPECT_FALSE(window->mnuDemo->isChecked()) << "Help still shows the stopped demo checked";
        EXPECT_FALSE(StatusSaysDemo()) << "the status line still says the demo plays";
        if (s.told != nullptr) {
            EXPECT_EQ(Said(), s.told) << "a listener is not told the demo stopped";
        }
        const std::string stopped = Table();
        const int moves = game().journal().UndoCount();
        QTest::qWait(50);
        EXPECT_EQ(Table(), stopped) << "a move came after the demo stopped";
        EXPECT_EQ(TableProblems(game(), Lib()), "");
        EXPECT_EQ(JournalProblems(game()), "");

        window->mnuUndo->trigger();
        EXPECT_EQ(game().journal().UndoCount() < moves, true) << "Undo did not take back the demo's last move";
        EXPECT_EQ(TableProblems(game(), Lib()), "");
    }
    EXPECT_TRUE(boxes.empty());
}

// A table no line wins: the demo says so and plays nothing.
TEST_F(DemoWindowTest, ATableWithNoWinningLineSaysSoAndPlaysNothing)
{
    LayOnWindow(*window,
                Complete(Position::Parse("fc: 9C TC JC QC | f: 1 13 13 13 | 1: 2C 3C 4C 5C 6C 7C 8C | 2: KC")));
    const std::string before = Table();
    window->demo().SetPace(1ms);
    Press(QKeyCombination(Qt::Key_D));
    ASSERT_TRUE(QTest::qWaitFor([this] { return !boxes.empty(); }, 10000)) << "the demo said nothing";
    EXPECT_EQ(boxes.front().rfind("No winning line from here", 0), 0u) << boxes.front();
    EXPECT_FALSE(window->demo().Running());
    EXPECT_FALSE(ShowsTheDemo()) << "the window says a demo plays that never started";
    EXPECT_EQ(Table(), before);
    EXPECT_EQ(game().journal().UndoCount(), 0);
}

// D pressed while the rules are read starts the demo on the table and hands
// the table the keyboard, so that the next key stops it, as on the table;
// the rules stay open.
TEST_F(DemoWindowTest, DWhileTheRulesAreReadHandsTheTableTheKeys)
{
    game().mnuDealNumber_Click(4);
    window->demo().SetPace(5ms);
    HelpAbout& help = ReadTheRules(*window);
    QTest::keyClick(help.windowHandle(), Qt::Key_D);
    ASSERT_TRUE(window->demo().Running()) << "D in the rules did not start the demo";
    ASSERT_TRUE(QTest::qWaitFor([this] { return window->isActiveWindow(); })) << "the rules kept the keyboard";
    ASSERT_TRUE(QTest::qWaitFor([this] { return game().journal().UndoCount() >= 2; }, 10000)) << "the demo made no moves";

    // To whichever window has the keyboard now.
    QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key_B);
    EXPECT_FALSE(window->demo().Running()) << "a key did not stop the demo started from the rules";
    EXPECT_TRUE(help.isVisible()) << "the demo closed the rules";
    EXPECT_EQ(TableProblems(game(), Lib()), "");
    EXPECT_TRUE(boxes.empty());
}

// Opening the Help menu, by a click on the bar or by Alt+H, chooses nothing:
// the demo plays on and the menu shows its item checked, and choosing the
// item stops it.
TEST_F(DemoWindowTest, TheHelpMenuShowsItCheckedWhileItPlaysOn)
{
    struct Opener {
        const char* how;
        std::function<void(DemoWindowTest&)> open;
    };
    const Opener openers[] = {
        {"a click on Help",
         [](DemoWindowTest& t) {
             const QRect help = t.window->menuBar()->actionGeometry(t.window->mnuHelp->menuAction());
             QTest::mouseClick(t.window->windowHandle(), Qt::LeftButton, {},
                               t.window->menuBar()->mapTo(t.window.get(), help.center()));
         }},
        {"Alt+H", [](DemoWindowTest& t) { t.Press(Qt::ALT | Qt::Key_H); }},
    };
    for (const Opener& o : openers) {
        SCOPED_TRACE(o.how);
        game().mnuDealNumber_Click(3);
        window->demo().SetPace(5ms);
        Press(QKeyCombination(Qt::Key_D));
        ASSERT_TRUE(QTest::qWaitFor([this] { return game().journal().UndoCount() >= 2; }, 10000)) << "the demo made no moves";

        o.open(*this);
        ASSERT_TRUE(QTest::qWaitFor([this] { return QApplication::activePopupWidget() == window->mnuHelp; }))
            << "the Help menu did not open";
        EXPECT_TRUE(window->demo().Running()) << "opening the menu stopped the demo";
        ExpectShownPlaying();
        const int moves = game().journal().UndoCount();
        EXPECT_TRUE(QTest::qWaitFor([&] { return game().journal().UndoCount() > moves; }, 10000))
            << "the demo made no move while the menu was open";

        const QPoint demoItem = window->mnuHelp->actionGeometry(window->mnuDemo).center();
        QTest::mouseClick(window->mnuHelp->windowHandle(), Qt::LeftButton, {}, demoItem);
        QCoreApplication::processEvents();
        EXPECT_FALSE(window->demo().Running()) << "choosing the checked Demo did not stop it";
        EXPECT_FALSE(ShowsTheDemo()) << "the window still says the stopped demo plays";
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "the menu stayed open";
        EXPECT_EQ(TableProblems(game(), Lib()), "");
    }
    EXPECT_TRUE(boxes.empty());
}

} // namespace
} // namespace quorvel::testing
