#include "shell/qt/HintControl.h"
#include "shell/qt/StatusLine.h"
#include "support/Positions.h"
#include "support/WindowFixture.h"
#include "table/Geometry.h"

#include <QCoreApplication>
#include <QLabel>
#include <QTest>

#include <functional>
#include <vector>

namespace quorvel::testing {
namespace {

// The real window, played with real clicks and menu commands, read back from
// the line under its table.
class StatusLineWindowTest : public WindowFixture {
public:
    // The steps of a case act on the fixture from outside it.
    using WindowFixture::At;
    using WindowFixture::window;

    void Click(Qt::MouseButton button, QPoint tablePoint)
    {
        const QPoint at = window->table().mapTo(window.get(), window->table().ToWidget(tablePoint));
        QTest::mouseClick(window->windowHandle(), button, {}, at);
        QCoreApplication::processEvents();
    }
    void RightClick(const std::string& card) { Click(Qt::RightButton, At(card, {kCardWidth / 2, 8})); }
    void TakeJoker(int joker)
    {
        Click(Qt::LeftButton, QPoint(lib().GetCardX(joker), lib().GetCardY(joker)) + QPoint(kCardWidth / 2, 60));
    }
    void Choose(QAction* command)
    {
        command->trigger();
        QCoreApplication::processEvents();
    }
    // The line but its verdict, which the hint's search keeps as it finds out.
    QString Line()
    {
        const QString verdict = window->statusLine().Verdict();
        const QString line = window->statusLine().Text();
        return verdict.isEmpty() ? line : line.chopped(verdict.size() + 4);
    }
};

using Step = std::function<void(StatusLineWindowTest&)>;

struct StatusCase {
    const char* behaviour;
    std::vector<Step> steps;
    const char* line;
};

// 9C fits nowhere but a free cell; the run 8D 7C 6H goes onto 9C in one
// right-click, as one move of four records.
Position StatusTable() { return Complete(Position::Parse("1: KS 8D 7C 6H | 2: 9C"), 3); }

TEST_F(StatusLineWindowTest, TheLineFollowsMovesUndoMarksAndJokers)
{
    auto rightClick = [](const char* card) { return [card](StatusLineWindowTest& t) { t.RightClick(card); }; };
    auto choose = [](QAction* Cards::*command) {
        return [command](StatusLineWindowTest& t) { t.Choose(t.window.get()->*command); };
    };
    auto joker = [](int id) { return [id](StatusLineWindowTest& t) { t.TakeJoker(id); }; };
    const Step mark = choose(&Cards::mnuMark);
    const Step undo = choose(&Cards::mnuUndo);

    const StatusCase cases[] = {
        {"nothing played yet", {}, "Moves: 0    Marks: 0 of 5"},
        {"a card to a free cell", {rightClick("9C")}, "Moves: 1    Marks: 0 of 5"},
        {"a run of three is one move", {rightClick("8D")}, "Moves: 1    Marks: 0 of 5"},
        {"a run, then a card", {rightClick("8D"), rightClick("6H")}, "Moves: 2    Marks: 0 of 5"},
        {"a run taken back", {rightClick("8D"), undo}, "Moves: 0    Marks: 0 of 5"},
        {"two marks around a move", {mark, rightClick("9C"), mark}, "Moves: 1    Marks: 2 of 5"},
        {"Undo Mark returns and spends the mark",
         {mark, rightClick("9C"), choose(&Cards::mnuUndoMark)},
         "Moves: 0    Marks: 0 of 5"},
        {"a joker taken", {joker(kJoker1)}, "Moves: 0    Marks: 0 of 5    Joker held"},
        {"both jokers taken", {joker(kJoker1), joker(kJoker2)}, "Moves: 0    Marks: 0 of 5    Both jokers held"},
        {"a joker spent on a run empties the journal, but its moves still count",
         {rightClick("9C"), joker(kJoker1),
          [](StatusLineWindowTest& t) {
              // KS with everything on it, to the empty second column.
              const QPoint from = t.window->table().mapTo(
                  t.window.get(), t.window->table().ToWidget(t.At("KS", {kCardWidth / 2, 8})));
              const QPoint to = t.window->table().mapTo(
                  t.window.get(), t.window->table().ToWidget(QPoint(SlotX(2) + 35, RowY(1) + 30)));
              QTest::mousePress(t.window->windowHandle(), Qt::LeftButton, {}, from);
              QTest::mouseMove(t.window->windowHandle(), (from + to) / 2);
              QTest::mouseMove(t.window->windowHandle(), to);
              QTest::mouseRelease(t.window->windowHandle(), Qt::LeftButton, {}, to);
              QCoreApplication::processEvents();
          }},
         "Moves: 2    Marks: 0 of 5"},
        {"Deal starts the line afresh",
         {rightClick("9C"), mark, joker(kJoker1), choose(&Cards::mnuDeal)},
         "Moves: 0    Marks: 0 of 5"},
        {"Redeal starts the count afresh", {rightClick("9C"), choose(&Cards::mnuRedeal)}, "Moves: 0    Marks: 0 of 5"},
    };
    for (const StatusCase& c : cases) {
        SCOPED_TRACE(c.behaviour);
        window->mnuRedeal->trigger();
        Lay(StatusTable());
        QCoreApplication::processEvents();
        for (const Step& step : c.steps)
            step(*this);
        EXPECT_EQ(Line().toStdString(), c.line);
    }
}

// The verdict has its place at the end of the same line, after the rest.
TEST_F(StatusLineWindowTest, TheVerdictSitsAtTheEndOfTheLine)
{
    Lay(StatusTable());
    RightClick("9C");
    // Set once the search for the table after the move has answered.
    ASSERT_TRUE(QTest::qWaitFor([this] { return !window->hint().Searching(); }, 5000));
    QCoreApplication::processEvents();
    window->statusLine().SetVerdict(QStringLiteral("Can still be won"));
    EXPECT_EQ(window->statusLine().Text().toStdString(), "Moves: 1    Marks: 0 of 5    Can still be won");
    window->statusLine().SetVerdict({});
    EXPECT_EQ(window->statusLine().Text().toStdString(), "Moves: 1    Marks: 0 of 5");
}

// Neither end of the line's text touches the window's edge: the move count
// and the verdict each keep about a character's margin.
TEST_F(StatusLineWindowTest, TheTextKeepsAMarginFromTheWindowsEdges)
{
    StatusLine& line = window->statusLine();
    // Once the search has answered, or it would set its own verdict.
    ASSERT_TRUE(QTest::qWaitFor([this] { return !window->hint().Searching(); }, 5000));
    QCoreApplication::processEvents();
    line.SetVerdict(QStringLiteral("Can be won with a joker"));
    QCoreApplication::processEvents();
    const int margin = line.fontMetrics().averageCharWidth();
    bool sawVerdict = false;
    for (const QLabel* label : line.findChildren<QLabel*>()) {
        if (!label->isVisible() || label->text().isEmpty())
            continue;
        const QRect text(label->mapTo(window.get(), label->contentsRect().topLeft()),
                         QSize(label->fontMetrics().horizontalAdvance(label->text()), label->height()));
        SCOPED_TRACE(label->text().toStdString());
        EXPECT_GE(text.left(), margin) << "the text starts at the window's left edge";
        EXPECT_LE(text.right(), window->width() - 1 - margin) << "the text runs to the window's right edge";
        sawVerdict = sawVerdict || label->text() == QStringLiteral("Can be won with a joker");
    }
    EXPECT_TRUE(sawVerdict) << "the verdict is not on the line";
}

// One line under the table, which keeps the rest: the table widget and the
// line share the window's client area and do not overlap.
TEST_F(StatusLineWindowTest, TheLineLiesUnderTheTable)
{
    StatusLine& line = window->statusLine();
    EXPECT_TRUE(line.isVisible());
    const QRect table(window->table().mapTo(window.get(), QPoint(0, 0)), window->table().size());
    const QRect under(line.mapTo(window.get(), QPoint(0, 0)), line.size());
    EXPECT_EQ(under.top(), table.bottom() + 1);
    EXPECT_LE(under.height(), 2 * line.fontMetrics().height()) << "more than one line";
}

} // namespace
} // namespace quorvel::testing
