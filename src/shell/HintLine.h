#pragma once

// The last winning line the hint found, and the position it was found for.
// A player who follows the hint makes the line's moves one by one; the rest
// of the line still wins from where they stand, so the next hint comes from
// it at once, where a new search from a hard position might give up.

#include "moves/Solver.h"

#include <optional>
#include <vector>

namespace quorvel {

class HintLine {
public:
    void Remember(const SolverPosition& position, std::vector<LineMove> line);

    // The rest of the remembered line that wins from position: the shortest
    // such rest is tried first (the most of the line made), down to the whole
    // line. When one wins it is remembered in place of the line, for position.
    // Nothing when no rest wins, or no line is remembered.
    std::optional<std::vector<LineMove>> WinningRest(const SolverPosition& position);

private:
    std::optional<SolverPosition> position_;
    std::vector<LineMove> line_;
};

} // namespace quorvel
