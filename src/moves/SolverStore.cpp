#include "moves/SolverStore.h"

#include <algorithm>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace quorvel::solver {

void Seen::Grow()
{
    std::vector<std::uint64_t> old(slots_.size() * 2, 0);
    old.swap(slots_);
    const std::size_t mask = slots_.size() - 1;
    for (std::uint64_t slot : old) {
        if (slot == 0)
            continue;
        std::size_t at = (slot >> kIndexBits) & mask;
        while (slots_[at] != 0)
            at = (at + 1) & mask;
        slots_[at] = slot;
    }
}

Store::Store(std::size_t room)
{
    // Room for the whole budget at once: a growing vector would copy every
    // position kept so far, and hold both copies for a moment. Pages the
    // search never reaches are never touched.
    nodes.reserve(room);
    AskForLargePages(nodes.data(), nodes.capacity() * sizeof(Node));
}

std::vector<Move> Store::EdgeInto(std::int32_t at) const
{
    const Node& node = nodes[static_cast<std::size_t>(at)];
    if (!node.dug)
        return {node.Edge()};
    const auto k = static_cast<std::size_t>(std::lower_bound(digNode.begin(), digNode.end(), at) - digNode.begin());
    return std::vector<Move>(dugMoves.begin() + digStart[k], dugMoves.begin() + digStart[k + 1]);
}

void Store::KeepDig(std::int32_t at, const std::vector<Move>& steps)
{
    dugMoves.insert(dugMoves.end(), steps.begin(), steps.end());
    digNode.push_back(at);
    digStart.push_back(static_cast<std::uint32_t>(dugMoves.size()));
}

// A long search touches tens of megabytes of fresh memory, and at 4 KiB a
// page the faults took about a tenth of its time (deal 6461, 200,000
// positions: 355 ms against 315 ms). A short search touches one large page
// or two.
void AskForLargePages([[maybe_unused]] const void* data, [[maybe_unused]] std::size_t bytes)
{
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    constexpr std::uintptr_t kLarge = std::uintptr_t{2} << 20;
    const auto start = reinterpret_cast<std::uintptr_t>(data);
    const std::uintptr_t first = (start + kLarge - 1) & ~(kLarge - 1);
    const std::uintptr_t last = (start + bytes) & ~(kLarge - 1);
    if (last > first)
        madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE);
#endif
}

} // namespace quorvel::solver
