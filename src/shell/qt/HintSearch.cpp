#include "shell/qt/HintSearch.h"

#include <QCoreApplication>
#include <QEvent>

#include <exception>

namespace quorvel {
namespace {

QEvent::Type OutcomeReady()
{
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

} // namespace

HintSearch::HintSearch(FoundHandler found, SolverLimits limits, SolverLimits verdictLimits)
    : found_(std::move(found))
    , limits_(limits)
    , verdictLimits_(verdictLimits)
{
}

HintSearch::~HintSearch()
{
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        cancel_ = true;
    }
    wake_.notify_one();
    if (worker_.joinable())
        worker_.join();
}

// The thread starts with the first search: a window that is never asked
// for one (a test's, a benchmark's) never has it.
void HintSearch::Start(const SolverPosition& position)
{
    searching_ = true;
    deciding_ = false;
    {
        std::lock_guard lock(mutex_);
        pending_ = Job{position, ++generation_};
        cancel_ = true;
    }
    wake_.notify_one();
    if (!worker_.joinable())
        worker_ = std::thread([this] { Work(); });
}

void HintSearch::Stop()
{
    searching_ = false;
    deciding_ = false;
    std::lock_guard lock(mutex_);
    ++generation_;
    pending_.reset();
    cancel_ = true;
}

void HintSearch::Work()
{
    for (;;) {
        Job job;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || pending_.has_value(); });
            if (stopping_)
                return;
            job = std::move(*pending_);
            pending_.reset();
            // Lowered with the job taken, under the lock: a Start after this
            // raises it again for this very search.
            cancel_ = false;
        }
        bool deck = true;
        auto search = [&](const SolverLimits& limits) {
            try {
                return FindWinningLine(job.position, limits, &cancel_);
            } catch (const std::exception&) {
                // A table that is not one whole deck: nothing can be said
                // of it.
                deck = false;
                return SolverResult{};
            }
        };
        SolverResult result = search(limits_);
        const bool more =
            deck && verdictLimits_.maxPositions > limits_.maxPositions && MoreBudgetCouldTell(job.position, result);
        if (!Post(job, std::move(result), more) || !more)
            continue;
        Post(job, search(verdictLimits_), false);
    }
}

// The outcome replaces any the event thread has not collected yet: one
// for the same job is newer, one for an older job is no longer wanted.
bool HintSearch::Post(const Job& job, SolverResult result, bool more)
{
    if (result.verdict == SolverVerdict::Cancelled)
        return false;
    {
        std::lock_guard lock(mutex_);
        finished_ = Outcome{job, std::move(result), more};
    }
    QCoreApplication::postEvent(this, new QEvent(OutcomeReady()));
    return true;
}

bool HintSearch::event(QEvent* event)
{
    if (event->type() != OutcomeReady())
        return QObject::event(event);
    Collect();
    return true;
}

void HintSearch::Collect()
{
    std::optional<Outcome> outcome;
    {
        std::lock_guard lock(mutex_);
        outcome.swap(finished_);
    }
    if (!outcome || outcome->job.generation != generation_)
        return;
    searching_ = false;
    deciding_ = outcome->more;
    if (found_)
        found_(outcome->job.position, outcome->result, outcome->more);
}

} // namespace quorvel
