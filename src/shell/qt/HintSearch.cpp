/*
 * Runs the solver on a worker thread and posts each outcome back to the event thread. Start copies
 * the position into the job, Search tells one outcome or two, and Found updates the flags before
 * passing each on. A cancelled search tells nothing.
 */
#include "shell/qt/HintSearch.h"

#include <exception>

namespace quorvel {

HintSearch::HintSearch(FoundHandler found, SolverLimits limits, SolverLimits verdictLimits)
    : found_(std::move(found))
    , limits_(limits)
    , verdictLimits_(verdictLimits)
{
}

void HintSearch::Start(const SolverPosition& position)
{
    searching_ = true;
    deciding_ = false;
    thread_.Start([this, position](const std::atomic<bool>& cancel, const SearchThread::Post& post) {
        Search(position, cancel, [&](SolverResult result, bool more) {
            post([this, position, result = std::move(result), more] { Found(position, result, more); });
        });
    });
}

void HintSearch::Stop()
{
    // Cleared here because a cancelled search tells no outcome that would make Found do it.
    searching_ = false;
    deciding_ = false;
    thread_.Stop();
}

void HintSearch::Search(const SolverPosition& position, const std::atomic<bool>& cancel, const Tell& tell) const
{
    bool deck = true;
    auto search = [&](const SolverLimits& limits) {
        try {
            return FindWinningLine(position, limits, &cancel);
        } catch (const std::exception&) {
            // A table that is not one whole deck: nothing can be said of it.
            deck = false;
            return SolverResult{};
        }
    };
    SolverResult result = search(limits_);
    if (result.verdict == SolverVerdict::Cancelled)
        return;
    // Worked out before result is moved away; when deck is false the empty result is told once,
    // with no second search.
    const bool more =
        deck && verdictLimits_.maxPositions > limits_.maxPositions && MoreBudgetCouldTell(position, result);
    tell(std::move(result), more);
    if (!more)
        return;
    result = search(verdictLimits_);
    if (result.verdict != SolverVerdict::Cancelled)
        tell(std::move(result), false);
}

void HintSearch::Found(const SolverPosition& position, const SolverResult& result, bool more)
{
    // Set before the handler runs, so a Start or Stop called from it has the last word on both
    // flags.
    searching_ = false;
    deciding_ = more;
    if (found_)
        found_(position, result, more);
}

} // namespace quorvel
