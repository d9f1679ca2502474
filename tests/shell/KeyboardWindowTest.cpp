#include "moves/GamePosition.h"
#include "moves/Solver.h"
#include "shell/KeyboardPlay.h"
#include "shell/qt/Cards.h"
#include "shell/qt/TableWidget.h"
#include "support/FreeCellSolver.h"
#include "support/Positions.h"
#include "support/TableProblems.h"
#include "support/WindowFixture.h"
#include "table/Geometry.h"

#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <iostream>

namespace quorvel::testing {
namespace {

// The real window played from the keyboard alone: key events go through the
// window, Qt's shortcuts and the table widget as a player's keys do.
class KeyboardWindowTest : public WindowFixture {
protected:
    void SetUp() override
    {
        WindowFixture::SetUp();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get())) << "keys would not reach the window";
    }

    KeyboardPlay& keys() { return *window->table().Keys(); }
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::keyClick(window->windowHandle(), key, modifiers);
    }

    // Walks the cursor to a column's top card or to a slot of the top row,
    // pressing only arrows, as a player finds their way.
    void GoTo(Place target)
    {
        if (!keys().Shown())
            Key(Qt::Key_Down);
        for (int presses = 0; keys().CursorPlace() != target; ++presses) {
            ASSERT_LT(presses, 80) << "the cursor never reached the place";
            const Place now = keys().CursorPlace();
            const int at = now.IsColumn() ? now.index : now.IsFreeCell() ? now.index : now.index + 4;
            const int want = target.IsColumn() ? target.index : target.IsFreeCell() ? target.index : target.index + 4;
            if (now.InTopRow() != target.InTopRow() && at == want)
                Key(target.InTopRow() ? Qt::Key_Up : Qt::Key_Down);
            else if (at != want)
                Key(at < want ? Qt::Key_Right : Qt::Key_Left);
            else
                Key(Qt::Key_Down);
        }
        if (target.IsColumn()) {
            ASSERT_EQ(keys().CursorRow(), game().table().ColumnHeight(target.index)) << "not on the column's top card";
        }
    }
};

// Tab and the digits reach the table through the window, and F2 pressed in
// the celebration that Enter started leaves the cursor on one card of the new
// deal, not on the row the last king had, which framed a whole column.
TEST_F(KeyboardWindowTest, DigitsTabAndF2InTheCelebrationTheKeysStarted)
{
    Lay(Complete(Position::Parse("f: 13 13 12 13 | 1: KS")));
    Key(Qt::Key_1);
    ASSERT_EQ(keys().CursorCard(), Card("KS"));
    Key(Qt::Key_Tab);
    EXPECT_EQ(keys().CursorPlace(), FreeCellPlace(1)) << "Tab left the table";
    Key(Qt::Key_Tab);
    ASSERT_EQ(keys().CursorCard(), Card("KS"));

    bool celebrated = false;
    QTimer dealer;
    QObject::connect(&dealer, &QTimer::timeout, [&] {
        if (window->celebration().FinaleRunning() == kSet && !celebrated) {
            celebrated = true;
            Key(Qt::Key_F2);
        }
    });
    dealer.start(20);
    Key(Qt::Key_Return);
    dealer.stop();
    ASSERT_TRUE(celebrated) << "the last king did not start the celebration";
    EXPECT_EQ(window->celebration().FinaleRunning(), kClear) << "F2 did not end it";
    EXPECT_EQ(keys().CursorPlace(), ColumnPlace(1));
    EXPECT_EQ(keys().CursorRow(), game().table().ColumnHeight(1));
    EXPECT_EQ(keys().CursorArea().height, kCardHeight) << "more than one card framed on the new deal";
}

// Published deal 1, won by keys alone: foundation plays by Enter, every other
// move carried with Space and the arrows. The table is whole after every
// move, each move one record, and the last king starts the celebration.
// Then every move is taken back with Ctrl+Z and made again with Ctrl+Y, the
// table as it was at each step, and the last Ctrl+Y celebrates once more.
TEST_F(KeyboardWindowTest, WinsAPublishedDealByKeysAloneThenUndoesAndRedoesIt)
{
    Lay(PublishedDealOne());
    auto solution = Solve(SolverTableOf(game()), 200000);
    ASSERT_TRUE(solution.has_value()) << "the solver found no way home for deal 1";

    bool celebrated = false;
    QTimer ender;
    QObject::connect(&ender, &QTimer::timeout, [&] {
        if (window->celebration().FinaleRunning() == kSet) {
            celebrated = true;
            window->celebration().End();
        }
    });
    ender.start(20);

    std::vector<std::string> tables{Describe(game())};
    int moves = 0;
    for (const SolverMove& m : *solution) {
        SCOPED_TRACE(::testing::Message() << "move " << moves + 1 << ": " << CardName(m.card));
        const auto card = static_cast<Int16>(m.card);
        GoTo(game().table().WhereIs(card).IsFreeCell() ? game().table().WhereIs(card) : ColumnPlace(game().table().WhereIs(card).index));
        ASSERT_EQ(keys().CursorCard(), m.card);
        Place to;
        switch (m.to) {
        case SolverMove::Place::Foundation:
            to = FoundationPlace(lib().GetCardSuit(card));
            Key(Qt::Key_Return);
            break;
        case SolverMove::Place::Cell: {
            int cell = 1;
            while (game().table().FreeCell(1, cell) != 0)
                ++cell;
            to = FreeCellPlace(cell);
            break;
        }
        case SolverMove::Place::Column:
            to = ColumnPlace(m.toIndex);
            break;
        }
        if (!to.IsFoundation()) {
            Key(Qt::Key_Space);
            ASSERT_TRUE(keys().Carrying());
            GoTo(to);
            Key(Qt::Key_Space);
        }
        ++moves;
        ASSERT_EQ(game().table().WhereIs(card), to) << "the card is not where the keys sent it";
        ASSERT_EQ(TableProblems(game(), lib()), "");
        ASSERT_EQ(game().journal().UndoCount(), moves) << "not one record per move";
        ASSERT_FALSE(game().Holding());
        tables.push_back(Describe(game()));
    }
    for (int f = 1; f <= 4; ++f)
        EXPECT_EQ(game().table().Foundation(1, f), 13) << "foundation " << f;
    EXPECT_TRUE(celebrated) << "the last king did not start the celebration";

    for (int step = moves - 1; step >= 0; --step) {
        Key(Qt::Key_Z, Qt::ControlModifier);
        ASSERT_EQ(Describe(game()), tables[step]) << "Ctrl+Z back to move " << step;
        ASSERT_EQ(game().journal().UndoCount(), step);
    }
    celebrated = false;
    for (int step = 1; step <= moves; ++step) {
        Key(Qt::Key_Y, Qt::ControlModifier);
        ASSERT_EQ(Describe(game()), tables[step]) << "Ctrl+Y on to move " << step;
        ASSERT_EQ(game().journal().UndoCount(), step);
        ASSERT_EQ(TableProblems(game(), lib()), "");
    }
    EXPECT_TRUE(celebrated) << "the last move made again did not celebrate";
    EXPECT_TRUE(game().journal().RedoList().empty());
}

