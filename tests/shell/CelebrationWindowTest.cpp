#include "shell/Finale.h"
#include "shell/qt/Cards.h"
#include "shell/qt/QtWindowSystem.h"
#include "shell/qt/TableWidget.h"
#include "support/Positions.h"
#include "support/TableFixture.h"
#include "table/Game.h"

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
    int passes = 0;
    int frames = 0;
    std::vector<At> clears;

    MsgAnswer MsgBox(const std::string& text, MsgButtons buttons, const std::string& caption) override
    {
        return real_->MsgBox(text, buttons, caption);
    }
    void DoEvents() override
    {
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
        WatchedWindowSystem ws;
        Cards window(nullptr, &ws);
        QtWindowSystem real(window, window.surface());
        ws.Attach(real);
        window.resize(1024, 700);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window)) << "keys would not reach the window";
        Game& game = window.game();
        LayPosition(game, window.cardlib(), WonPosition());
        game.FinaleStyle = c.style;
        const std::size_t clearsBefore = ws.clears.size();
        ws.onFrame = [&](int frame) {
            // Posted, so it arrives as the wait begins, like a key or a click.
            if (frame == kChosenAtFrame)
                QTimer::singleShot(0, &window, [&] { c.choose(window); });
            if (frame > kChosenAtFrame + 10) {
                ADD_FAILURE() << "the command never ended the celebration";
                game.FinaleRunning = kClear;
            }
        };

        Finale(game);

        ASSERT_EQ(ws.clears.size(), clearsBefore + 1) << "not exactly one new table";
        const WatchedWindowSystem::At dealt = ws.clears.back();
        EXPECT_EQ(dealt.frames, kChosenAtFrame) << "the command waited for a later frame";
        EXPECT_EQ(dealt.passes, kChosenAtFrame) << "another pass ran before the command";
        EXPECT_EQ(ws.passes, kChosenAtFrame) << "the celebration went on after the new table";
        EXPECT_EQ(ws.frames, kChosenAtFrame);
        EXPECT_EQ(game.FinaleRunning, kClear);
        EXPECT_EQ(Describe(game), Describe(DealtFrom(game)));
        EXPECT_EQ(game.UndoCount, 0);
    }
}

} // namespace
} // namespace quorvel::testing
