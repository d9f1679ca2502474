#include "shell/qt/DemoPlay.h"

#include "shell/FollowHint.h"
#include "shell/qt/HintControl.h"
#include "table/Game.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace quorvel {

DemoPlay::DemoPlay(Game& game, HintControl& hint, QWidget& window, std::function<void()> played)
    : game_(game)
    , hint_(hint)
    , window_(window)
    , played_(std::move(played))
{
    timer_.setSingleShot(true);
    timer_.setInterval(std::chrono::milliseconds(330));
    connect(&timer_, &QTimer::timeout, this, [this] { game_.RouteErrors([this] { Step(); }); });
}

void DemoPlay::StopOn(std::initializer_list<QAction*> commands)
{
    for (QAction* command : commands)
        connect(command, &QAction::triggered, this, [this] { Stop(); });
}

void DemoPlay::Toggle()
{
    if (running_)
        Stop();
    else
        Start();
}

void DemoPlay::Start()
{
    running_ = true;
    const unsigned run = ++run_;
    // Input is watched only while the demo runs: the window's own QWindow
    // sees it before any widget does.
    QCoreApplication::instance()->installEventFilter(this);
    hint_.PositionChanged();
    hint_.WhenAnswered([this, run] {
        if (!running_ || run != run_)
            return;
        if (!hint_.hint().NextStep()) {
            Stop();
            hint_.SayWhyNoStep();
            return;
        }
        Step();
    });
}

void DemoPlay::Stop()
{
    running_ = false;
    ++run_;
    timer_.stop();
    QCoreApplication::instance()->removeEventFilter(this);
}

void DemoPlay::Step()
{
    if (!running_)
        return;
    const std::optional<Hint::Step> step = hint_.hint().NextStep();
    if (!step) {
        // The rest of the line no longer wins (it always should): search the
        // table again and go on from the answer.
        hint_.WhenAnswered([this, run = run_] {
            if (!running_ || run != run_)
                return;
            if (hint_.hint().NextStep())
                Step();
            else
                Stop();
        });
        return;
    }
    // The last card home starts the celebration, which runs until the next
    // deal: the demo has ended by then.
    if (WinsTheDeal(game_, *step))
        Stop();
    bool made = false;
    game_.RouteErrors([&] { made = MakeHintStep(game_, *step); });
    played_();
    if (!running_)
        return;
    if (!made) {
        Stop();
        return;
    }
    hint_.WhenAnswered([this, run = run_] {
        if (running_ && run == run_)
            timer_.start();
    });
}

bool DemoPlay::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        if (watched == window_.windowHandle() || watched == &window_
            || (watched->isWidgetType() && window_.isAncestorOf(static_cast<QWidget*>(watched))))
            Stop();
        break;
    default:
        break;
    }
    return false;
}

} // namespace quorvel
