#include "cardlib/CardTable.h"
#include "shell/qt/Cards.h"
#include "shell/qt/TableWidget.h"
#include "support/Positions.h"
#include "support/TableFixture.h"
#include "support/WindowFixture.h"
#include "table/Game.h"
#include "table/Geometry.h"

#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <memory>

namespace quorvel::testing {
namespace {

// Notes what the game holds when the release that ends a double-click
// arrives, before the table sees it: that is the state the double-click left.
class AfterDoubleClick : public QObject {
public:
    explicit AfterDoubleClick(Game& game) : game_(game) {}

    bool doubleClicked = false;
    bool seenAtRelease = false;
    bool heldAtRelease = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonDblClick)
            doubleClicked = true;
        if (event->type() == QEvent::MouseButtonRelease && doubleClicked && !seenAtRelease) {
            seenAtRelease = true;
            heldAtRelease = game_.hand().Dragging() == kSet || game_.hand().BlockPending() == kSet;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    Game& game_;
};

// The table before the real move: AC on 2C in column 1, 8C in sequence on 9H
// in column 2, JC in column 3 ready to go onto QH in column 4, column 5 empty.
// Diamonds and spades are home, so the leftovers in column 8 stay short.
Position Laid()
{
    return Complete(Position::Parse("f: KD KS | 1: 2C AC | 2: 9H 8C | 3: 4C JC | 4: QH"));
}

// The player's last real move: JC onto QH.
Position Moved()
{
    Position p = Laid();
    p.columns[2].pop_back();
    p.columns[3].push_back("JC");
    return p;
}

Position BothClubsHome()
{
    Position p = Moved();
    p.columns[0].clear();
    p.foundations[0] = 2;
    return p;
}

struct DoubleClickCase {
    const char* behaviour;
    Qt::MouseButton button;
    std::string card; // "" for bare table: the empty column 5, below row 1
    Position after;
    int undoCount;
    bool heldAfterDoubleClick;
};

// Qt's own double-click detection, as a player's two quick clicks reach the
// window: press, release, double-click, release, with real timestamps.
class DoubleClickWindowTest : public WindowFixture {
protected:
    QWidget* table() { return &window->table(); }

    // A point of the table in the window's coordinates, where the window
    // system delivers its events; the table shows zoomed.
    QPoint InWindow(QPoint onTable) { return table()->mapTo(window.get(), window->table().ToWidget(onTable)); }

    void Drag(QPoint from, QPoint to)
    {
        QWindow* w = window->windowHandle();
        QTest::mousePress(w, Qt::LeftButton, {}, InWindow(from));
        QTest::mouseMove(w, InWindow((from + to) / 2));
        QTest::mouseMove(w, InWindow(to));
        QTest::mouseRelease(w, Qt::LeftButton, {}, InWindow(to));
    }

};

TEST_F(DoubleClickWindowTest, OnlyTheLeftButtonsDoubleClickUndoes)
{
    const DoubleClickCase cases[] = {
        {"a left double-click on bare table takes back the last real move", Qt::LeftButton, "", Laid(), 0, false},
        {"a left double-click on a card in sequence takes back the last real move, not its own click",
         Qt::LeftButton, "8C", Laid(), 0, false},
        {"a right double-click on a column plays two cards", Qt::RightButton, "AC", BothClubsHome(), 3, false},
        {"a middle double-click picks up, and its release lets go", Qt::MiddleButton, "8C", Moved(), 1, true},
    };
    for (const DoubleClickCase& c : cases) {
        SCOPED_TRACE(c.behaviour);
        Lay(Laid());
        Drag(At("JC", {35, 8}), At("QH", {35, 50}));
        ASSERT_EQ(Describe(game()), Describe(Moved())) << "the real move was not made";
        ASSERT_EQ(game().journal().UndoCount(), 1);

        AfterDoubleClick watch(game());
        table()->installEventFilter(&watch);
        const QPoint at = c.card.empty() ? QPoint(SlotX(5) + 35, 300) : At(c.card, {35, 40});
        QTest::mouseDClick(window->windowHandle(), c.button, {}, InWindow(at));
        table()->removeEventFilter(&watch);

        ASSERT_TRUE(watch.doubleClicked) << "Qt made no double-click of the two clicks";
        EXPECT_EQ(watch.heldAtRelease, c.heldAfterDoubleClick)
            << (c.heldAfterDoubleClick ? "the double-click picked nothing up" : "the double-click picked a card up");
        EXPECT_EQ(Describe(game()), Describe(c.after));
        EXPECT_EQ(game().journal().UndoCount(), c.undoCount);
        EXPECT_EQ(game().hand().Dragging(), kClear) << "the release left a card in hand";
        EXPECT_EQ(game().hand().BlockPending(), kClear);
        EXPECT_FALSE(lib().IsDragging());
        EXPECT_EQ(TableProblems(game(), lib()), "");
    }
}

} // namespace
} // namespace quorvel::testing
