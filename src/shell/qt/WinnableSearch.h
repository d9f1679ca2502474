#pragma once

#include "history/JournalPositions.h"
#include "shell/BackToWinnable.h"

#include <QObject>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

namespace quorvel {

// The look back of Undo to winnable on a thread of its own, so that the
// window keeps answering and painting while its probes run.
//
// Threads: Start, Stop, Searching, the destructor and the found handler
// belong to the event thread. The worker thread touches only its own copy
// of the journal's positions (never the Game, never a widget), the job and
// outcome slots under mutex_, and the cancel flag, as the hint's search
// does (HintSearch.h): a new Start or a Stop raises the flag, each job
// carries a generation number, an outcome whose generation is not the
// latest is dropped on arrival, and the worker posts a plain event only
// after handing its outcome over under mutex_. The destructor cancels and
// joins.
class WinnableSearch final : public QObject {
public:
    using FoundHandler = std::function<void(const NewestWinnable&)>;

    explicit WinnableSearch(FoundHandler found, WinnableLimits limits = {});
    ~WinnableSearch() override;

    // Looks back along these positions from now on; any look under way is
    // cancelled.
    // `known` is what the verdict found already along them (a copy: the
    // worker never reads the event thread's own).
    void Start(JournalPositions positions, KnownAlong known = {});
    // Cancels the look under way: its outcome is no longer wanted.
    void Stop();
    bool Searching() const { return searching_; }

protected:
    bool event(QEvent* event) override;

private:
    struct Job {
        JournalPositions positions;
        KnownAlong known;
        std::uint64_t generation = 0;
    };
    struct Outcome {
        std::uint64_t generation = 0;
        NewestWinnable found;
    };

    void Work();
    void Collect();

    FoundHandler found_;
    const WinnableLimits limits_;
    // Event thread only.
    std::uint64_t generation_ = 0;
    bool searching_ = false;
    // Shared with the worker.
    std::mutex mutex_;
    std::condition_variable wake_;
    std::optional<Job> pending_;
    std::optional<Outcome> finished_;
    bool stopping_ = false;
    std::atomic<bool> cancel_{false};
    std::thread worker_;
};

} // namespace quorvel
