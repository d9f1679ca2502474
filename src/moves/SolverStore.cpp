#include "moves/SolverStore.h"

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
        const std::uint64_t hash = HashOf(nodes_[(slot & 0xffffffffu) - 1].packed);
        std::size_t at = hash & mask;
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

std::vector<Move> Store::EdgeInto(const Node& node) const
{
    if (node.dig < 0)
        return {node.move};
    const auto at = static_cast<std::size_t>(node.dig);
    return std::vector<Move>(dugMoves.begin() + digStart[at], dugMoves.begin() + digStart[at + 1]);
}

std::int32_t Store::KeepDig(const std::vector<Move>& steps)
{
    dugMoves.insert(dugMoves.end(), steps.begin(), steps.end());
    digStart.push_back(static_cast<std::uint32_t>(dugMoves.size()));
    return static_cast<std::int32_t>(digStart.size() - 2);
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
