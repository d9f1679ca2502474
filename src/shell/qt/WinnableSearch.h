#pragma once

#include "history/JournalPositions.h"
#include "shell/BackToWinnable.h"

#include "shell/qt/SearchThread.h"

#include <functional>

namespace quorvel {

// The look back of Undo to winnable on a thread of its own, so that the
// window keeps answering and painting while its probes run.
//
// Threads: Start, Stop, Searching, the destructor and the found handler
// belong to the event thread; the look runs on a SearchThread, with its own
// copy of the journal's positions and of what is known along them.
class WinnableSearch final {
public:
    using FoundHandler = std::function<void(const NewestWinnable&)>;

    explicit WinnableSearch(FoundHandler found, WinnableLimits limits = {});

    // Looks back along these positions from now on; any look under way is
    // cancelled.
    // `known` is what the verdict found already along them (a copy: the
    // worker never reads the event thread's own).
    void Start(JournalPositions positions, KnownAlong known = {});
    // Cancels the look under way: its outcome is no longer wanted.
    void Stop();
    bool Searching() const { return searching_; }

private:
    FoundHandler found_;
    const WinnableLimits limits_;
    // Event thread only.
    bool searching_ = false;
    // Last, so that it is gone, its job joined, before what the job reads.
    SearchThread thread_;
};

} // namespace quorvel
