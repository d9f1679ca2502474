#pragma once

#include "table/Game.h"

namespace quorvel {

namespace testing {
class StateAccess;
}

// The win celebration, when every foundation holds its king, and its state:
// whether one runs (FinaleRunning) and the look of the next (FinaleStyle).
// The shell keeps it; play only tells it of a win and of a new deal
// (PlayEvents), and the keys read whether it runs.
class Celebration {
public:
    Int16 FinaleRunning() const { return running_; }
    Int16 FinaleStyle() const { return style_; }
    bool Running() const { return running_ == kSet; }

    // Passes of animation over the finished table, one a frame, until a new
    // deal, run from the events let through between passes, ends it (End).
    // Returns at once on a table not won.
    void Run(Game& game);
    // A new deal ends every celebration running, however deep.
    void End() { running_ = kClear; }

private:
    friend class testing::StateAccess;

    Int16 running_ = 0;
    Int16 style_ = 0;
};

} // namespace quorvel
