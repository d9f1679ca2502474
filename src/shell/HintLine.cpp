#include "shell/HintLine.h"

namespace quorvel {

void HintLine::Remember(const SolverPosition& position, std::vector<LineMove> line)
{
    position_ = position;
    line_ = std::move(line);
}

// A rest that does not fit the table fails at its first move that does not,
// most often the first one, so trying every rest costs little more than the
// one that wins.
std::optional<std::vector<LineMove>> HintLine::WinningRest(const SolverPosition& position)
{
    if (!position_)
        return std::nullopt;
    if (position == *position_)
        return line_;
    for (std::size_t made = line_.size() + 1; made-- > 0;) {
        std::vector<LineMove> rest(line_.begin() + static_cast<std::ptrdiff_t>(made), line_.end());
        if (LineWins(position, rest)) {
            Remember(position, rest);
            return rest;
        }
    }
    return std::nullopt;
}

} // namespace quorvel
