#include "shell/KnownVerdicts.h"

namespace quorvel {
namespace {

// The table as a short string of bytes: each column's cards and a mark
// after it, the free cells, the foundations and the jokers. Two tables have
// the same key exactly when every card lies in the same place.
std::string KeyOf(const SolverPosition& position)
{
    std::string key;
    key.reserve(52 + 8 + 4 + 4 + 1);
    for (const std::vector<int>& column : position.columns) {
        for (const int card : column)
            key.push_back(static_cast<char>(card));
        key.push_back('\xff');
    }
    for (const int card : position.freeCells)
        key.push_back(static_cast<char>(card));
    for (const int top : position.foundations)
        key.push_back(static_cast<char>(top));
    key.push_back(static_cast<char>(position.jokers));
    return key;
}

} // namespace

void KnownVerdicts::Note(const SolverPosition& position, const SolverResult& result)
{
    const Judged judged = JudgedBy(position, result);
    if (judged == Judged::Unknown)
        return;
    if (known_.size() >= kMostKept)
        known_.clear();
    known_[KeyOf(position)] = judged;
}

std::optional<Judged> KnownVerdicts::Known(const SolverPosition& position) const
{
    const auto found = known_.find(KeyOf(position));
    if (found == known_.end())
        return std::nullopt;
    return found->second;
}

} // namespace quorvel
