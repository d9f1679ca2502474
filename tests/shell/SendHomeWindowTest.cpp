#include "shell/qt/StatusLine.h"
#include "support/Positions.h"
#include "support/WindowFixture.h"

#include <QApplication>
#include <QMenuBar>
#include <QWindow>

#include <functional>

namespace quorvel::testing {
namespace {

// 2D ends column 1, over AC and 2C: all three go home, one after another.
// AS stays under KC.
Position Laid() { return Complete(Position::Parse("f: AD | 1: 9H 2C AC 2D | 2: AS KC")); }

Position AllThreeHome()
{
    Position p = Laid();
    p.columns[0] = {"9H"};
    p.foundations[0] = 2;
    p.foundations[1] = 2;
    return p;
}

class SendHomeWindow : public WindowFixture {
protected:
    void SetUp() override
    {
        WindowFixture::SetUp();
        // Keys reach only the active window; on an X server with no window
        // manager nothing activates it but this.
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    QString Moves() const { return window->statusLine().Text().section(QLatin1Char(' '), 0, 1); }
};

// The player's ways to the command: its key and its Alt letter, pressed
// through the window system as a player presses them, and the menu bar's
// item. The cards glide home together after the one command; a second
// press, with nothing left to send, changes nothing and says nothing.
TEST_F(SendHomeWindow, TheKeySendsTheCardsHomeAndTheyGlideThere)
{
    struct Case {
        const char* way;
        std::function<void(Cards&)> choose;
    };
    const Case cases[] = {
        {"A", [](Cards& w) { QTest::keyClick(w.windowHandle(), Qt::Key_A); }},
        {"Alt+S", [](Cards& w) { QTest::keyClick(w.windowHandle(), Qt::Key_S, Qt::AltModifier); }},
        {"the menu bar",
         [](Cards& w) {
             QMenuBar* bar = w.menuBar();
             QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(w.mnuSendHome).center());
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.way);
        Lay(Laid());
        ASSERT_FALSE(lib().Gliding());

        c.choose(*window);

        EXPECT_EQ(Describe(game()), Describe(AllThreeHome()));
        EXPECT_EQ(game().journal().UndoCount(), 3);
        EXPECT_TRUE(lib().Gliding()) << "the cards landed without a glide";
        EXPECT_EQ(Moves(), QStringLiteral("Moves: 3")) << "the status line was not brought up to date";
        EXPECT_TRUE(QTest::qWaitFor([this] { return !lib().Gliding(); }, 2000)) << "the glides never landed";

        const std::string home = Describe(game());
        c.choose(*window);
        EXPECT_EQ(Describe(game()), home);
        EXPECT_EQ(game().journal().UndoCount(), 3);
        EXPECT_FALSE(lib().Gliding());
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "a box came up";
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "a menu was left open";
        EXPECT_EQ(TableProblems(game(), lib()), "");
    }
}

} // namespace
} // namespace quorvel::testing
