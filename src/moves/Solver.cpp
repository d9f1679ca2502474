#include "moves/Solver.h"

#include "moves/Rules.h"
#include "moves/SolverBoard.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <functional>
#include <queue>
#include <stdexcept>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace quorvel {
namespace {

using namespace solver;

// What the estimates read of a position, in one pass over its columns; each
// count is under 256 (cards above the next cards home: 4 * 51 at most), and
// a position keeps its own.
struct Scan {
    std::uint8_t out = kDeckSize; // cards not yet home
    std::uint8_t buried = 0;      // cards above a lower card of their own column
    std::uint8_t onNext = 0;      // cards above the next card a foundation wants
    std::uint8_t cellsUsed = 0;
    std::uint8_t emptyColumns = 0;
    std::uint8_t underRuns = 0;   // cards under the run at the top of their column
    std::uint8_t jokers = 0;      // jokers still held
};

Scan ScanOf(const Board& b)
{
    int out = kDeckSize;
    int buried = 0;
    int onNext = 0;
    int emptyColumns = 0;
    int underRuns = 0;
    for (int value : b.home)
        out -= value;
    for (int c = 0; c < 8; ++c) {
        if (b.height[c] == 0)
            ++emptyColumns;
        int lowest = 14;
        for (int r = 0; r < b.height[c]; ++r) {
            const int card = b.column[c][r];
            const int value = RankOf(card);
            if (value > lowest)
                ++buried;
            lowest = std::min(lowest, value);
            if (value == b.home[SuitOf(card) - 1] + 1)
                onNext += b.height[c] - 1 - r;
        }
        int run = b.height[c] == 0 ? 0 : 1;
        while (run < b.height[c] && CardBuildsOn(b.column[c][b.height[c] - run], b.column[c][b.height[c] - run - 1]))
            ++run;
        underRuns += b.height[c] - run;
    }
    auto count = [](int n) { return static_cast<std::uint8_t>(n); };
    return Scan{count(out),          count(buried),    count(onNext), count(4 - b.OpenCells()),
                count(emptyColumns), count(underRuns), b.jokers};
}

// One way of ranking the positions waiting to be expanded: lower is nearer a
// win. Each card still out counts; so does a card that must move before a
// lower one of its column can go home, a card on the next card a foundation
// wants, a card under the run at the top of its column, and most of all a
// free cell in use, which is what a player runs short of first; an empty
// column counts for. The moves made so far count when perMove is not 0,
// which keeps lines short and the search wide.
//
// Ties decide more than they seem to: most positions waiting share an
// estimate with thousands of others, and searches alike but for the order of
// ties fail on mostly different deals.
enum class Ties : std::uint8_t { FirstFound, NewestFirst, Scattered };
struct Ranking {
    int out, buried, onNext, cell, emptyColumn, underRuns, perMove;
    Ties ties;
    int scatter = 0; // which bits of the position's hash order the ties when Scattered
};

// The queues' rankings: one estimate, free cells weighed most, the moves
// made counting a third of a card out (alone, on deals 301-600 at 100,000
// positions, that took the searches that gave up from 12 to 3); ties taken
// oldest first in one, newest first in the other.
constexpr Ranking kRankings[] = {
    {6, 4, 2, 10, 4, 0, 2, Ties::FirstFound},
    {6, 4, 2, 10, 4, 0, 2, Ties::NewestFirst},
};
constexpr int kQueues = static_cast<int>(std::size(kRankings));

// The dives' rankings, one each; the moves made never count in a dive. A
// dive goes depth first: it expands the best child not yet expanded of the
// last position it expanded, by its own ranking, and backs up a level when
// there is none; with nothing left to back up to, it starts again from the
// best position waiting in the first queue. Where the queues spread wide
// over thousands of positions of one estimate, a dive follows one line to
// its end, and dives that rank alike but not the same end on different
// lines: on the deals whose search gave up with the queues alone, one dive
// beside them saved about half, four saved four in five, eight a little
// more. The second takes the children as they are generated, home first.
constexpr Ranking kDiveRankings[] = {
    {6, 4, 2, 5, 4, 3, 0, Ties::FirstFound},  {0, 0, 0, 0, 0, 0, 0, Ties::FirstFound},
    {6, 4, 2, 10, 4, 0, 0, Ties::FirstFound}, {0, 0, 1, 0, 0, 1, 0, Ties::FirstFound},
    {2, 8, 0, 6, 2, 0, 0, Ties::FirstFound},  {6, 0, 4, 8, 8, 2, 0, Ties::FirstFound},
    {1, 1, 1, 1, 1, 1, 0, Ties::FirstFound},  {6, 4, 2, 2, 6, 1, 0, Ties::FirstFound},
};
constexpr int kDives = static_cast<int>(std::size(kDiveRankings));

// One round of turns: one expansion by each queue, then one by each dive.
// Every position is still kept and expanded once only, whoever reaches it
// first, and every one kept waits in every queue until it is expanded, so a
// lost deal is proved lost in as many positions as by one queue alone.
constexpr int kTurns = kQueues + kDives;

// A dive's way down: for each position it expanded, that position's new
// children in the order it tries them.
struct Dive {
    struct Frame {
        std::uint32_t begin, end, next; // its children, in kids
    };
    std::vector<Frame> frames;
    std::vector<std::pair<std::uint32_t, std::int32_t>> kids; // estimate, node
};

// What a joker still held counts for in every ranking of the jokers' search
// after the ordinary rules gave up: about two free cells. Counted as
// nothing, that search spent both on the first moves that looked a little
// better, and what was left was the ordinary rules' search again on a table
// no easier. With both jokers, deals 1-96,000: 3 give-ups counted as
// nothing, none counted as 20. Before the search started from the ordinary
// rules' furthest positions too, on deals 1-64,000: 56 give-ups against 3
// (10 and 40 left 8 and 7 on deals 1-32,000). After a proof that the
// ordinary rules cannot win, every line must spend one, and the jokers
// count for nothing.
constexpr int kJokerHeld = 20;

std::uint32_t Estimate(const Scan& s, int moves, const Ranking& r, int jokerWorth)
{
    const int value = r.out * s.out + r.buried * s.buried + r.onNext * s.onNext + r.cell * s.cellsUsed
        - r.emptyColumn * s.emptyColumns + r.underRuns * s.underRuns + r.perMove * moves - jokerWorth * s.jokers;
    // The queues keep 16 bits of it; a dive's line can be long enough to
    // pass them.
    return static_cast<std::uint32_t>(std::clamp(value + 1024, 0, 0xffff));
}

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
    explicit Seen(const std::vector<Node>& nodes) : nodes_(nodes), slots_(1 << 16, 0) {}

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
    void Grow()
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

