#pragma once

#include <stdexcept>
#include <string>

namespace quorvel {

// A run-time error the game expects can happen in play: an index past an
// array's bounds, a card id nobody knows. It carries a description for the
// apology box. The handlers the player's input runs catch it (the hand's
// mouse handlers, Undo and Redo, the keys' in the shell) and pass it on to
// the apology; start-up catches it to pass over the step it stopped.
// Everything else lets it travel to them.
class RuntimeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

inline constexpr const char* kSubscriptOutOfRange = "Subscript out of range";

} // namespace quorvel
