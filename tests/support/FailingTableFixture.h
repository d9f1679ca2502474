#pragma once

#include "support/FailingCardLibrary.h"
#include "support/TableFixture.h"

#include <memory>

namespace quorvel::testing {

// The table fixture with the game talking to the card library through a
// FailingCardLibrary, so that a test can count and log the game's library
// calls or make one of them fail. Lay() still lays through the real library,
// so laying a position neither counts nor fails.
class FailingTableFixture : public TableFixture {
protected:
    FailingTableFixture()
    {
        game = std::make_unique<Game>(failing, windows, random, &surface);
        AnswerPlay(*game, celebration);
    }

    FailingCardLibrary failing{lib};
};

} // namespace quorvel::testing
