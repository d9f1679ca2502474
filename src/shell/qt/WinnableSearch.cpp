/*
 * Runs one look back at a time on a worker thread and posts its outcome to the event thread, which
 * alone touches the flag and the handler.
 */
#include "shell/qt/WinnableSearch.h"

namespace quorvel {

WinnableSearch::WinnableSearch(FoundHandler found, WinnableLimits limits)
    : found_(std::move(found))
    , limits_(limits)
{
}

void WinnableSearch::Start(JournalPositions positions, KnownAlong known)
{
    searching_ = true;
    thread_.Start([this, positions = std::move(positions), known = std::move(known)](
                      const std::atomic<bool>& cancel, const SearchThread::Post& post) {
        const NewestWinnable found = FindNewestWinnable(positions, limits_, &cancel, known);
        // A cancelled look leaves searching_ alone: Stop has cleared it, or a newer Start needs it
        // true.
        if (found.found == NewestWinnable::Found::Cancelled)
            return;
        // The flag falls before the handler runs, so Searching() is already false inside it.
        post([this, found] {
            searching_ = false;
            if (found_)
                found_(found);
        });
    });
}

void WinnableSearch::Stop()
{
    searching_ = false;
    thread_.Stop();
}

} // namespace quorvel
