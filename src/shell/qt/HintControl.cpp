#include "shell/qt/HintControl.h"

#include "shell/FollowHint.h"
#include "shell/SpokenNames.h"
#include "shell/SpokenReadings.h"
#include "shell/KeyboardPlay.h"
#include "shell/qt/PlayKeys.h"
#include "shell/qt/StatusLine.h"
#include "table/Game.h"
#include "shell/qt/TableWidget.h"
#include "shell/qt/WindowInput.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QWidget>
#include <QWindow>

namespace quorvel {

HintControl::HintControl(Game& game, WindowSystem& windows, QWidget& window, TableWidget& table, StatusLine& line)
    : game_(game)
    , windows_(windows)
    , window_(window)
    , table_(table)
    , line_(line)
    , hint_(game)
    , search_([this](const SolverPosition& position, const SolverResult& result, bool more) {
        game_.RouteErrors([&] { found(position, result, more); });
    })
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
    showVerdict();
}

void HintControl::showVerdict()
{
    const std::string verdict = hint_.Verdict();
    line_.SetVerdict(QString::fromStdString(verdict));
    const std::string told = VerdictChange(lastTold_, verdict);
    if (told.empty())
        return;
    lastTold_ = told;
    if (verdictTold_)
        verdictTold_(told);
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
    showMarks();
}

// The marks, and the keyboard's cursor, when the player plays by keys, on
// the marked card, so that Enter makes the move they mark.
void HintControl::showMarks()
{
    table_.SetHintMarks(hint_.Show(windows_));
    if (table_.HintMarks().empty())
        return;
    const std::optional<Hint::Step> step = hint_.NextStep();
    if (step && step->joker == 0 && table_.Keys() != nullptr && table_.Keys()->Shown())
        table_.PointAt(step->move.card);
    if (step && stepShown_)
        stepShown_(*step);
}

// Enter while the marks show makes the marked step: with the cursor on the
// marked card, on whatever it stood when the marks are a joker's, or not yet
// shown at all. A player who took the cursor to another card plays that one.
bool HintControl::followMarks()
{
    if (table_.HintMarks().empty() || game_.Holding())
        return false;
    const std::optional<Hint::Step> step = hint_.NextStep();
    const KeyboardPlay* keys = table_.Keys();
    if (!step || keys == nullptr)
        return false;
    if (step->joker == 0 && keys->Shown() && keys->CursorCard() != step->move.card)
        return false;
    ClearMarks();
    game_.RouteErrors([this, &step] { MakeHintStep(game_, *step); });
    table_.NotePlayed();
    return true;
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

void HintControl::found(const SolverPosition& position, const SolverResult& result, bool more)
{
    hint_.Found(position, result, more);
    known_.Note(position, result);
    if (!hint_.Known())
        return;
    showVerdict();
    if (hintWanted_) {
        hintWanted_ = false;
        showMarks();
    }
    // Each waits for this answer only: one that asks again waits anew.
    std::vector<std::function<void()>> waiting;
    waiting.swap(whenAnswered_);
    for (const auto& then : waiting)
        then();
}

namespace {

// The keys that only move the keyboard's cursor or read the table aloud:
// the marks stay while the player finds the marked card, or looks or
// listens elsewhere first.
bool LeavesTheMarks(const QKeyEvent& key)
{
    if (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    const std::optional<PlayKey> play = PlayKeyOf(key.key());
    return (play && MovesTheCursor(*play)) || ReadsAloud(key.key());
}

bool IsEnter(const QKeyEvent& key)
{
    return (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter)
        && !(key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier | Qt::ShiftModifier));
}

} // namespace

bool HintControl::eventFilter(QObject* watched, QEvent* event)
{
    if (!IsForWindow(window_, watched))
        return false;
    switch (event->type()) {
    case QEvent::KeyPress: {
        const auto& key = static_cast<const QKeyEvent&>(*event);
        // Seen by the window first: the table never sees an Enter that
        // followed the marks.
        if (IsEnter(key) && watched == window_.windowHandle() && followMarks())
            return true;
        if (!LeavesTheMarks(key))
            ClearMarks();
        break;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        ClearMarks();
        break;
    default:
        break;
    }
    return false;
}

} // namespace quorvel
