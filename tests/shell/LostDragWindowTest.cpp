/*
 * Picks cards up in a real window, lets something else take the keyboard or the pointer, and
 * checks that the cards return to where they lay with nothing recorded. One test crosses a list of
 * interruptions with a list of held cards. Each pairing lays the same position, records one move,
 * presses on a card and perhaps carries it, then runs the interruption and compares the table with
 * a description taken before the press. Once the interruption is cleared away, a late release and
 * a further move must change nothing.
 */
#include "shell/qt/HelpAbout.h"
#include "support/Positions.h"
#include "support/WindowFixture.h"
#include "table/Geometry.h"

#include <QCoreApplication>
#include <QMenu>
#include <QTest>

#include <functional>

namespace quorvel::testing {
namespace {

// Cards held in the real window when something else takes the pointer or the
// keyboard from it: the release never reaches the table.
class LostDragWindowTest : public WindowFixture {
public:
    // What takes the pointer acts on the fixture from outside it.
    using WindowFixture::window;

    // Input goes to the window rather than to the table widget, so a table point is converted
    // twice: to the widget's pixels, then to the window's.
    QPoint InWindow(QPoint tablePoint)
    {
        return window->table().mapTo(window.get(), window->table().ToWidget(tablePoint));
    }
    QWindow* Handle() { return window->windowHandle(); }
};

// Both steps run on the one window that every pairing shares, so giveBack has to close whatever
// take left open.
struct Taking {
    const char* what;
    std::function<void(LostDragWindowTest&)> take;    // while the cards are held
    std::function<void(LostDragWindowTest&)> giveBack; // and once they are back
};

struct LostCase {
    const char* held;
    bool carried;
    bool jokerHeld;
};

TEST_F(LostDragWindowTest, CardsHeldGoBackWhenTheWindowLosesThePointer)
{
    const Taking takings[] = {
        {"Alt+H opens the Help menu",
         [](LostDragWindowTest& t) {
             QTest::keyClick(t.Handle(), Qt::Key_H, Qt::AltModifier);
             ASSERT_TRUE(t.window->mnuHelp->isVisible()) << "the Help menu did not open";
         },
         [](LostDragWindowTest& t) { t.window->mnuHelp->close(); }},
        {"F1 opens How to play",
         [](LostDragWindowTest& t) {
             QTest::keyClick(t.Handle(), Qt::Key_F1);
             ASSERT_NE(t.window->helpAbout(), nullptr);
             ASSERT_TRUE(QTest::qWaitForWindowActive(t.window->helpAbout())) << "How to play did not open";
         },
         [](LostDragWindowTest& t) { t.window->helpAbout()->close(); }},
        {"another window is made active",
         [](LostDragWindowTest&) {
             auto* other = new QWidget;
             other->setAttribute(Qt::WA_DeleteOnClose);
             other->setObjectName(QStringLiteral("other"));
             other->show();
             other->activateWindow();
             ASSERT_TRUE(QTest::qWaitForWindowActive(other));
         },
         [](LostDragWindowTest&) {
             // The pointer made in the take step is out of reach here, so the window is found by
             // its object name; closing it also deletes it.
             for (QWidget* w : QApplication::topLevelWidgets())
                 if (w->objectName() == QStringLiteral("other"))
                     w->close();
         }},
        {"the release goes to another window",
         [](LostDragWindowTest& t) {
             // The window manager or another program had the pointer: the
             // table sees the pointer again with no button down.
             QWindow other;
             // A tooltip's window: shown, it does not take the activation
             // (which would end the drag by itself).
             other.setFlags(Qt::ToolTip);
             other.resize(50, 50);
             other.show();
             ASSERT_TRUE(QTest::qWaitForWindowExposed(&other));
             QTest::mouseRelease(&other, Qt::LeftButton, {}, QPoint(10, 10));
             // Still being active shows that the drag was not ended by a loss of activation, which
             // leaves the move below to reveal the lost release.
             ASSERT_TRUE(t.window->isActiveWindow());
             QTest::mouseMove(t.Handle(), t.InWindow({500, 500}));
         },
         [](LostDragWindowTest&) {}},
    };
    // 6H ends column 1 and lifts alone. 8D, 7C, 6H descend in alternating colours and lift as a
    // run, but KS on 8D breaks the sequence, hence the joker.
    const LostCase held[] = {
        {"6H", false, false},
        {"6H", true, false},
        {"8D", false, false}, // a run armed
        {"8D", true, false},  // and carried
        {"KS", true, true},   // a run only a joker lets go, the joker held
    };
    for (const Taking& taking : takings) {
        for (const LostCase& c : held) {
            SCOPED_TRACE(std::string(taking.what) + ", " + c.held + (c.carried ? " carried" : " picked up")
                         + (c.jokerHeld ? ", a joker held" : ""));
            window->mnuRedeal->trigger();
            Lay(Complete(Position::Parse("1: KS 8D 7C 6H | 2: 9C"), 3));
            QCoreApplication::processEvents();
            window->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
            QTest::mouseClick(Handle(), Qt::RightButton, {}, InWindow(At("9C", {35, 8})));
            // With one move already in the journal, the later checks for a count of 1 catch a lost
            // record as well as an added one.
            ASSERT_EQ(game().journal().UndoCount(), 1);
            if (c.jokerHeld) {
                QTest::mouseClick(Handle(), Qt::LeftButton, {},
                                  InWindow(QPoint(lib().GetCardX(kJoker1) + 35, lib().GetCardY(kJoker1) + 60)));
                ASSERT_TRUE(game().hand().JokerHeld());
            }
            // Taken after the right click and the joker click, so that their effects belong to the
            // state that must come back.
            const std::string before = Describe(game());
            const QPoint lifted(lib().GetCardX(Card(c.held)), lib().GetCardY(Card(c.held)));

            const QPoint grip = InWindow(At(c.held, {35, 8}));
            QTest::mousePress(Handle(), Qt::LeftButton, {}, grip);
            // A single card counts as dragging from the press, while a run is only pending until
            // the pointer moves, so either flag will do.
            ASSERT_TRUE(game().hand().Dragging() == kSet || game().hand().BlockPending() == kSet) << "nothing was picked up";
            if (c.carried) {
                QTest::mouseMove(Handle(), grip + QPoint(40, 30));
                QTest::mouseMove(Handle(), InWindow({650, 300}));
            }

            taking.take(*this);
            QCoreApplication::processEvents();

            EXPECT_EQ(game().hand().Dragging(), kClear);
            EXPECT_EQ(game().hand().BlockPending(), kClear);
            EXPECT_EQ(game().hand().BlockDragging(), kClear);
            EXPECT_FALSE(lib().IsDragging()) << "the cards still follow the pointer";
            EXPECT_EQ(Describe(game()), before) << "the cards did not go back where they were lifted";
            EXPECT_EQ(QPoint(lib().GetCardX(Card(c.held)), lib().GetCardY(Card(c.held))), lifted);
            EXPECT_EQ(game().journal().UndoCount(), 1) << "something was recorded";
            EXPECT_EQ(game().hand().JokerHeld(), c.jokerHeld);

            // The release that never came, and the pointer moving on: nothing
            // follows it and nothing lands.
            taking.giveBack(*this);
            QCoreApplication::processEvents();
            window->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
            // This is the point where carried cards were last held, so a drag that had survived
            // would drop them here, and the next move would pull along any still following.
            QTest::mouseRelease(Handle(), Qt::LeftButton, {}, InWindow({650, 300}));
            QTest::mouseMove(Handle(), InWindow({300, 200}));
            QCoreApplication::processEvents();
            EXPECT_EQ(QPoint(lib().GetCardX(Card(c.held)), lib().GetCardY(Card(c.held))), lifted);
            EXPECT_EQ(Describe(game()), before);
            EXPECT_EQ(game().journal().UndoCount(), 1);
            EXPECT_EQ(TableProblems(game(), lib()), "");
        }
    }
}

} // namespace
} // namespace quorvel::testing
