#include "shell/qt/WinnableControl.h"

#include "moves/GamePosition.h"
#include "shell/qt/HintControl.h"
#include "shell/qt/StatusLine.h"
#include "table/Game.h"

#include <QString>

#include <exception>

namespace quorvel {

WinnableControl::WinnableControl(Game& game, HintControl& hint, StatusLine& line, std::function<void()> played,
                                 std::function<void(const std::string&)> say, WinnableLimits limits)
    : game_(game)
    , hint_(hint)
    , line_(line)
    , played_(std::move(played))
    , say_(std::move(say))
    , search_([this](const NewestWinnable& outcome) { game_.RouteErrors([&] { found(outcome); }); }, limits)
{
}

// The verdict decides whether there is anything to take back; the hint
// reads the table first, in case the command came before the window's
// update after the last change.
void WinnableControl::UndoToWinnable()
{
    if (Looking())
        return;
    // Held cards go back first, as Undo sends them: the positions are read
    // from the table as it lies.
    if (game_.Holding())
        game_.AbandonDrag();
    hint_.PositionChanged();
    if (hint_.hint().Known()) {
        lookBack();
        return;
    }
    waiting_ = true;
    tell(LookingBackText(), false);
    hint_.WhenAnswered([this] {
        if (!waiting_)
            return;
        waiting_ = false;
        game_.RouteErrors([this] { lookBack(); });
    });
}

void WinnableControl::lookBack()
{
    const Hint& hint = hint_.hint();
    if (hint.Prospect() != Hint::Outlook::Lost) {
        tell(NothingToTakeBackText(hint));
        return;
    }
    JournalPositions positions(game_);
    if (positions.Moves() == 0) {
        tell(BackToWinnableText(NewestWinnable{NewestWinnable::Found::NoMoves}));
        return;
    }
    // Most of the positions were the table once, and the verdict judged
    // them then.
    KnownAlong known(static_cast<std::size_t>(positions.Moves()) + 1);
    positions.WalkBack([&](int back, const SolverPosition& position) {
        known[static_cast<std::size_t>(back)] = hint_.Known().Known(position);
    });
    asked_ = positions;
    tell(LookingBackText(), false);
    search_.Start(std::move(positions), std::move(known));
}

// The moves go back through the journal, one Undo each, so that Redo makes
// them again. What is said is said before the window's update, which then
// finds nothing new to tell of the table: one sentence, with the count.
void WinnableControl::found(const NewestWinnable& outcome)
{
    if (!asked_ || !asked_->StillDescribes(game_)) {
        asked_.reset();
        return;
    }
    asked_.reset();
    if (outcome.found == NewestWinnable::Found::Position) {
        game_.UndoMoves(outcome.movesBack);
        hint_.WinnableToldAlready();
    }
    tell(BackToWinnableText(outcome));
    if (played_)
        played_();
}

namespace {

// The table a word was said of: where the cards lie and how many moves the
// deal has seen; none for a table the arrays cannot describe.
std::optional<std::pair<SolverPosition, int>> Seen(const Game& game)
{
    try {
        return std::make_pair(SolverPositionOf(game), game.journal().MovesMade());
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

} // namespace

void WinnableControl::PositionChanged()
{
    if (!toldOf_ || Seen(game_) == toldOf_)
        return;
    toldOf_.reset();
    line_.SetNotice({});
    waiting_ = false;
    if (asked_) {
        search_.Stop();
        asked_.reset();
    }
}

void WinnableControl::tell(const std::string& words, bool spoken)
{
    line_.SetNotice(QString::fromStdString(words));
    toldOf_ = Seen(game_);
    if (spoken && say_)
        say_(words);
}

} // namespace quorvel