    const std::vector<Node>& nodes_;
    std::vector<std::uint64_t> slots_;
    std::size_t count_ = 0;
};

struct Budget {
    long positions;
    std::chrono::steady_clock::time_point deadline;
    const std::atomic<bool>* cancel;
};

struct Outcome {
    SolverVerdict verdict = SolverVerdict::GaveUp;
    std::vector<Move> moves; // from the root, without the safe plays home
    long positions = 0;
};

// Asks the system to back the block with large pages where it can: a long
// search touches tens of megabytes of fresh memory, and at 4 KiB a page the
// faults took about a tenth of its time (deal 6461, 200,000 positions: 355
// ms against 315 ms). A short search touches one large page or two.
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

// The moves and the safe plays home after them from one board to the next.
int PlayAndGoHome(Board& board, const Move& move)
{
    Apply(board, move);
    int homes = 0;
    PlayHomeSafely(board, [&homes](const Move&) { ++homes; });
    return homes + 1;
}

// Digs out the next card a suit's foundation wants: the cards over it moved
// off one by one, each onto a card of another column it builds on, else into
// a free cell (a king into an empty column), then that card home, each move
// followed by the safe plays home as everywhere in the search. One step of
// the search where the moves made one at a time climb over positions that
// look worse than the one they started from, a free cell filled at each.
// Its moves are the ordinary rules' moves, so a dig reaches nothing the
// search could not, and a proof stays a proof. On deals 1-32,000 with no
// joker it took the median search from 1.6 to 1.3 ms and the give-ups from
// 111 to 103. False when a card has nowhere to go, or when the card is not
// under others.
bool DigHome(Board& board, int suit, std::vector<Move>& steps, int& made)
{
    const int wanted = board.home[suit] + 1;
    if (wanted > kKing)
        return false;
    const auto card = static_cast<Card>(13 * suit + wanted);
    int column = -1;
    for (int c = 0; c < 8 && column < 0; ++c)
        for (int r = 0; r + 1 < board.height[c]; ++r)
            if (board.column[c][r] == card)
                column = c;
    if (column < 0)
        return false;
    steps.clear();
    made = 0;
    while (board.home[suit] < wanted) {
        const Card top = board.Top(column);
        Move move{top, 1, static_cast<std::int8_t>(column), -1, To::Foundation, static_cast<std::int8_t>(suit)};
        if (top != card) {
            int onto = -1;
            for (int d = 0; d < 8 && onto < 0; ++d)
                if (d != column && board.height[d] != 0 && CardBuildsOn(top, board.Top(d)))
                    onto = d;
            if (onto >= 0) {
                move.to = To::OntoCard;
                move.toIndex = static_cast<std::int8_t>(onto);
                move.onto = board.Top(onto);
            } else if (board.FirstEmptyCell() >= 0) {
                move.to = To::FreeCell;
                move.toIndex = static_cast<std::int8_t>(board.FirstEmptyCell());
            } else if (EmptyColumnTakesRank(RankOf(top), false) && board.FirstEmptyColumn() >= 0) {
                move.to = To::EmptyColumn;
                move.toIndex = static_cast<std::int8_t>(board.FirstEmptyColumn());
            } else {
                return false;
            }
        }
        made += PlayAndGoHome(board, move);
        steps.push_back(move);
    }
    // One move alone (the card went home by the safe plays after it) is
    // among the search's moves already.
    return steps.size() > 1;
}

