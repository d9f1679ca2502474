#include "shell/qt/WinnableSearch.h"

#include <QCoreApplication>
#include <QEvent>

namespace quorvel {
namespace {

QEvent::Type OutcomeReady()
{
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

} // namespace

WinnableSearch::WinnableSearch(FoundHandler found, WinnableLimits limits)
    : found_(std::move(found))
    , limits_(limits)
{
}

WinnableSearch::~WinnableSearch()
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

// The thread starts with the first look back: a window never asked for one
// never has it.
void WinnableSearch::Start(JournalPositions positions, KnownAlong known)
{
    searching_ = true;
    {
        std::lock_guard lock(mutex_);
        pending_ = Job{std::move(positions), std::move(known), ++generation_};
        cancel_ = true;
    }
    wake_.notify_one();
    if (!worker_.joinable())
        worker_ = std::thread([this] { Work(); });
}

void WinnableSearch::Stop()
{
    searching_ = false;
    std::lock_guard lock(mutex_);
    ++generation_;
    pending_.reset();
    cancel_ = true;
}

void WinnableSearch::Work()
{
    for (;;) {
        std::optional<Job> job;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || pending_.has_value(); });
            if (stopping_)
                return;
            job.swap(pending_);
            // Lowered with the job taken, under the lock: a Start after this
            // raises it again for this very look.
            cancel_ = false;
        }
        const NewestWinnable found = FindNewestWinnable(job->positions, limits_, &cancel_, job->known);
        if (found.found == NewestWinnable::Found::Cancelled)
            continue;
        {
            std::lock_guard lock(mutex_);
            finished_ = Outcome{job->generation, found};
        }
        QCoreApplication::postEvent(this, new QEvent(OutcomeReady()));
    }
}

bool WinnableSearch::event(QEvent* event)
{
    if (event->type() != OutcomeReady())
        return QObject::event(event);
    Collect();
    return true;
}

void WinnableSearch::Collect()
{
    std::optional<Outcome> outcome;
    {
        std::lock_guard lock(mutex_);
        outcome.swap(finished_);
    }
    if (!outcome || outcome->generation != generation_)
        return;
    searching_ = false;
    if (found_)
        found_(outcome->found);
}

} // namespace quorvel
