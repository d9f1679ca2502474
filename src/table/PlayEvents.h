#pragma once

#include <string>

namespace quorvel {

// What play tells the layer above it, as the card library tells the window
// that the table has changed: the table and the moves report a win and an
// unexpected error here, and the shell answers (the celebration, the
// apology), and hears when a command deals anew. Nothing below the shell knows what the answer is.
class PlayEvents {
public:
    virtual ~PlayEvents() = default;

    // Every foundation holds its king. Told last in the move that made the
    // win, after every change is made and recorded: the celebration lets
    // other handlers (a new deal among them) run before it returns.
    virtual void Won() = 0;

    // A command (Deal, Deal number, Redeal) is about to lay a new deal:
    // whatever the shell shows of the old one ends, the celebration first.
    virtual void NewDeal() {}

    // An error the game expects (an index past a bound) cut a handler short.
    // Whatever the handler had changed stays changed, and whatever was held
    // has been let go. Called from inside the handler's catch.
    virtual void Failed(const std::string& description) = 0;
};

} // namespace quorvel