// A position a search starts from, and the moves that reached it from the
// table the hint was asked on (the safe plays home left out, as in a line).
struct Seed {
    Board board;
    std::vector<Move> moves;
};

// How many of the positions that brought the most cards home the ordinary
// rules' search hands on to the jokers' search. Started from the table
// alone, the jokers' search was the ordinary search again, with its jokers
// for a move that pays at once; started beside the positions the ordinary
// search reached furthest as well, it spends a joker where the ordinary
// moves ran out. With both jokers, deals 1-64,000: 4 give-ups from the
// table alone, none with 16 seeds (1 in deals 1-192,000); 4 seeds left 3.
constexpr std::size_t kSeeds = 16;

// Best first by the queues and depth first by the dives, in turn, from
// every root at once. Every position is kept once and expanded once, so when
// none is left unexpanded every position reachable from the roots has been
// looked at. Once a win is found, the line to it is shortened through the
// positions kept: from each position on it, a move that reaches a later one
// of its positions skips those between. A search that finds no line hands
// the positions that brought the most cards home to furthest, when asked.
Outcome Search(const std::vector<Seed>& roots, JokerMoves withJokers, int jokerWorth, const Budget& budget,
               std::vector<Seed>* furthest = nullptr)
{
    Outcome outcome;
    std::vector<Node> nodes;
    // Room for the whole budget at once: a growing vector would copy every
    // position kept so far, and hold both copies for a moment. Pages the
    // search never reaches are never touched.
    nodes.reserve(static_cast<std::size_t>(std::min(budget.positions, 4L << 20)) + 512);
    AskForLargePages(nodes.data(), nodes.capacity() * sizeof(Node));
    Seen seen(nodes);
    // Estimate in the high half, node number (or its complement) in the low.
    using Queue = std::priority_queue<std::uint64_t, std::vector<std::uint64_t>, std::greater<>>;
    std::array<Queue, kQueues> open;
    std::array<Dive, kDives> dives;

    // The dives' estimates of the position last kept.
    std::array<std::uint32_t, kDives> diveEstimate{};
    // The digs' moves one after another; dig k's run from digStart[k] to
    // digStart[k + 1].
    std::vector<Move> dugMoves;
    std::vector<std::uint32_t> digStart{0};
    // Keeps the position as the last node unless it was met before: then
    // the node it was kept as, else -1.
    auto keep = [&](const Board& board, const Packed& packed, std::uint64_t hash, std::int32_t parent,
                    const Move& move, int moves, std::int32_t dig) -> std::int64_t {
        const auto index = static_cast<std::uint32_t>(nodes.size());
        if (const std::int64_t met = seen.Insert(packed, hash, index); met >= 0)
            return met;
        // A dive's line can outrun the count's 16 bits.
        moves = std::min(moves, 0xffff);
        const Scan scan = ScanOf(board);
        nodes.push_back({packed, parent, move, static_cast<std::uint16_t>(moves), false, scan, dig});
        for (int q = 0; q < kQueues; ++q) {
            const Ranking& r = kRankings[q];
            const std::uint64_t tie = r.ties == Ties::Scattered ? (hash >> r.scatter) & 0xffff : 0;
            const std::uint32_t order = r.ties == Ties::NewestFirst ? ~index : index;
            open[q].push(std::uint64_t{Estimate(scan, moves, r, jokerWorth)} << 48 | tie << 32 | order);
        }
        for (int d = 0; d < kDives; ++d)
            diveEstimate[d] = Estimate(scan, 0, kDiveRankings[d], jokerWorth);
        return std::int64_t{-1};
    };

    // The best position waiting in a queue, the expanded ones dropped on
    // the way; -1 when none is left.
    auto bestWaiting = [&](int q) -> std::int32_t {
        Queue& queue = open[q];
        while (!queue.empty()) {
            const std::uint32_t low = queue.top() & 0xffffffffu;
            const auto at = static_cast<std::int32_t>(kRankings[q].ties == Ties::NewestFirst ? ~low : low);
            if (!nodes[at].expanded)
                return at;
            queue.pop();
        }
        return -1;
    };

    // The position a dive expands next.
    auto diveOn = [&](Dive& dive) -> std::int32_t {
        while (!dive.frames.empty()) {
            Dive::Frame& frame = dive.frames.back();
            if (frame.next == frame.end) {
                dive.kids.resize(frame.begin);
                dive.frames.pop_back();
                continue;
            }
            const std::int32_t child = dive.kids[frame.next++].second;
            if (!nodes[child].expanded)
                return child;
        }
        return bestWaiting(0);
    };

    std::vector<std::size_t> seedOf; // the seed of each root kept, by node number
    std::int32_t won = -1;
    for (std::size_t k = 0; k < roots.size(); ++k) {
        const Board& root = roots[k].board;
        const Packed packed = Pack(root);
        if (keep(root, packed, HashOf(packed), -1, Move{}, 0, -1) >= 0)
            continue;
        seedOf.push_back(k);
        if (root.Won() && won < 0)
            won = static_cast<std::int32_t>(nodes.size()) - 1;
    }
    std::vector<Move> moves;
    struct Child {
        Board board;
        Packed packed;
        std::uint64_t hash;
        int made;
        std::vector<Move> dug; // a dig's moves; empty for a move alone
    };
    std::vector<Child> children;
    long expanded = 0;
    for (int turn = 0; won < 0; turn = (turn + 1) % kTurns) {
        Dive* dive = turn >= kQueues ? &dives[turn - kQueues] : nullptr;
        const std::int32_t at = dive != nullptr ? diveOn(*dive) : bestWaiting(turn);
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
        if (static_cast<long>(nodes.size()) >= budget.positions)
            break;
        nodes[at].expanded = true;
        const Board here = Unpack(nodes[at].packed);
        GenerateMoves(here, withJokers, moves);
        const auto begin = dive != nullptr ? static_cast<std::uint32_t>(dive->kids.size()) : 0u;
        // Every child first, its slot in the seen table asked for at once:
        // the table is too big for the cache, and the children's slots
        // come from memory together rather than one after another.
        // Never shrunk, so that each child's room for a dig's moves stays.
        if (children.size() < moves.size() + 4)
            children.resize(moves.size() + 4);
        std::size_t count = 0;
        for (const Move& move : moves) {
            Child& child = children[count++];
            child.board = here;
            child.made = PlayAndGoHome(child.board, move);
            child.dug.clear();
            child.packed = Pack(child.board);
            child.hash = HashOf(child.packed);
            seen.Prefetch(child.hash);
        }
        for (int suit = 0; suit < 4; ++suit) {
            Child& child = children[count];
            child.board = here;
            if (!DigHome(child.board, suit, child.dug, child.made))
                continue;
            child.packed = Pack(child.board);
            child.hash = HashOf(child.packed);
            seen.Prefetch(child.hash);
            ++count;
        }
        for (std::size_t k = 0; k < count; ++k) {
            const Child& child = children[k];
            const Board& next = child.board;
            const bool dug = !child.dug.empty();
            const Move& move = dug ? child.dug.back() : moves[k];
            const auto dig = dug ? static_cast<std::int32_t>(digStart.size() - 1) : -1;
            const int made = nodes[at].moves + child.made;
            if (const std::int64_t met = keep(next, child.packed, child.hash, at, move, made, dig); met >= 0) {
                // Met before but not yet expanded: the dive may still go
                // that way. Left out, a dive was turned back wherever the
                // queues had been, and its line wandered round them.
                if (dive != nullptr && !nodes[met].expanded)
                    dive->kids.emplace_back(Estimate(nodes[met].scan, 0, kDiveRankings[turn - kQueues], jokerWorth),
                                            static_cast<std::int32_t>(met));
                continue;
            }
            if (dug) {
                dugMoves.insert(dugMoves.end(), child.dug.begin(), child.dug.end());
                digStart.push_back(static_cast<std::uint32_t>(dugMoves.size()));
            }
            if (next.Won()) {
                won = static_cast<std::int32_t>(nodes.size()) - 1;
                break;
            }
            if (dive != nullptr)
                dive->kids.emplace_back(diveEstimate[turn - kQueues], static_cast<std::int32_t>(nodes.size()) - 1);
        }
        if (dive != nullptr) {
            // Best first; alike, in the order generated.
            std::stable_sort(dive->kids.begin() + begin, dive->kids.end(),
                             [](const auto& a, const auto& b) { return a.first < b.first; });
            dive->frames.push_back({begin, static_cast<std::uint32_t>(dive->kids.size()), begin});
        }
    }
    outcome.positions = static_cast<long>(nodes.size());
    auto edgeInto = [&](const Node& node) {
        if (node.dig < 0)
            return std::vector<Move>{node.move};
        const auto at = static_cast<std::size_t>(node.dig);
        return std::vector<Move>(dugMoves.begin() + digStart[at], dugMoves.begin() + digStart[at + 1]);
    };
    if (won < 0 && furthest != nullptr && outcome.verdict != SolverVerdict::Cancelled) {
        std::vector<std::pair<int, std::int32_t>> order; // cards not yet home, node
        for (std::size_t k = seedOf.size(); k < nodes.size(); ++k)
            order.emplace_back(nodes[k].scan.out, static_cast<std::int32_t>(k));
        const auto wanted = static_cast<std::ptrdiff_t>(std::min(order.size(), kSeeds));
        std::partial_sort(order.begin(), order.begin() + wanted, order.end());
        for (auto kept = order.begin(); kept != order.begin() + wanted; ++kept) {
            Seed seed{Unpack(nodes[kept->second].packed), {}};
            std::int32_t at = kept->second;
            for (; nodes[at].parent >= 0; at = nodes[at].parent) {
                const std::vector<Move> edge = edgeInto(nodes[at]);
                seed.moves.insert(seed.moves.end(), edge.rbegin(), edge.rend());
            }
            const Seed& from = roots[seedOf[static_cast<std::size_t>(at)]];
            seed.moves.insert(seed.moves.end(), from.moves.rbegin(), from.moves.rend());
            std::reverse(seed.moves.begin(), seed.moves.end());
            furthest->push_back(std::move(seed));
        }
    }
    if (won < 0)
        return outcome;
    outcome.verdict = SolverVerdict::WinningLine;

    // The line as found, root first, and each of its positions' place on it.
    std::vector<std::int32_t> path;
    for (std::int32_t at = won; at >= 0; at = nodes[at].parent)
        path.push_back(at);
    std::reverse(path.begin(), path.end());
    const std::size_t length = path.size();
    std::vector<int> best(length, 1 << 30); // fewest moves from the root
    std::vector<std::size_t> cameFrom(length, 0);
    std::vector<std::vector<Move>> by(length);
    best[0] = 0;
    for (std::size_t i = 0; i + 1 < length; ++i) {
        const int here = best[i];
        if (here + nodes[path[i + 1]].moves - nodes[path[i]].moves < best[i + 1]) {
            best[i + 1] = here + nodes[path[i + 1]].moves - nodes[path[i]].moves;
            cameFrom[i + 1] = i;
            by[i + 1] = edgeInto(nodes[path[i + 1]]);
        }
        const Board board = Unpack(nodes[path[i]].packed);
        GenerateMoves(board, withJokers, moves);
        for (const Move& move : moves) {
            Board next = board;
            const int made = PlayAndGoHome(next, move);
            const Packed packed = Pack(next);
            const std::int64_t found = seen.Find(packed, HashOf(packed));
            if (found < 0)
                continue;
            // Only positions of the line count; nodes[found].moves tells how
            // far along it lies, and the line's nodes are few.
            for (std::size_t j = i + 2; j < length; ++j) {
                if (path[j] == found && here + made < best[j]) {
                    best[j] = here + made;
                    cameFrom[j] = i;
                    by[j] = {move};
                }
            }
        }
    }
    for (std::size_t j = length - 1; j > 0; j = cameFrom[j])
        outcome.moves.insert(outcome.moves.end(), by[j].rbegin(), by[j].rend());
    const Seed& from = roots[seedOf[static_cast<std::size_t>(path[0])]];
    outcome.moves.insert(outcome.moves.end(), from.moves.rbegin(), from.moves.rend());
    std::reverse(outcome.moves.begin(), outcome.moves.end());
    return outcome;
}

