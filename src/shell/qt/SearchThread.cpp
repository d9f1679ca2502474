/*
 * Runs search jobs one at a time on a worker and returns their answers through Qt's event loop.
 * Start fills a one-job slot that Work empties; the job's post fills an answer slot, and the event
 * it sends makes Collect empty that. mutex_ guards both slots.
 */
#include "shell/qt/SearchThread.h"

#include <QCoreApplication>
#include <QEvent>

namespace quorvel {
namespace {

QEvent::Type AnswerReady()
{
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

} // namespace

SearchThread::~SearchThread()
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

void SearchThread::Start(Job job)
{
    {
        std::lock_guard lock(mutex_);
        pending_ = Pending{std::move(job), ++generation_};
        cancel_ = true;
    }
    wake_.notify_one();
    if (!worker_.joinable())
        worker_ = std::thread([this] { Work(); });
}

void SearchThread::Stop()
{
    std::lock_guard lock(mutex_);
    // An answer already posted under generation 4 fails Collect's comparison once this makes it 5.
    ++generation_;
    pending_.reset();
    cancel_ = true;
}

void SearchThread::Work()
{
    for (;;) {
        Pending pending;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || pending_.has_value(); });
            if (stopping_)
                return;
            pending = std::move(*pending_);
            pending_.reset();
            // Lowered with the job taken, under the lock: a Start after this
            // raises it again for this very job.
            cancel_ = false;
        }
        const Post post = [this, generation = pending.generation](Answer answer) {
            {
                std::lock_guard lock(mutex_);
                finished_ = Finished{std::move(answer), generation};
            }
            QCoreApplication::postEvent(this, new QEvent(AnswerReady()));
        };
        // Called without the lock: post takes mutex_ itself, and Start must get in to raise
        // cancel_.
        pending.job(cancel_, post);
    }
}

bool SearchThread::event(QEvent* event)
{
    if (event->type() != AnswerReady())
        return QObject::event(event);
    Collect();
    return true;
}

void SearchThread::Collect()
{
    std::optional<Finished> finished;
    {
        std::lock_guard lock(mutex_);
        // After two quick posts, the first event takes the newer answer and the second finds
        // nothing.
        finished.swap(finished_);
    }
    // Run unlocked, so an answer may itself call Start or Stop.
    if (finished && finished->generation == generation_ && finished->answer)
        finished->answer();
}

} // namespace quorvel
