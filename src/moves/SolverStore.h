#pragma once

// The positions the search has kept, and the table that finds one again.
// Only the search uses it.

#include "moves/SolverBoard.h"
#include "moves/SolverEstimate.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace quorvel::solver {

// A position kept: how it was reached from the one before, by a move written
// in cards; the safe plays home that follow it are made again on the way back.
struct Node {
    Packed packed;
    std::int32_t parent = -1;
    Move move;
    std::uint16_t moves = 0; // from the root, the safe plays home counted
    bool expanded = false;
    Scan scan;             // what its estimates read, for a dive that meets it again
    std::int32_t dig = -1; // reached by a dig (its moves kept apart) rather than by move alone
};

// The positions already met: an open-addressed table whose slots hold a
// node's number and, beside it, more bits of its hash, so that a probe reads
// a node (a random place in memory) only when those bits match.
class Seen {
public:
    explicit Seen(const std::vector<Node>& nodes) : nodes_(nodes), slots_(1 << 10, 0) {}

    // The node number the position was kept as; -1 when never met.
    std::int64_t Find(const Packed& packed, std::uint64_t hash) const
    {
        const std::size_t mask = slots_.size() - 1;
        const std::uint64_t tag = hash >> 32;
        for (std::size_t at = hash & mask; slots_[at] != 0; at = (at + 1) & mask)
            if (slots_[at] >> 32 == tag && nodes_[(slots_[at] & 0xffffffffu) - 1].packed == packed)
                return static_cast<std::int64_t>(slots_[at] & 0xffffffffu) - 1;
        return -1;
    }

    // Asks the memory for the slot where a search for the hash starts, so
    // that it is at hand when Find or Insert comes to it.
    void Prefetch(std::uint64_t hash) const { __builtin_prefetch(&slots_[hash & (slots_.size() - 1)]); }

    // Notes the position as node number index unless it was met before:
    // then the number it was kept as, else -1.
    std::int64_t Insert(const Packed& packed, std::uint64_t hash, std::uint32_t index)
    {
        if (2 * (count_ + 1) > slots_.size())
            Grow();
        const std::size_t mask = slots_.size() - 1;
        const std::uint64_t tag = hash >> 32;
        std::size_t at = hash & mask;
        for (; slots_[at] != 0; at = (at + 1) & mask)
            if (slots_[at] >> 32 == tag && nodes_[(slots_[at] & 0xffffffffu) - 1].packed == packed)
                return static_cast<std::int64_t>(slots_[at] & 0xffffffffu) - 1;
        slots_[at] = tag << 32 | (index + 1);
        ++count_;
        return -1;
    }

private:
    void Grow();

    const std::vector<Node>& nodes_;
    std::vector<std::uint64_t> slots_;
    std::size_t count_ = 0;
};

// Everything a search keeps: its positions, the table that finds them, and
// the moves of the digs that reached some of them. Never copied: the table
// reads the positions where they lie.
struct Store {
    explicit Store(std::size_t room);
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;

    // The moves from the node's parent to the node, the safe plays home
    // left out.
    std::vector<Move> EdgeInto(const Node& node) const;
    // Notes a dig's moves, for the node kept next.
    std::int32_t KeepDig(const std::vector<Move>& steps);

    std::vector<Node> nodes;
    Seen seen{nodes};
    // The digs' moves one after another; dig k's run from digStart[k] to
    // digStart[k + 1].
    std::vector<Move> dugMoves;
    std::vector<std::uint32_t> digStart{0};
};

// Asks the system to back the block with large pages where it can.
void AskForLargePages(const void* data, std::size_t bytes);

} // namespace quorvel::solver