bool SameMove(const Move& a, const Move& b)
{
    return a.card == b.card && a.count == b.count && a.fromColumn == b.fromColumn && a.fromCell == b.fromCell
        && a.to == b.to && a.toIndex == b.toIndex;
}

// Makes the move on the board if the rules allow it there, found again where
// its cards lie; its joker is whatever the rules then ask.
bool MakeIfLegal(Board& board, Move& move, std::vector<Move>& legal)
{
    if (!Locate(board, move))
        return false;
    // The ordinary rules' moves first: far fewer than with every
    // rule-breaking move beside them, and most moves of a line are theirs.
    // A move is one or the other, never both.
    for (JokerMoves asked : {JokerMoves::None, JokerMoves::All}) {
        if (asked == JokerMoves::All && board.jokers == 0)
            break;
        GenerateMoves(board, asked, legal);
        const auto found =
            std::find_if(legal.begin(), legal.end(), [&move](const Move& m) { return SameMove(m, move); });
        if (found != legal.end()) {
            move = *found;
            Apply(board, move);
            return true;
        }
    }
    return false;
}

// The whole line on the player's own table: each move found again where its
// cards lie there, each followed by the safe plays home the search made
// after it.
std::vector<Move> Replay(Board board, const std::vector<Move>& moves)
{
    std::vector<Move> line;
    auto note = [&line](const Move& move) { line.push_back(move); };
    PlayHomeSafely(board, note);
    for (Move move : moves) {
        if (!Locate(board, move))
            throw std::logic_error("a move of the winning line does not fit the table");
        Apply(board, move);
        note(move);
        PlayHomeSafely(board, note);
    }
    return line;
}

