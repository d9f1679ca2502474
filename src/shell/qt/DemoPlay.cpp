#include "shell/qt/DemoPlay.h"

#include "shell/FollowHint.h"
#include "shell/qt/HintControl.h"
#include "shell/qt/WindowInput.h"
#include "table/Game.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace quorvel {

DemoPlay::DemoPlay(Game& game, HintControl& hint, QWidget& window, std::function<void()> played)
    : game_(game)
    , hint_(hint)
    , window_(window)
    , played_(std::move(played))
{
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, [this] { game_.RouteErrors([this] { Step(); }); });
}

void DemoPlay::StopOn(std::initializer_list<QAction*> commands)
{
    for (QAction* command : commands)
        connect(command, &QAction::triggered, this, [this] { stoppedByPlayer(); });
}

void DemoPlay::Toggle()
{
    if (running_)
        stoppedByPlayer();
    else
        Start();
}

void DemoPlay::stoppedByPlayer()
{
    if (!running_)
        return;
    Stop();
    if (stoppedTold_)
        stoppedTold_();
}

void DemoPlay::setRunning(bool running)
{
    running_ = running;
    if (shown_)
        shown_(running);
}

void DemoPlay::Start()
{
    setRunning(true);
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
    setRunning(false);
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
    const std::chrono::milliseconds heard = hearing_ ? hearing_() : std::chrono::milliseconds(0);
    hint_.WhenAnswered([this, run = run_, wait = std::max(pace_, heard)] {
        if (running_ && run == run_)
            timer_.start(wait);
    });
}

namespace {

// A press on the menu bar opens a menu, or is the first half of a click on
// one of its commands, whose own stop follows. The window's QWindow hears the
// press first, at a point of the window.
bool OnTheMenuBar(QWidget& window, QObject* watched, QEvent* event)
{
    QWidget* target = nullptr;
    if (watched == window.windowHandle())
        target = window.childAt(static_cast<QMouseEvent*>(event)->position().toPoint());
    else if (watched->isWidgetType())
        target = static_cast<QWidget*>(watched);
    for (; target != nullptr && target != &window; target = target->parentWidget()) {
        if (qobject_cast<QMenuBar*>(target) != nullptr)
            return true;
    }
    return false;
}

// Shift, Ctrl or Alt pressed alone begins a key rather than being one: what
// it begins decides (Ctrl+M marks, and stops the demo as every command does;
// Alt+H opens a menu).
bool IsModifier(int key)
{
    switch (key) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
        return true;
    default:
        return false;
    }
}

} // namespace

bool DemoPlay::eventFilter(QObject* watched, QEvent* event)
{
    bool stops = false;
    switch (event->type()) {
    case QEvent::KeyPress: {
        // The table hears the Demo command's key as a press before it
        // triggers the command, which stops the demo itself: stopped here,
        // the command would start it again.
        const auto* key = static_cast<QKeyEvent*>(event);
        const QKeySequence pressed(QKeyCombination(key->modifiers() & ~Qt::KeypadModifier, Qt::Key(key->key())));
        stops = !IsModifier(key->key()) && !(command_ != nullptr && command_->shortcuts().contains(pressed));
        break;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        stops = !OnTheMenuBar(window_, watched, event);
        break;
    default:
        break;
    }
    if (stops && IsForWindow(window_, watched))
        stoppedByPlayer();
    return false;
}

} // namespace quorvel
