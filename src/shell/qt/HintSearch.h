#pragma once

#include "moves/Solver.h"

#include <QObject>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

namespace quorvel {

// The hint's search on a thread of its own, one position at a time, so that
// the window answers the player while it runs. Where the hint's budget
// leaves the answer open (MoreBudgetCouldTell), the same thread searches
// the position again with the verdict's larger budget while the player
// thinks, and hands on that outcome too.
//
// Threads: Start, Searching, the destructor and the found handler belong to
// the event thread. The worker thread touches only the search's own copy of
// the position (never the Game, never a widget), the job and outcome slots
// under mutex_, and the cancel flag. A new Start raises the flag, so the
// search still running stops soon; each job carries a generation number, and
// an outcome whose generation is not the latest is dropped on arrival. The
// worker hands its outcome over under mutex_ and only then posts an event
// asking the event thread to collect it: a plain event, which the worker lets
// go of as it posts, where a queued functor would still be the worker's to
// release while the event thread runs it. The destructor cancels and joins.
class HintSearch final : public QObject {
public:
    // The outcome for the position; more: a search with the verdict's
    // budget follows, whose outcome comes next.
    using FoundHandler = std::function<void(const SolverPosition&, const SolverResult&, bool more)>;

    explicit HintSearch(FoundHandler found, SolverLimits limits = {}, SolverLimits verdictLimits = VerdictLimits());
    ~HintSearch() override;

    // Searches position from now on; whatever search runs is cancelled.
    void Start(const SolverPosition& position);
    // Cancels whatever search runs: its outcome is no longer wanted.
    void Stop();
    // Whether the latest position's outcome is still to come.
    bool Searching() const { return searching_; }
    // Whether the search with the verdict's budget runs for it.
    bool Deciding() const { return deciding_; }

protected:
    bool event(QEvent* event) override;

private:
    struct Job {
        SolverPosition position;
        std::uint64_t generation = 0;
    };
    struct Outcome {
        Job job;
        SolverResult result;
        bool more = false;
    };

    void Work();
    // Hands the outcome to the event thread; false when cancelled.
    bool Post(const Job& job, SolverResult result, bool more);
    void Collect();

    FoundHandler found_;
    const SolverLimits limits_;
    const SolverLimits verdictLimits_;
    // Event thread only.
    std::uint64_t generation_ = 0;
    bool searching_ = false;
    bool deciding_ = false;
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
