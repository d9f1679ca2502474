#include "shell/qt/HintControl.h"

#include "shell/qt/StatusLine.h"
#include "shell/qt/TableWidget.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace quorvel {

HintControl::HintControl(Game& game, WindowSystem& windows, QWidget& window, TableWidget& table, StatusLine& line)
    : windows_(windows)
    , window_(window)
    , table_(table)
    , line_(line)
    , hint_(game)
    , search_([this](const SolverPosition& position, const SolverResult& result) { found(position, result); })
{
    // Input reaches the window's own QWindow before any of its widgets (and
    // events sent straight to a widget reach only it): watched from the
    // application, it is seen whichever widget takes it in the end.
    QCoreApplication::instance()->installEventFilter(this);
}

void HintControl::ClearMarksOn(std::initializer_list<QAction*> commands)
{
    for (QAction* command : commands)
        connect(command, &QAction::triggered, this, [this] { ClearMarks(); });
}

void HintControl::PositionChanged()
{
    const Hint::Change change = hint_.PositionChanged();
    if (change == Hint::Change::None)
        return;
    if (change == Hint::Change::Search)
        search_.Start(hint_.Position());
    else
        search_.Stop();
    // A new table: the marks point at what no longer stands, and a Hint
    // asked for the old one is answered by pressing it again.
    hintWanted_ = false;
    ClearMarks();
    line_.SetVerdict(QString::fromStdString(hint_.Verdict()));
}

void HintControl::ShowHint()
{
    PositionChanged();
    ClearMarks();
    if (!hint_.Known()) {
        hintWanted_ = true;
        return;
    }
    hintWanted_ = false;
    table_.SetHintMarks(hint_.Show(windows_));
}

void HintControl::ClearMarks() { table_.SetHintMarks({}); }

void HintControl::WhenAnswered(std::function<void()> then)
{
    if (hint_.Known())
        then();
    else
        whenAnswered_.push_back(std::move(then));
}

void HintControl::SayWhyNoStep()
{
    if (hint_.Known() && !hint_.NextStep())
        hint_.Show(windows_);
}

void HintControl::found(const SolverPosition& position, const SolverResult& result)
{
    hint_.Found(position, result);
    if (!hint_.Known())
        return;
    line_.SetVerdict(QString::fromStdString(hint_.Verdict()));
    if (hintWanted_) {
        hintWanted_ = false;
        table_.SetHintMarks(hint_.Show(windows_));
    }
    // Each waits for this answer only: one that asks again waits anew.
    std::vector<std::function<void()>> waiting;
    waiting.swap(whenAnswered_);
    for (const auto& then : waiting)
        then();
}

bool HintControl::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        if (watched == window_.windowHandle() || watched == &window_
            || (watched->isWidgetType() && window_.isAncestorOf(static_cast<QWidget*>(watched))))
            ClearMarks();
        break;
    default:
        break;
    }
    return false;
}

} // namespace quorvel
