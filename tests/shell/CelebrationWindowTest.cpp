#include "shell/Finale.h"
#include "shell/qt/Cards.h"
#include "shell/qt/QtWindowSystem.h"
#include "shell/qt/StatusLine.h"
#include "shell/qt/TableWidget.h"
#include "support/StateAccess.h"
#include "support/Positions.h"
#include "support/TableFixture.h"
#include "table/Game.h"
#include "table/Geometry.h"

#include <QCoreApplication>
#include <QMenuBar>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace quorvel::testing {
namespace {

// The real window's own window system, watched: it counts the passes (each
// lets events run once) and the frames waited for, tells the test as each
// wait begins, and notes where a new table was laid (a deal clears the
// window first). Until the window exists there is nothing to forward to.
class WatchedWindowSystem final : public WindowSystem {
public:
    struct At {
        int passes;
        int frames;
    };

    void Attach(WindowSystem& real) { real_ = &real; }

    std::function<void(int frame)> onFrame;
    // Told as each pass lets events run, before any has run.
    std::function<void()> beforeEvents;
    int passes = 0;
    int frames = 0;
    std::vector<At> clears;

    MsgAnswer MsgBox(const std::string& text, MsgButtons buttons, const std::string& caption) override
    {
        return real_->MsgBox(text, buttons, caption);
    }
    void DoEvents() override
    {
        if (beforeEvents)
            beforeEvents();
        ++passes;
        if (real_ != nullptr)
            real_->DoEvents();
    }
    void WaitForNextFrame() override
    {
        ++frames;
        if (onFrame)
            onFrame(frames);
        real_->WaitForNextFrame();
    }
    void Cls() override
    {
        clears.push_back({passes, frames});
        if (real_ != nullptr)
            real_->Cls();
    }
    std::uint64_t TableChanges() const override { return real_ != nullptr ? real_->TableChanges() : 0; }
    int ScaleWidth() const override { return real_ != nullptr ? real_->ScaleWidth() : 1024; }
    int ScaleHeight() const override { return real_ != nullptr ? real_->ScaleHeight() : 700; }
    int ScaleLeft() const override { return real_ != nullptr ? real_->ScaleLeft() : 0; }
    int ScaleTop() const override { return real_ != nullptr ? real_->ScaleTop() : 0; }
    void SizeToScreen() override {}
    void End() override { real_->End(); }

private:
    WindowSystem* real_ = nullptr;
};

// The real window on the watched window system, shown.
struct WatchedWindow {
    WatchedWindowSystem ws;
    Cards window{nullptr, &ws};
    QtWindowSystem real{window, window.surface()};

    bool Shown()
    {
        ws.Attach(real);
        window.resize(1024, 700);
        window.show();
        return QTest::qWaitForWindowExposed(&window);
    }
};

struct PromptCase {
    const char* what;
    Int16 style;
    std::function<void(Cards&)> choose;
};

void ClickMenuBar(Cards& window, QAction* item)
{
    QTest::mouseClick(window.menuBar(), Qt::LeftButton, {}, window.menuBar()->actionGeometry(item).center());
}

// A command chosen while the celebration waits for its next frame runs in
// that wait, not after another pass: the celebration ends at the frame the
// command came in, with the new table laid and nothing drawn on it.
TEST(CelebrationWindow, ACommandChosenBetweenFramesRunsBeforeTheNextPass)
{
    constexpr int kChosenAtFrame = 3;
    const PromptCase cases[] = {
        {"Deal from the menu bar, scatter", kClear, [](Cards& w) { ClickMenuBar(w, w.mnuDeal); }},
        {"Deal from the menu bar, rows", kSet, [](Cards& w) { ClickMenuBar(w, w.mnuDeal); }},
        {"F2, scatter", kClear, [](Cards& w) { QTest::keyClick(&w, Qt::Key_F2); }},
        {"Ctrl+R, rows", kSet, [](Cards& w) { QTest::keyClick(&w, Qt::Key_R, Qt::ControlModifier); }},
    };
    for (const PromptCase& c : cases) {
        SCOPED_TRACE(c.what);
        WatchedWindow watched;
        WatchedWindowSystem& ws = watched.ws;
        Cards& window = watched.window;
        ASSERT_TRUE(watched.Shown());
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window)) << "keys would not reach the window";
        Game& game = window.game();
        LayPosition(game, window.cardlib(), WonPosition());
        StateAccess::FinaleStyle(window.celebration()) = c.style;
        const std::size_t clearsBefore = ws.clears.size();
        ws.onFrame = [&](int frame) {
            // Posted, so it arrives as the wait begins, like a key or a click.
            if (frame == kChosenAtFrame)
                QTimer::singleShot(0, &window, [&] { c.choose(window); });
            if (frame > kChosenAtFrame + 10) {
                ADD_FAILURE() << "the command never ended the celebration";
                window.celebration().End();
            }
        };

        window.celebration().Run(game);

        ASSERT_EQ(ws.clears.size(), clearsBefore + 1) << "not exactly one new table";
        const WatchedWindowSystem::At dealt = ws.clears.back();
        EXPECT_EQ(dealt.frames, kChosenAtFrame) << "the command waited for a later frame";
        EXPECT_EQ(dealt.passes, kChosenAtFrame) << "another pass ran before the command";
        EXPECT_EQ(ws.passes, kChosenAtFrame) << "the celebration went on after the new table";
        EXPECT_EQ(ws.frames, kChosenAtFrame);
        EXPECT_EQ(window.celebration().FinaleRunning(), kClear);
        EXPECT_EQ(Describe(game), Describe(DealtFrom(game)));
        EXPECT_EQ(game.journal().UndoCount(), 0);
    }
}

// The last card home: the status line's verdict reads "Won" as the cards
// start to fly, after the celebration, and until a new deal.
TEST(CelebrationWindow, TheStatusLineSaysWonUntilTheNextDeal)
{
    WatchedWindow watched;
    WatchedWindowSystem& ws = watched.ws;
    Cards& window = watched.window;
    ASSERT_TRUE(watched.Shown());
    Game& game = window.game();
    Position lastCard;
    lastCard.foundations = {13, 13, 13, 12};
    lastCard.columns[2] = {"KH"};
    LayPosition(game, window.cardlib(), lastCard);

    // Read as the celebration's first pass lets events run, before any
    // has: nothing but the win itself can have brought the line up to date.
    QString whileCelebrating;
    ws.beforeEvents = [&] {
        if (ws.passes == 0)
            whileCelebrating = window.statusLine().Verdict();
    };
    ws.onFrame = [&](int) { window.celebration().End(); };
    const QPoint king(window.cardlib().GetCardX(Card("KH")) + kCardWidth / 2, window.cardlib().GetCardY(Card("KH")) + 8);
    const QPoint at = window.table().mapTo(&window, window.table().ToWidget(king));
    // The press plays the king; nothing else is queued to bring the line
    // up to date before the celebration begins.
    QTest::mousePress(window.windowHandle(), Qt::RightButton, {}, at);
    QTest::mouseRelease(window.windowHandle(), Qt::RightButton, {}, at);
    QCoreApplication::processEvents();

    ASSERT_EQ(ws.frames, 1) << "the right-click did not win the game";
    EXPECT_EQ(whileCelebrating, QStringLiteral("Won"));
    EXPECT_EQ(window.statusLine().Verdict(), QStringLiteral("Won")) << "after the celebration";
    window.mnuDeal->trigger();
    QCoreApplication::processEvents();
    EXPECT_NE(window.statusLine().Verdict(), QStringLiteral("Won")) << "on the new deal";
}

} // namespace
} // namespace quorvel::testing
