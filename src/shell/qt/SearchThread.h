#pragma once

#include <QObject>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

namespace quorvel {

// A thread of its own for a search the window must not wait on, which only
// the newest job matters to: the hint's search and the look back of Undo to
// winnable each keep one.
//
// Threads: Start, Stop and the destructor belong to the event thread, and
// so do the answers a job hands back. A job runs on the worker; it touches
// only what it carries (never the Game, never a widget) and the cancel flag
// it is given. A new Start or a Stop raises the flag, so the job still
// running stops soon; each job carries a generation number, and an answer
// whose generation is not the latest is dropped on arrival. The worker
// hands its answer over under mutex_ and only then posts an event asking
// the event thread to collect it: a plain event, which the worker lets go
// of as it posts, where a queued functor would still be the worker's to
// release while the event thread runs it. An answer not yet collected is
// replaced by the next: one of the same job is newer, one of an older job
// no longer wanted. The destructor cancels and joins.
class SearchThread final : public QObject {
public:
    // What a job hands back, run on the event thread once collected.
    using Answer = std::function<void()>;
    // Hands an answer to the event thread.
    using Post = std::function<void(Answer)>;
    using Job = std::function<void(const std::atomic<bool>& cancel, const Post& post)>;

    SearchThread() = default;
    ~SearchThread() override;

    // Runs the job from now on; the job under way is cancelled. The thread
    // starts with the first job: a window never asked for one never has it.
    void Start(Job job);
    // Cancels the job under way: its answers are no longer wanted.
    void Stop();

protected:
    bool event(QEvent* event) override;

private:
    struct Pending {
        Job job;
        std::uint64_t generation = 0;
    };
    struct Finished {
        Answer answer;
        std::uint64_t generation = 0;
    };

    void Work();
    void Collect();

    // Event thread only.
    std::uint64_t generation_ = 0;
    // Shared with the worker.
    std::mutex mutex_;
    std::condition_variable wake_;
    std::optional<Pending> pending_;
    std::optional<Finished> finished_;
    bool stopping_ = false;
    std::atomic<bool> cancel_{false};
    std::thread worker_;
};

} // namespace quorvel
