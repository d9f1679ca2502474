#pragma once

#include "moves/Solver.h"
#include "shell/qt/SearchThread.h"

#include <functional>

namespace quorvel {

// The hint's search on a thread of its own, one position at a time, so that
// the window answers the player while it runs. Where the hint's budget
// leaves the answer open (MoreBudgetCouldTell), the same thread searches
// the position again with the verdict's larger budget while the player
// thinks, and hands on that outcome too.
//
// Threads: Start, Stop, Searching, the destructor and the found handler
// belong to the event thread; the search runs on a SearchThread, with its
// own copy of the position and the limits, and its outcomes are handed back
// as SearchThread hands answers back.
class HintSearch final {
public:
    // The outcome for the position; more: a search with the verdict's
    // budget follows, whose outcome comes next.
    using FoundHandler = std::function<void(const SolverPosition&, const SolverResult&, bool more)>;

    explicit HintSearch(FoundHandler found, SolverLimits limits = {}, SolverLimits verdictLimits = VerdictLimits());

    // Searches position from now on; whatever search runs is cancelled.
    void Start(const SolverPosition& position);
    // Cancels whatever search runs: its outcome is no longer wanted.
    void Stop();
    // Whether the latest position's outcome is still to come.
    bool Searching() const { return searching_; }
    // Whether the search with the verdict's budget runs for it.
    bool Deciding() const { return deciding_; }

private:
    // An outcome, on its way to the event thread; more as for FoundHandler.
    using Tell = std::function<void(SolverResult, bool more)>;
    // On the worker: the hint's search, and the verdict's after it where the
    // hint's leaves the answer open. Reads only the position and the limits.
    void Search(const SolverPosition& position, const std::atomic<bool>& cancel, const Tell& tell) const;
    // On the event thread, with each outcome of the latest position.
    void Found(const SolverPosition& position, const SolverResult& result, bool more);

    FoundHandler found_;
    const SolverLimits limits_;
    const SolverLimits verdictLimits_;
    // Event thread only.
    bool searching_ = false;
    bool deciding_ = false;
    // Last, so that it is gone, its job joined, before what the job reads.
    SearchThread thread_;
};

} // namespace quorvel
