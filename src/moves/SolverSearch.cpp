#include "moves/SolverSearch.h"

#include "moves/SolverCheck.h"
#include "moves/SolverDig.h"
#include "moves/SolverEstimate.h"
#include "moves/SolverLine.h"
#include "moves/SolverStore.h"

#include <algorithm>
#include <array>
#include <functional>
#include <queue>

namespace quorvel::solver {
namespace {

// Estimate in the high half, node number (or its complement) in the low.
using Queue = std::priority_queue<std::uint64_t, std::vector<std::uint64_t>, std::greater<>>;

// A dive's way down: for each position it expanded, that position's new
// children in the order it tries them.
struct Dive {
    struct Frame {
        std::uint32_t begin, end, next; // its children, in kids
    };
    std::vector<Frame> frames;
    std::vector<std::pair<std::uint32_t, std::int32_t>> kids; // estimate, node
};

// A position one step from the one expanded, before it is kept.
struct Child {
    Board board;
    Packed packed;
    std::uint64_t hash;
    int made;
    std::vector<Move> dug; // a dig's moves; empty for a move alone
    Move move;             // the move, or a dig's last
    int lay;               // what the card it moved lay on before
};

// The positions waiting, as each queue and each dive ranks them.
class Frontier {
public:
    Frontier(Store& store, JokerMoves withJokers, JokerWorth worth)
        : store_(store)
        , withJokers_(withJokers)
        , worth_(worth)
    {
    }

    // Keeps the position as the last node unless it was met before: then
    // the node it was kept as, else -1.
    std::int64_t Keep(const Board& board, const Packed& packed, std::uint64_t hash, std::int32_t parent,
                      const Move& move, int moves, bool dug, int lay = Packed::kHome, bool homes = false);
    // The node the turn expands next; -1 when none is left.
    std::int32_t Next(int turn) { return turn >= kQueues ? DiveOn(dives_[turn - kQueues]) : BestWaiting(turn); }
    // Expands the node on the turn: every child kept that was not met
    // before. The node of a won position, else -1.
    std::int32_t Expand(std::int32_t at, int turn);

private:
    std::int32_t BestWaiting(int q);
    std::int32_t DiveOn(Dive& dive);
    void MakeChildren(const Board& here, const Node& reached);
    // What a joker held counts for in ranking number index, queues and
    // dives counted apart.
    int Worth(int index) const { return worth_.everyOther && index % 2 == 1 ? 0 : worth_.held; }

