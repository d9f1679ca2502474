#pragma once

// The positions the search has kept, and the table that finds one again.
// Only the search uses it.

#include "moves/SolverBoard.h"
#include "moves/SolverEstimate.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace quorvel::solver {

// A position kept, in one line of the processor's cache: how it was reached
// from the one before, by a move written in cards (where they lie is found
// again on the way back, as on the player's table); the safe plays home
// that follow it are made again on the way back too.
struct Node {
    Node(const Packed& key, std::int32_t from, const Move& move, int made, const Scan& read, bool dig, int lay,
         bool home)
        : packed(key)
        , parent(from)
        , card(move.card)
        , count(move.count)
        , to(static_cast<std::uint32_t>(move.to))
        , onto(move.onto)
        , joker(move.joker)
        , dug(dig)
        , expanded(0)
        , lay(static_cast<std::uint32_t>(lay))
        , homes(home)
        , moves(static_cast<std::uint16_t>(made))
        , scan(read)
    {
    }

    // Whether the move undoes the one that reached this position from its
    // parent: the same cards laid back where they lay, with no card gone
    // home in between and no joker spent either way. Its position is the
    // parent's, kept and expanded already.
    bool UndoneBy(const Move& move) const
    {
        if (parent < 0 || dug || homes || joker || move.joker || move.card != card || move.count != count)
            return false;
        switch (move.to) {
        case To::FreeCell:
            return lay == Packed::kInCell;
        case To::EmptyColumn:
            return lay == Packed::kColumnBottom;
        case To::OntoCard:
            return lay == move.onto;
        case To::Foundation:
            break;
        }
        return false;
    }

    // The move from the parent: its card, count, kind of place and the
    // card it went onto, and its joker; the places are found on the table.
    Move Edge() const
    {
        Move move;
        move.card = static_cast<Card>(card);
        move.count = static_cast<std::uint8_t>(count);
        move.to = static_cast<To>(to);
        move.onto = static_cast<Card>(onto);
        move.joker = joker != 0;
        return move;
    }

    Packed packed;
    std::int32_t parent = -1;
    std::uint32_t card : 6, count : 6, to : 2, onto : 6, joker : 1;
    std::uint32_t dug : 1;      // the last of a dig's moves, the others kept apart
    std::uint32_t expanded : 1;
    std::uint32_t lay : 6;      // what the card lay on before the move (Packed's Under)
    std::uint32_t homes : 1;    // cards went home after the move
    std::uint16_t moves = 0; // from the root, the safe plays home counted
    Scan scan;               // what its estimates read, for a dive that meets it again
};
static_assert(sizeof(Node) == 64, "a kept position fills one cache line");

// The positions already met: an open-addressed table whose slots hold a
// node's number and, beside it, 38 bits of its hash, so that a probe reads
// a node (a random place in memory) only when those bits match, and the
// table grows without reading any.
class Seen {
public:
    // Nodes numbered up to this fit in a slot beside the hash's bits.
    static constexpr std::uint32_t kMostNodes = (1u << 26) - 2;

    explicit Seen(const std::vector<Node>& nodes) : nodes_(nodes), slots_(1 << 10, 0) {}

    // The node number the position was kept as; -1 when never met.
    std::int64_t Find(const Packed& packed, std::uint64_t hash) const
    {
        const std::size_t mask = slots_.size() - 1;
        const std::uint64_t bits = Bits(hash);
        for (std::size_t at = bits & mask; slots_[at] != 0; at = (at + 1) & mask)
            if (slots_[at] >> kIndexBits == bits && nodes_[Index(slots_[at])].packed == packed)
                return Index(slots_[at]);
        return -1;
    }

    // Asks the memory for the slot where a search for the hash starts, so
    // that it is at hand when Find or Insert comes to it.
    void Prefetch(std::uint64_t hash) const { __builtin_prefetch(&slots_[Bits(hash) & (slots_.size() - 1)]); }

    // Notes the position as node number index unless it was met before:
    // then the number it was kept as, else -1.
    std::int64_t Insert(const Packed& packed, std::uint64_t hash, std::uint32_t index)
    {
        if (2 * (count_ + 1) > slots_.size())
            Grow();
        const std::size_t mask = slots_.size() - 1;
        const std::uint64_t bits = Bits(hash);
        std::size_t at = bits & mask;
        for (; slots_[at] != 0; at = (at + 1) & mask)
            if (slots_[at] >> kIndexBits == bits && nodes_[Index(slots_[at])].packed == packed)
                return Index(slots_[at]);
        slots_[at] = bits << kIndexBits | (index + 1);
        ++count_;
        return -1;
    }

private:
    static constexpr int kIndexBits = 26;
    static std::uint64_t Bits(std::uint64_t hash) { return hash >> kIndexBits; }
    static std::int64_t Index(std::uint64_t slot) { return static_cast<std::int64_t>(slot & ((1u << kIndexBits) - 1)) - 1; }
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

    // The moves from node number at's parent to it, the safe plays home
    // left out.
    std::vector<Move> EdgeInto(std::int32_t at) const;
    // Notes a dig's moves, those that reached node number at.
    void KeepDig(std::int32_t at, const std::vector<Move>& steps);

    std::vector<Node> nodes;
    Seen seen{nodes};
    // The digs' moves one after another; dig k reached node digNode[k], by
    // the moves from digStart[k] to digStart[k + 1].
    std::vector<Move> dugMoves;
    std::vector<std::int32_t> digNode;
    std::vector<std::uint32_t> digStart{0};
};

// Asks the system to back the block with large pages where it can.
void AskForLargePages(const void* data, std::size_t bytes);

} // namespace quorvel::solver