// Takes out the detours a player would see: a card moved and moved back, a
// card moved twice where once would do (parked in a free cell on its way
// home, say), a move the win does not need. Each change is kept only when
// the rest of the line still keeps every rule, brings every card home and
// spends no more jokers than before.
void Tidy(const Board& start, std::vector<Move>& line)
{
    std::vector<Move> legal;
    std::vector<Move> rest;
    const auto jokersIn = [](auto first, auto last) {
        return std::count_if(first, last, [](const Move& m) { return m.joker; });
    };
    const auto jokers = jokersIn(line.begin(), line.end());
    // The table before each move of the line, and after the last.
    std::vector<Board> before(line.size() + 1);
    before[0] = start;
    auto replayFrom = [&](std::size_t i) {
        before.resize(line.size() + 1);
        Board board = before[i];
        for (std::size_t k = i; k < line.size(); ++k) {
            MakeIfLegal(board, line[k], legal);
            before[k + 1] = board;
        }
    };
    replayFrom(0);
    // Whether rest, made in place of the line from move i on, still wins.
    auto restWins = [&](std::size_t i) {
        Board board = before[i];
        for (Move& move : rest)
            if (!MakeIfLegal(board, move, legal))
                return false;
        return board.Won() && jokersIn(line.begin(), line.begin() + static_cast<std::ptrdiff_t>(i))
                                      + jokersIn(rest.begin(), rest.end())
                                  <= jokers;
    };
    for (bool changed = true; changed;) {
        changed = false;
        for (std::size_t i = 0; i < line.size(); ++i) {
            if (line[i].to == To::Foundation)
                continue;
            // The card's next move, counted from i.
            std::size_t next = 1;
            while (i + next < line.size() && line[i + next].card != line[i].card)
                ++next;
            const bool canMerge = i + next < line.size() && line[i + next].count == line[i].count;
            Move merged = line[i];
            if (canMerge) {
                merged.to = line[i + next].to;
                merged.toIndex = line[i + next].toIndex;
                merged.onto = line[i + next].onto;
            }
            auto attempt = [&](auto&& change) {
                rest.assign(line.begin() + static_cast<std::ptrdiff_t>(i), line.end());
                change();
                if (!restWins(i))
                    return false;
                line.resize(i);
                line.insert(line.end(), rest.begin(), rest.end());
                replayFrom(i);
                return true;
            };
            const auto at = static_cast<std::ptrdiff_t>(next);
            if ((canMerge && attempt([&] { rest.erase(rest.begin() + at); rest.erase(rest.begin()); }))
                || (canMerge && attempt([&] { rest[0] = merged; rest.erase(rest.begin() + at); }))
                || (canMerge && attempt([&] { rest[next] = merged; rest.erase(rest.begin()); }))
                || attempt([&] { rest.erase(rest.begin()); })) {
                changed = true;
                --i; // the move now at i is new to the pass; wraps and returns to 0 at worst
            }
        }
    }
}

} // namespace

