/*
 * Holds one position with the answer to it, and turns them into words, a next step and areas to
 * mark. PositionChanged reads the table and either settles the answer at once or asks for a
 * search, whose outcome comes back through Found. The methods that report are const and read
 * whatever answer is held at that moment. A winning line is also remembered, so that positions
 * further along it need no search.
 */
#include "shell/Hint.h"

#include "common/CardIdentity.h"
#include "moves/GamePosition.h"
#include "moves/Rules.h"
#include "shell/BackToWinnable.h"
#include "table/Game.h"
#include "table/WindowSystem.h"

#include <algorithm>
#include <exception>

namespace quorvel {
namespace {

bool IsWonPosition(const SolverPosition& position) { return AllFoundationsComplete(position.foundations); }

bool SpendsJoker(const std::vector<LineMove>& line)
{
    return std::any_of(line.begin(), line.end(), [](const LineMove& m) { return m.spendsJoker; });
}

// A lost deal may have been winnable a few moves ago: the box names the
// command that finds out how many.
constexpr const char* kBackToWinnable = "\n\nUndo to winnable (W) goes back to where it could still be won.";

// Words for a search that found no line, where jokers is how many the position still has. Only a
// result that covers them all, with none left or with jokersCounted set, names the command that
// goes back. With 2 jokers left uncounted the deal is not proven lost, so the text ends "with
// them, none was found in time."
std::string NoLineText(const SolverResult& result, int jokers)
{
    const std::string first = "No winning line from here";
    if (jokers == 0)
        return first + ",\nand no joker is left to help." + kBackToWinnable;
    const std::string held = jokers == 1 ? "the joker still held" : "the jokers still held";
    if (result.jokersCounted)
        return first + ",\neven with " + held + "." + kBackToWinnable;
    return first + "\nwithout " + held + "; with " + (jokers == 1 ? "it" : "them") + ", none was found in time.";
}

} // namespace

Hint::Change Hint::PositionChanged()
{
    // Read into a local first: a throw leaves position_ whole, and the old position is still there
    // to compare with.
    SolverPosition now;
    try {
        now = SolverPositionOf(game_);
    } catch (const std::exception&) {
        // A table the arrays cannot describe (the apology is about to put it
        // right): nothing to search, nothing to say.
        const bool changed = read_;
        // Clearing read_ makes the next good reading count as a change even if the cards stand as
        // before, and makes a second failure in a row return None.
        read_ = false;
        answer_ = SolverResult{};
        return changed ? Change::Answered : Change::None;
    }
    if (read_ && now == position_)
        return Change::None;
    read_ = true;
    position_ = std::move(now);
    answer_.reset();
    deciding_ = false;
    if (IsWonPosition(position_)) {
        // Nothing left to search: the line from here is empty.
        answer_ = SolverResult{SolverVerdict::WinningLine, {}, false, 0};
        return Change::Answered;
    }
    if (auto rest = line_.WinningRest(position_)) {
        SolverResult known;
        known.verdict = SolverVerdict::WinningLine;
        // WinningRest has already remembered this rest for position_, so only the answer is left
        // to set.
        known.line = std::move(*rest);
        answer_ = std::move(known);
        return Change::Answered;
    }
    return Change::Search;
}

void Hint::Found(const SolverPosition& position, const SolverResult& result, bool more)
{
    // A cancelled outcome leaves answer_ and deciding_ as they were.
    if (!read_ || position != position_ || result.verdict == SolverVerdict::Cancelled)
        return;
    answer_ = result;
    // While more is to come, Prospect and Verdict hold back, but NextStep and Show already use
    // this answer.
    deciding_ = more;
    if (result.verdict == SolverVerdict::WinningLine)
        line_.Remember(position, result.line);
}

// The search's verdict judged as the command that goes back to a winnable
// position judges its own probes.
Hint::Outlook Hint::Prospect() const
{
    if (!answer_ || deciding_)
        return Outlook::Unknown;
    // An empty line means a win only when the foundations are complete; otherwise it is kept from
    // JudgedBy and stays unknown.
    if (answer_->verdict == SolverVerdict::WinningLine && answer_->line.empty())
        return IsWonPosition(position_) ? Outlook::Won : Outlook::Unknown;
    switch (JudgedBy(position_, *answer_)) {
    case Judged::Winnable:
        return Outlook::Winnable;
    case Judged::Lost:
        return Outlook::Lost;
    case Judged::Unknown:
        break;
    }
    return Outlook::Unknown;
}

std::string Hint::Verdict() const
{
    if (!answer_)
        return "";
    if (deciding_)
        return "Searching…";
    switch (Prospect()) {
    case Outlook::Won:
        return "Won";
    case Outlook::Winnable:
        return SpendsJoker(answer_->line) ? "Can be won with a joker" : "Can still be won";
    case Outlook::Lost:
        return "Cannot be won";
    case Outlook::Unknown:
        break;
    }
    // With jokers left uncounted, a line that spends them may still exist.
    return answer_->verdict == SolverVerdict::NoWinningLine ? "Cannot be won without a joker" : "";
}

std::optional<Hint::Step> Hint::NextStep() const
{
    if (!answer_ || answer_->verdict != SolverVerdict::WinningLine || answer_->line.empty())
        return std::nullopt;
    Step step{answer_->line.front()};
    // A joker already in hand serves the move directly. Otherwise the first joker area that is not
    // empty is named, kJoker1 before kJoker2; if both are empty, joker stays 0.
    if (step.move.spendsJoker && !game_.hand().JokerHeld()) {
        for (int joker : {kJoker1, kJoker2}) {
            if (!JokerArea(game_, joker).IsEmpty()) {
                step.joker = joker;
                break;
            }
        }
    }
    return step;
}

std::vector<TableArea> Hint::Show(WindowSystem& windows) const
{
    if (!answer_)
        return {};
    switch (answer_->verdict) {
    case SolverVerdict::WinningLine:
        break;
    case SolverVerdict::NoWinningLine:
        windows.MsgBox(NoLineText(*answer_, position_.jokers), MsgButtons::Ok);
        return {};
    case SolverVerdict::GaveUp:
    case SolverVerdict::Cancelled:
        windows.MsgBox("No hint found", MsgButtons::Ok);
        return {};
    }
    // The verdict is a winning line here, so a missing step means the line is empty and there is
    // nothing to mark.
    const std::optional<Step> step = NextStep();
    if (!step)
        return {};
    if (step->joker != 0)
        return {JokerArea(game_, step->joker)};
    const LineMove& move = step->move;
    const TableArea card = move.count > 1 ? RunArea(game_, move.card) : CardArea(game_, move.card);
    return {card, PlaceArea(game_, PlaceOf(move.to))};
}

} // namespace quorvel
