#include "cardlib/CardTable.h"
#include "cardlib/TableSurface.h"
#include "shell/qt/Cards.h"
#include "shell/qt/TableWidget.h"
#include "support/DragSupport.h"
#include "support/TableFixture.h"
#include "support/WindowFixture.h"
#include "table/Game.h"
#include "table/Geometry.h"

#include <QCoreApplication>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <memory>

namespace quorvel::testing {
namespace {

// The real window, driven with real mouse events on its table.
class DragWindowTest : public WindowFixture {
protected:
    QWidget* table() { return &window->table(); }
    // The points below are in pixels of the table; the window shows them zoomed.
    QPoint OnScreen(QPoint tablePoint) { return window->table().ToWidget(tablePoint); }

    QPoint GripOf(const std::string& card) { return At(card, {35, 8}); }

    void Drag(QPoint from, QPoint to, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mousePress(table(), button, {}, OnScreen(from));
        for (int step = 1; step <= 4; ++step)
            QTest::mouseMove(table(), OnScreen(from + (to - from) * step / 4));
        QTest::mouseRelease(table(), button, {}, OnScreen(to));
    }

    void Click(QPoint p)
    {
        QTest::mousePress(table(), Qt::LeftButton, {}, OnScreen(p));
        QTest::mouseRelease(table(), Qt::LeftButton, {}, OnScreen(p));
    }

    // The window's table as a freshly laid position of the same size would
    // look: anything a drag left behind shows up against it.
    QImage Fresh(const Position& p, bool joker1Shown = true)
    {
        CardTable freshLib;
        TableSurface freshSurface;
        freshSurface.Cover(window->surface().Pixels(), window->surface().Scale(), window->surface().Corner());
        ScriptedWindowSystem freshWindows;
        ScriptedRandom freshRandom;
        Game fresh(freshLib, freshWindows, freshRandom, &freshSurface);
        LayPosition(fresh, freshLib, p);
        if (!joker1Shown)
            freshLib.RemoveCard(&freshSurface, kJoker1);
        return freshSurface.Image().copy();
    }