SolverResult FindWinningLine(const SolverPosition& position, const SolverLimits& limits,
                             const std::atomic<bool>* cancel)
{
    const Board board = BoardOf(position);
    Board root = board;
    PlayHomeSafely(root, [](const Move&) {});
    Budget budget{limits.maxPositions, std::chrono::steady_clock::now() + limits.maxTime, cancel};

    // With jokers to spend, the ordinary rules get half the positions first:
    // a line that spends none is the better hint, but a deal they cannot
    // settle in that many is most often won at once with a joker.
    const bool jokers = limits.useJokers && board.jokers > 0;
    if (jokers)
        budget.positions = limits.maxPositions / 2;
    SolverResult result;
    // The jokers held make no difference to the ordinary rules' search but
    // for its order of ties, which hashes them in: left out, the search finds
    // the same line with jokers in hand as without.
    Board withoutJokers = root;
    withoutJokers.jokers = 0;
    // The jokers' search starts from the table and from where the ordinary
    // rules' search brought the most cards home.
    std::vector<Seed> seeds{Seed{root, {}}};
    Outcome outcome = Search({Seed{withoutJokers, {}}}, JokerMoves::None, 0, budget, jokers ? &seeds : nullptr);
    // Reached without the jokers in their key; the jokers' search holds them.
    for (Seed& seed : seeds)
        seed.board.jokers = root.jokers;
    result.positions = outcome.positions;
    if (jokers && (outcome.verdict == SolverVerdict::NoWinningLine || outcome.verdict == SolverVerdict::GaveUp)) {
        // After a proof the jokers' search tries every rule-breaking move,
        // so that its end is a proof too (every position it starts from
        // lies within reach of the table, which is one of them); after the
        // ordinary rules gave up, it tries the likeliest ones only, and its
        // end proves nothing.
        const bool proved = outcome.verdict == SolverVerdict::NoWinningLine;
        budget.positions = limits.maxPositions - outcome.positions;
        Outcome withJokers = proved ? Search(seeds, JokerMoves::All, 0, budget)
                                    : Search(seeds, JokerMoves::OntoBuilds, kJokerHeld, budget);
        if (!proved && withJokers.verdict == SolverVerdict::NoWinningLine)
            withJokers.verdict = SolverVerdict::GaveUp;
        result.positions += withJokers.positions;
        if (withJokers.verdict == SolverVerdict::GaveUp) {
            // Lost by the ordinary rules stays proven without the jokers.
            result.verdict = outcome.verdict;
            return result;
        }
        result.jokersCounted = withJokers.verdict != SolverVerdict::Cancelled;
        outcome = std::move(withJokers);
    }
    result.verdict = outcome.verdict;
    if (outcome.verdict == SolverVerdict::WinningLine) {
        std::vector<Move> line = Replay(board, outcome.moves);
        Tidy(board, line);
        for (const Move& move : line)
            result.line.push_back(ToLineMove(move));
    }
    return result;
}

bool LineWins(const SolverPosition& position, const std::vector<LineMove>& line)
{
    Board board;
    try {
        board = BoardOf(position);
    } catch (const std::invalid_argument&) {
        return false;
    }
    std::vector<Move> moves;
    for (const LineMove& wanted : line) {
        GenerateMoves(board, JokerMoves::All, moves);
        auto legal = std::find_if(moves.begin(), moves.end(),
                                  [&wanted](const Move& move) { return ToLineMove(move) == wanted; });
        if (legal == moves.end())
            return false;
        Apply(board, *legal);
    }
    return board.Won();
}

} // namespace quorvel