    Store& store_;
    const JokerMoves withJokers_;
    const JokerWorth worth_;
    std::array<Queue, kQueues> open_;
    std::array<Dive, kDives> dives_;
    // The dives' estimates of the position last kept.
    std::array<std::uint32_t, kDives> diveEstimate_{};
    std::vector<Move> moves_;
    std::vector<Child> children_;
    std::size_t childCount_ = 0;
};

std::int64_t Frontier::Keep(const Board& board, const Packed& packed, std::uint64_t hash, std::int32_t parent,
                            const Move& move, int moves, bool dug, int lay, bool homes)
{
    std::vector<Node>& nodes = store_.nodes;
    const auto index = static_cast<std::uint32_t>(nodes.size());
    if (const std::int64_t met = store_.seen.Insert(packed, hash, index); met >= 0)
        return met;
    // A dive's line can outrun the count's 16 bits.
    moves = std::min(moves, 0xffff);
    const Scan scan = ScanOf(board);
    nodes.emplace_back(packed, parent, move, moves, scan, dug, lay, homes);
    for (int q = 0; q < kQueues; ++q) {
        const Ranking& r = kRankings[q];
        const std::uint64_t tie = r.ties == Ties::Scattered ? (hash >> r.scatter) & 0xffff : 0;
        const std::uint32_t order = r.ties == Ties::NewestFirst ? ~index : index;
        open_[q].push(std::uint64_t{Estimate(scan, board.jokers, moves, r, Worth(q))} << 48 | tie << 32 | order);
    }
    for (int d = 0; d < kDives; ++d)
        diveEstimate_[d] = Estimate(scan, board.jokers, 0, kDiveRankings[d], Worth(d));
    return std::int64_t{-1};
}

// The best position waiting in a queue, the expanded ones dropped on the
// way.
std::int32_t Frontier::BestWaiting(int q)
{
    Queue& queue = open_[q];
    while (!queue.empty()) {
        const std::uint32_t low = queue.top() & 0xffffffffu;
        const auto at = static_cast<std::int32_t>(kRankings[q].ties == Ties::NewestFirst ? ~low : low);
        if (!store_.nodes[at].expanded)
            return at;
        queue.pop();
    }
    return -1;
}

std::int32_t Frontier::DiveOn(Dive& dive)
{
    while (!dive.frames.empty()) {
        Dive::Frame& frame = dive.frames.back();
        if (frame.next == frame.end) {
            dive.kids.resize(frame.begin);
            dive.frames.pop_back();
            continue;
        }
        const std::int32_t child = dive.kids[frame.next++].second;
        if (!store_.nodes[child].expanded)
            return child;
    }
    return BestWaiting(0);
}

// Every child first, its slot in the seen table asked for at once: the
// table is too big for the cache, and the children's slots come from memory
// together rather than one after another. The move that undoes the one that
// reached here is left out: its position is kept already.
void Frontier::MakeChildren(const Board& here, const Node& reached)
{
    GenerateMoves(here, withJokers_, moves_);
    // Never shrunk, so that each child's room for a dig's moves stays.
    if (children_.size() < moves_.size() + 4)
        children_.resize(moves_.size() + 4);
    std::size_t count = 0;
    for (const Move& move : moves_) {
        if (reached.UndoneBy(move))
            continue;
        Child& child = children_[count++];
        child.board = here;
        child.made = PlayAndGoHome(child.board, move);
        child.dug.clear();
        child.move = move;
        child.lay = here.key.Under(move.card);
        child.packed = Pack(child.board);
        child.hash = HashOf(child.packed);
        store_.seen.Prefetch(child.hash);
    }
    for (int suit = 0; suit < 4; ++suit) {
        Child& child = children_[count];
        child.board = here;
        if (!DigHome(child.board, suit, child.dug, child.made))
            continue;
        child.move = child.dug.back();
        child.lay = Packed::kHome;
        child.packed = Pack(child.board);
        child.hash = HashOf(child.packed);
        store_.seen.Prefetch(child.hash);
        ++count;
    }
    childCount_ = count;
}

std::int32_t Frontier::Expand(std::int32_t at, int turn)
{
    std::vector<Node>& nodes = store_.nodes;
    Dive* dive = turn >= kQueues ? &dives_[turn - kQueues] : nullptr;
    nodes[at].expanded = true;
    MakeChildren(Unpack(nodes[at].packed), nodes[at]);
    const auto begin = dive != nullptr ? static_cast<std::uint32_t>(dive->kids.size()) : 0u;
    std::int32_t won = -1;
    for (std::size_t k = 0; k < childCount_; ++k) {
        const Child& child = children_[k];
        const bool dug = !child.dug.empty();
        const int made = nodes[at].moves + child.made;
        if (const std::int64_t met =
                Keep(child.board, child.packed, child.hash, at, child.move, made, dug, child.lay, child.made > 1);
            met >= 0) {
            // Met before but not yet expanded: the dive may still go that
            // way. Left out, a dive was turned back wherever the queues had
            // been, and its line wandered round them.
            if (dive != nullptr && !nodes[met].expanded)
                dive->kids.emplace_back(Estimate(nodes[met].scan, nodes[met].packed.Jokers(), 0, kDiveRankings[turn - kQueues],
                                                 Worth(turn - kQueues)),
                                        static_cast<std::int32_t>(met));
            continue;
        }
        if (dug)
            store_.KeepDig(static_cast<std::int32_t>(nodes.size()) - 1, child.dug);
        if (child.board.Won()) {
            won = static_cast<std::int32_t>(nodes.size()) - 1;
            break;
        }
        if (dive != nullptr)
            dive->kids.emplace_back(diveEstimate_[turn - kQueues], static_cast<std::int32_t>(nodes.size()) - 1);
    }
    if (dive != nullptr) {
        // Best first; alike, in the order generated.
        std::stable_sort(dive->kids.begin() + begin, dive->kids.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        dive->frames.push_back({begin, static_cast<std::uint32_t>(dive->kids.size()), begin});
    }
    return won;
}

// The moves from the table the hint was asked on to the node: its root's
// seed's moves, then each edge down to it.
std::vector<Move> MovesTo(const Store& store, const std::vector<Seed>& roots, const std::vector<std::size_t>& seedOf,
                          std::int32_t at)
{
    std::vector<Move> moves;
    for (; store.nodes[at].parent >= 0; at = store.nodes[at].parent) {
        const std::vector<Move> edge = store.EdgeInto(at);
        moves.insert(moves.end(), edge.rbegin(), edge.rend());
    }
    const Seed& from = roots[seedOf[static_cast<std::size_t>(at)]];
    moves.insert(moves.end(), from.moves.rbegin(), from.moves.rend());
    std::reverse(moves.begin(), moves.end());
    return moves;
}

// The positions, roots left out, that brought the most cards home.
void HandOnFurthest(const Store& store, const std::vector<Seed>& roots, const std::vector<std::size_t>& seedOf,
                    std::vector<Seed>& furthest)
{
    std::vector<std::pair<int, std::int32_t>> order; // cards not yet home, node
    for (std::size_t k = seedOf.size(); k < store.nodes.size(); ++k)
        order.emplace_back(store.nodes[k].scan.out, static_cast<std::int32_t>(k));
    const auto wanted = static_cast<std::ptrdiff_t>(std::min(order.size(), kSeeds));
    std::partial_sort(order.begin(), order.begin() + wanted, order.end());
    for (auto kept = order.begin(); kept != order.begin() + wanted; ++kept)
        furthest.push_back(
            Seed{Unpack(store.nodes[kept->second].packed), MovesTo(store, roots, seedOf, kept->second)});
}

} // namespace

// Best first by the queues and depth first by the dives, in turn.
Outcome Search(const std::vector<Seed>& roots, JokerMoves withJokers, JokerWorth worth, const Budget& budget,
               std::vector<Seed>* furthest)
{
    Outcome outcome;
    Store store(static_cast<std::size_t>(std::min(budget.positions, 4L << 20)) + 512);
    Frontier frontier(store, withJokers, worth);
    std::vector<std::size_t> seedOf; // the seed of each root kept, by node number
    std::int32_t won = -1;
    for (std::size_t k = 0; k < roots.size(); ++k) {
        const Board& root = roots[k].board;
        CheckTable(root);
        const Packed packed = Pack(root);
        if (frontier.Keep(root, packed, HashOf(packed), -1, Move{}, 0, false) >= 0)
            continue;
        seedOf.push_back(k);
        if (root.Won() && won < 0)
            won = static_cast<std::int32_t>(store.nodes.size()) - 1;
    }
    long expanded = 0;
    // An expansion keeps a few hundred positions at most.
    const long most = std::min(budget.positions, static_cast<long>(Seen::kMostNodes) - 4096);
    for (std::size_t slot = 0; won < 0; ++slot) {
        const bool even = static_cast<long>(store.nodes.size()) < kEvenUntil;
        const int turn = even ? static_cast<int>(slot % kTurns) : kRound[slot % std::size(kRound)];
        const std::int32_t at = frontier.Next(turn);
        if (at < 0) {
            // Each queue holds every position not yet expanded: one empty,
            // all are.
            outcome.verdict = SolverVerdict::NoWinningLine;
            break;
        }
        if (expanded++ % 256 == 0) {
            if (budget.cancel != nullptr && budget.cancel->load(std::memory_order_relaxed)) {
                outcome.verdict = SolverVerdict::Cancelled;
                break;
            }
            if (std::chrono::steady_clock::now() > budget.deadline)
                break;
        }
        if (static_cast<long>(store.nodes.size()) >= most)
            break;
        won = frontier.Expand(at, turn);
    }
    outcome.positions = static_cast<long>(store.nodes.size());
    if (won < 0 && furthest != nullptr && outcome.verdict != SolverVerdict::Cancelled)
        HandOnFurthest(store, roots, seedOf, *furthest);
    if (won < 0)
        return outcome;
    outcome.verdict = SolverVerdict::WinningLine;
    std::int32_t root = won;
    while (store.nodes[root].parent >= 0)
        root = store.nodes[root].parent;
    const Seed& from = roots[seedOf[static_cast<std::size_t>(root)]];
    outcome.moves = from.moves;
    const std::vector<Move> shortened = ShortenedLine(store, won, withJokers);
    outcome.moves.insert(outcome.moves.end(), shortened.begin(), shortened.end());
    return outcome;
}

} // namespace quorvel::solver