// The keys a player who knows them presses for each move of a line, no
// hint asked: a digit to reach a column (Up to a run's head), a digit and
// Tab to reach a free cell; then Enter when it makes this very move, or
// Space, the digit of the column it goes to (which lets it go there), or
// Tab, the arrows and Space for a slot of the top row. A player who knows
// which moves Enter makes does not press it for the others: Enter is tried,
// and when it made another move that is taken back and not counted.
class KeyboardCost : public KeyboardWindowTest {
protected:
    static Qt::Key Digit(int column) { return static_cast<Qt::Key>(Qt::Key_1 + column - 1); }
    static int Slot(Place place) { return place.IsFreeCell() ? place.index : place.index + 4; }

    void Press(Qt::Key key)
    {
        Key(key);
        ++pressed;
    }

    void ReachCard(int card)
    {
        if (keys().Shown() && keys().CursorCard() == card)
            return;
        const Place at = game().table().WhereIs(card);
        if (at.IsColumn()) {
            Press(Digit(at.index));
            for (int up = 0; keys().CursorCard() != card && up < 52; ++up)
                Press(Qt::Key_Up);
            return;
        }
        ReachSlot(at);
    }

    void ReachSlot(Place slot)
    {
        if (!keys().Shown() || !keys().CursorPlace().InTopRow()) {
            if (!keys().Carrying())
                Press(Digit(Slot(slot)));
            Press(Qt::Key_Tab);
        }
        for (int step = 0; keys().CursorPlace() != slot && step < 8; ++step)
            Press(Slot(keys().CursorPlace()) < Slot(slot) ? Qt::Key_Right : Qt::Key_Left);
    }

    int pressed = 0;
};

TEST_F(KeyboardCost, APublishedDealWonByKeysWithoutHintsTakesAtMostThreeKeysAMove)
{
    Lay(PublishedDealOne());
    SolverLimits limits;
    limits.useJokers = false;
    limits.maxTime = std::chrono::seconds(60);
    const SolverResult found = FindWinningLine(SolverPositionOf(game()), limits);
    ASSERT_EQ(found.verdict, SolverVerdict::WinningLine);

    QTimer ender;
    QObject::connect(&ender, &QTimer::timeout, [&] { window->celebration().End(); });
    ender.start(20);

    int moves = 0;
    int byEnter = 0;
    for (const LineMove& m : found.line) {
        SCOPED_TRACE(::testing::Message() << "move " << moves + 1 << ": " << CardName(m.card));
        const Place to = PlaceOf(m.to);
        ReachCard(m.card);
        ASSERT_EQ(keys().CursorCard(), m.card);

        const std::string before = Describe(game());
        Key(Qt::Key_Return);
        if (game().table().WhereIs(static_cast<Int16>(m.card)) == to) {
            ++pressed;
            ++byEnter;
        } else {
            if (Describe(game()) != before)
                game().mnuUndo_Click();
            ASSERT_EQ(Describe(game()), before) << "Enter's move could not be taken back";
            const int counted = pressed;
            ReachCard(m.card);
            pressed = counted;
            Press(Qt::Key_Space);
            ASSERT_TRUE(keys().Carrying());
            if (to.IsColumn()) {
                Press(Digit(to.index));
            } else {
                ReachSlot(to);
                Press(Qt::Key_Space);
            }
        }
        ASSERT_EQ(game().table().WhereIs(static_cast<Int16>(m.card)), to) << "the keys did not make the line's move";
        ASSERT_FALSE(game().Holding());
        ++moves;
    }
    for (int f = 1; f <= 4; ++f)
        ASSERT_EQ(game().table().Foundation(1, f), 13) << "foundation " << f;

    std::cout << "[ keys     ] deal 1 won by keys without hints: " << moves << " moves, " << pressed << " keys, "
              << static_cast<double>(pressed) / moves << " keys a move, " << byEnter << " moves by Enter\n";
    EXPECT_LE(pressed, 3 * moves) << "more than three keys a move on average";
}

} // namespace
} // namespace quorvel::testing
