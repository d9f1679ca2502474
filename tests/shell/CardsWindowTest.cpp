#include "cardlib/CardTable.h"
#include "cardlib/TableSurface.h"
#include "shell/qt/Cards.h"
#include "shell/qt/QtWindowSystem.h"
#include "shell/qt/TableWidget.h"
#include "table/Game.h"

#include <QCoreApplication>
#include <QMenuBar>
#include <QTest>

#include <gtest/gtest.h>

namespace quorvel {
namespace {

TEST(CardsWindow, MenuBarReadsLeftToRightWithHelpAsTheOnlyDropDown)
{
    Cards window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    // The player reads each caption without the & that marks its Alt key.
    const auto caption = [](const QAction* action) { return QString(action->text()).remove(QLatin1Char('&')); };
    QStringList captions;
    for (QAction* action : window.menuBar()->actions())
        captions << caption(action);
    EXPECT_EQ(captions, (QStringList{"Exit", "Deal", "Deal number…", "UnDo", "Redo", "Redeal", "Mark", "Undo Mark", "Send home", "Help"}));

    for (QAction* action : window.menuBar()->actions())
        EXPECT_EQ(action->menu() != nullptr, caption(action) == "Help") << action->text().toStdString();
    QStringList help;
    for (QAction* action : window.mnuHelp->actions())
        help << caption(action);
    EXPECT_EQ(help, (QStringList{"Hint", "Demo", "Undo to winnable", "How to play", "About Quorvel"}));
    EXPECT_EQ(window.windowTitle(), "Quorvel");
}

TEST(CardsWindow, TheFirstShowDealsAShuffledTable)
{
    Cards window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    Game& game = window.game();
    EXPECT_EQ(game.table().TableDealt(), -1);
    auto& lib = static_cast<CardTable&>(window.cardlib());
    for (int c = 1; c <= 8; ++c)
        for (int r = 1; r <= game.table().ColumnHeight(c); ++r)
            EXPECT_TRUE(lib.IsShown(game.table().Tableau(r, c)));
    // The table's background is the dark grey of the felt.
    EXPECT_EQ(window.table().grab().toImage().pixelColor(5, 600), QColor(0x40, 0x40, 0x40));
}

// The first deal is laid at once, as every deal is: the deck start-up laid
// in order never shows, gliding into it, whether the window opens maximised
// (a resize follows the first show) or at a size of its own (none does).
TEST(CardsWindow, TheFirstTableShowsAtRest)
{
    for (const bool maximised : {true, false}) {
        SCOPED_TRACE(maximised ? "maximised" : "at a size of its own");
        Cards window;
        if (!maximised) {
            window.setWindowState(Qt::WindowNoState);
            window.resize(1000, 700);
        }
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        QCoreApplication::processEvents();
        EXPECT_FALSE(static_cast<CardTable&>(window.cardlib()).Gliding()) << "the first table slid into place";
    }
}

// Both ways out of the window end the process at once, with status zero.
TEST(CardsWindow, ExitAndTheCloseButtonEndTheProcessAtOnceWithStatusZero)
{
    struct Case {
        const char* way;
        void (*leave)(Cards&);
    };
    const Case cases[] = {
        {"the Exit command", [](Cards& window) { window.mnuExit->trigger(); }},
        {"the close button", [](Cards& window) { window.close(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.way);
        // The window is built inside the statement so that it exists in the child process. If
        // leave returned and the statement ran to its end, the check would fail.
        EXPECT_EXIT(
            {
                Cards window;
                window.show();
                c.leave(window);
            },
            ::testing::ExitedWithCode(0), "");
    }
}

} // namespace
} // namespace quorvel