    bool LooksLike(const QImage& expected) { return WindowPixels() == expected; }
};

TEST_F(DragWindowTest, CardDraggedToItsFoundationWithLeftOrMiddleButton)
{
    Position after = SingleDropTable();
    after.columns[0].pop_back();
    after.foundations[0] = 6;

    for (Qt::MouseButton button : {Qt::LeftButton, Qt::MiddleButton}) {
        SCOPED_TRACE(button == Qt::LeftButton ? "left button" : "middle button");
        Lay(SingleDropTable());

        Drag(GripOf("6C"), QPoint(440, 40), button);

        EXPECT_EQ(game().table().Foundation(1, 1), 6) << "6C should lie on the clubs";
        EXPECT_EQ(TableProblems(game(), lib()), "");
        EXPECT_EQ(game().journal().UndoCount(), 1);
        EXPECT_TRUE(LooksLike(Fresh(after))) << "the table should show the move and nothing else";
    }
}

TEST_F(DragWindowTest, RunDraggedOntoAnotherColumn)
{
    Lay(StackDropTable());

    Drag(GripOf("TS"), At("JH", {35, 50}));

    Position after = StackDropTable();
    after.columns[1].resize(3);
    for (const char* card : {"TS", "9H", "8C"})
        after.columns[4].push_back(card);
    EXPECT_EQ(TableProblems(game(), lib()), "");
    EXPECT_EQ(game().table().ColumnHeight(5), 12);
    EXPECT_EQ(game().journal().UndoCount(), 4);
    EXPECT_TRUE(LooksLike(Fresh(after))) << "the run should lie on JH with nothing left behind";
}

TEST_F(DragWindowTest, JokerTakenAndSpent)
{
    Lay(SingleDropTable());
    const QPoint joker(lib().GetCardX(kJoker1) + 35, lib().GetCardY(kJoker1) + 40);

    Click(joker);
    ASSERT_EQ(game().hand().Joker1Held(), kSet);
    EXPECT_FALSE(lib().IsShown(kJoker1)) << "a taken joker leaves the table";

    Drag(GripOf("7H"), QPoint(740, 150));

    Position after = SingleDropTable();
    after.columns[1].pop_back();
    after.columns[7] = {"7H"};
    EXPECT_EQ(game().hand().Joker1Held(), kClear);
    EXPECT_EQ(lib().IsCardDisabled(kJoker1), kSet) << "the joker is spent";
    EXPECT_EQ(TableProblems(game(), lib()), "");
    EXPECT_TRUE(LooksLike(Fresh(after, false)));

    game().Paint();
    EXPECT_FALSE(lib().IsShown(kJoker1)) << "a spent joker is not laid again";
    Click(joker);
    EXPECT_EQ(game().hand().Joker1Held(), kClear) << "a spent joker cannot be taken again";
}

TEST_F(DragWindowTest, OtherButtonsCannotDisturbADrag)
{
    Lay(SingleDropTable());
    const QPoint from = OnScreen(GripOf("7H"));
    const QPoint to = OnScreen(At("8C", {35, 50}));
    const QPoint half = (from + to) / 2;

    QTest::mousePress(table(), Qt::LeftButton, {}, from);
    QTest::mouseMove(table(), half);
    // A second button pressed and let go while the card is carried: neither
    // picks anything up nor drops the card.
    for (Qt::MouseButton other : {Qt::MiddleButton, Qt::RightButton}) {
        QTest::mousePress(table(), other, Qt::NoModifier, half);
        QTest::mouseRelease(table(), other, Qt::NoModifier, half);
        EXPECT_EQ(game().hand().Dragging(), kSet) << "7H should still be carried";
        EXPECT_EQ(game().hand().SourceCard(), Card("7H"));
    }
    QTest::mouseMove(table(), to);
    QTest::mouseRelease(table(), Qt::LeftButton, {}, to);

    EXPECT_EQ(game().table().Tableau(game().table().ColumnHeight(3), 3), Card("7H")) << "7H should lie on 8C";
    EXPECT_EQ(TableProblems(game(), lib()), "");
    EXPECT_FALSE(lib().IsDragging());
}

TEST_F(DragWindowTest, DoubleClickOnlyUndoes)
{
    Lay(SingleDropTable());
    Drag(GripOf("7H"), At("8C", {35, 50}));
    ASSERT_EQ(game().journal().UndoCount(), 1);

    // As X delivers it: press, release, double-click, release.
    const QPoint on9C = OnScreen(GripOf("9C"));
    QTest::mousePress(table(), Qt::LeftButton, {}, on9C);
    QTest::mouseRelease(table(), Qt::LeftButton, {}, on9C);
    QTest::mouseDClick(table(), Qt::LeftButton, {}, on9C);
    EXPECT_EQ(game().hand().Dragging(), kClear) << "the double-click must not pick 9C up";
    EXPECT_FALSE(lib().IsDragging());
    QTest::mouseRelease(table(), Qt::LeftButton, {}, on9C);

    EXPECT_EQ(game().hand().Dragging(), kClear);
    EXPECT_EQ(game().hand().BlockPending(), kClear);
    EXPECT_EQ(game().table().Tableau(game().table().ColumnHeight(7), 7), Card("9C"));
    EXPECT_EQ(TableProblems(game(), lib()), "");
}

// While the mouse carries a card, the place the release would take it to is
// framed, in the keys' frame colours; over a place that would refuse it, and
// once it is let go, nothing is. Driven through the window's own QWindow.
TEST_F(DragWindowTest, ThePlaceThatWouldTakeTheCarriedCardIsFramed)
{
    Lay(SingleDropTable());
    QCoreApplication::processEvents();
    QWindow* handle = window->windowHandle();
    auto onWindow = [&](QPoint tablePoint) { return window->table().mapTo(window.get(), OnScreen(tablePoint)); };
    auto carryTo = [&](QPoint tablePoint) {
        QTest::mouseMove(handle, onWindow(tablePoint));
        QCoreApplication::processEvents();
    };

    QTest::mousePress(handle, Qt::LeftButton, {}, onWindow(GripOf("7H")));
    carryTo(GripOf("7H") + QPoint(0, 30));
    carryTo(At("8C", {35, 50}));
    const QRect frame = window->table().DropFrame();
    const QRect eightOfClubs(OnScreen(At("8C", {0, 0})), OnScreen(At("8C", {kCardWidth, kCardHeight})));
    EXPECT_TRUE(frame.contains(eightOfClubs)) << "8C, which takes 7H, is not framed";
    const QImage pixels = WindowPixels();
    const qreal ratio = window->table().devicePixelRatioF();
    const QPoint band = ((frame.topLeft() + frame.topRight()) / 2 + QPoint(0, 1)) * ratio;
    EXPECT_EQ(pixels.pixelColor(band).rgb(), QColor(70, 180, 255).rgb()) << "the frame is not drawn";

    carryTo(At("9C", {35, 50}));
    EXPECT_TRUE(window->table().DropFrame().isEmpty()) << "a frame over 9C, which refuses 7H";

    carryTo(At("8C", {35, 50}));
    QTest::mouseRelease(handle, Qt::LeftButton, {}, onWindow(At("8C", {35, 50})));
    QCoreApplication::processEvents();
    EXPECT_EQ(game().table().Tableau(game().table().ColumnHeight(3), 3), Card("7H")) << "the release did not make the move";
    EXPECT_TRUE(window->table().DropFrame().isEmpty()) << "the frame outlived the drag";
}

// A right-click's card glides to its free cell, but the table has it there
// at once: a second right-click at once, where the card is still seen
// leaving, plays the card that now lies there. Both glides land, and the
// table looks as one laid out afresh.
TEST_F(DragWindowTest, ACommandDuringAGlideActsOnTheTableAsItIsNow)
{
    Lay(SingleDropTable());
    QCoreApplication::processEvents();
    QWindow* handle = window->windowHandle();
    const QPoint where = window->table().mapTo(window.get(), OnScreen(GripOf("9C")));

    QTest::mouseClick(handle, Qt::RightButton, {}, where);
    ASSERT_EQ(game().table().WhereIs(Card("9C")), FreeCellPlace(4));
    EXPECT_TRUE(lib().Gliding()) << "9C went to its free cell at once";
    QTest::mouseClick(handle, Qt::RightButton, {}, where);

    EXPECT_EQ(game().table().WhereIs(Card("9C")), FreeCellPlace(4)) << "the second click found the card that glides";
    EXPECT_EQ(game().table().Tableau(game().table().ColumnHeight(3), 3), Card("7D")) << "7D, under the click now, did not play";
    Position after = SingleDropTable();
    after.columns[6].resize(5);
    after.freeCells[3] = "9C";
    after.columns[2].push_back("7D");
    EXPECT_TRUE(LooksLike(Fresh(after))) << "the glides did not land where the table has the cards";
}

} // namespace
} // namespace quorvel::testing
