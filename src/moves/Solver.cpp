#include "moves/Solver.h"

#include "moves/SolverBoard.h"

#include <algorithm>
#include <functional>
#include <queue>
#include <stdexcept>

namespace quorvel {
namespace {

using namespace solver;

// Lower is nearer a win. Each card still out counts most; then each card
// that lies above a lower card of its own column, since it has to move
// before that one can go home, and each card that lies on the next card a
// foundation wants; a free cell in use costs a little, an empty column is
// worth a little. It guides the order of the search only: every position is
// still searched before the search says there is no line.
int Estimate(const Board& b)
{
    int out = kDeckSize;
    for (int value : b.home)
        out -= value;
    int buried = 0;
    int onNext = 0;
    int emptyColumns = 0;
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
    }
    const int cellsUsed = 4 - b.OpenCells();
    return 3 * out + 2 * buried + onNext + cellsUsed - emptyColumns + 8;
}

// A position kept: how it was reached from the one before, by a move written
// in cards; the safe plays home that follow it are made again on the way back.
struct Node {
    Packed packed;
    std::int32_t parent = -1;
    Move move;
};

// The positions already met, as an open-addressed table of node numbers.
class Seen {
public:
    explicit Seen(const std::vector<Node>& nodes) : nodes_(nodes), slots_(1 << 16, 0) {}

    // Whether the position was met before; if not, it is noted as node
    // number `index`.
    bool Insert(const Packed& packed, std::uint32_t index)
    {
        if (2 * (count_ + 1) > slots_.size())
            Grow();
        if (!Place(packed, index + 1))
            return false;
        ++count_;
        return true;
    }

private:
    bool Place(const Packed& packed, std::uint32_t entry)
    {
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t at = HashOf(packed) & mask;; at = (at + 1) & mask) {
            if (slots_[at] == 0) {
                slots_[at] = entry;
                return true;
            }
            if (nodes_[slots_[at] - 1].packed == packed)
                return false;
        }
    }

    void Grow()
    {
        std::vector<std::uint32_t> old(slots_.size() * 2, 0);
        old.swap(slots_);
        for (std::uint32_t entry : old)
            if (entry != 0)
                Place(nodes_[entry - 1].packed, entry);
    }

    const std::vector<Node>& nodes_;
    std::vector<std::uint32_t> slots_;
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

// Best first: always the kept position that looks nearest a win, ties to the
// one found first. Every position is kept once, so when none is left
// unexpanded every position reachable from the root has been looked at.
Outcome Search(const Board& root, bool withJokers, const Budget& budget)
{
    Outcome outcome;
    std::vector<Node> nodes;
    // Room for the whole budget at once: a growing vector would copy every
    // position kept so far, and hold both copies for a moment. Pages the
    // search never reaches are never touched.
    nodes.reserve(static_cast<std::size_t>(std::min(budget.positions, 4L << 20)) + 512);
    Seen seen(nodes);
    // Estimate in the high half, node number in the low: the smallest is the
    // most promising, the first found among equals.
    std::priority_queue<std::uint64_t, std::vector<std::uint64_t>, std::greater<>> open;

    auto keep = [&](const Board& board, std::int32_t parent, const Move& move) {
        const Packed packed = Pack(board);
        const auto index = static_cast<std::uint32_t>(nodes.size());
        nodes.push_back({packed, parent, move});
        if (!seen.Insert(packed, index)) {
            nodes.pop_back();
            return false;
        }
        open.push(static_cast<std::uint64_t>(Estimate(board)) << 32 | index);
        return true;
    };
    auto lineTo = [&](std::int32_t at) {
        for (; at > 0; at = nodes[at].parent)
            outcome.moves.push_back(nodes[at].move);
        std::reverse(outcome.moves.begin(), outcome.moves.end());
    };

    keep(root, -1, Move{});
    if (root.Won()) {
        outcome.verdict = SolverVerdict::WinningLine;
        outcome.positions = 1;
        return outcome;
    }
    std::vector<Move> moves;
    long expanded = 0;
    while (!open.empty()) {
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
        const auto at = static_cast<std::int32_t>(open.top() & 0xffffffffu);
        open.pop();
        const Board here = Unpack(nodes[at].packed);
        GenerateMoves(here, withJokers, moves);
        for (const Move& move : moves) {
            Board next = here;
            Apply(next, move);
            PlayHomeSafely(next, [](const Move&) {});
            if (!keep(next, at, move))
                continue;
            if (next.Won()) {
                outcome.verdict = SolverVerdict::WinningLine;
                lineTo(static_cast<std::int32_t>(nodes.size()) - 1);
                outcome.positions = static_cast<long>(nodes.size());
                return outcome;
            }
        }
    }
    if (open.empty() && outcome.verdict != SolverVerdict::Cancelled)
        outcome.verdict = SolverVerdict::NoWinningLine;
    outcome.positions = static_cast<long>(nodes.size());
    return outcome;
}

// The line on the player's own table: each move found again where its cards
// lie there, each followed by the safe plays home the search made after it.
std::vector<LineMove> Replay(Board board, const std::vector<Move>& moves)
{
    std::vector<LineMove> line;
    auto note = [&line](const Move& move) { line.push_back(ToLineMove(move)); };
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

} // namespace

SolverResult FindWinningLine(const SolverPosition& position, const SolverLimits& limits,
                             const std::atomic<bool>* cancel)
{
    const Board board = BoardOf(position);
    Board root = board;
    PlayHomeSafely(root, [](const Move&) {});
    Budget budget{limits.maxPositions, std::chrono::steady_clock::now() + limits.maxTime, cancel};

    SolverResult result;
    Outcome outcome = Search(root, false, budget);
    result.positions = outcome.positions;
    if (outcome.verdict == SolverVerdict::NoWinningLine && limits.useJokers && board.jokers > 0) {
        // Lost by the ordinary rules; the jokers may still save it. The first
        // search's positions do not count against the second's budget: they
        // were few, or it would not have ended.
        Outcome withJokers = Search(root, true, budget);
        result.positions += withJokers.positions;
        if (withJokers.verdict == SolverVerdict::GaveUp) {
            result.verdict = SolverVerdict::NoWinningLine;
            return result;
        }
        result.jokersCounted = withJokers.verdict != SolverVerdict::Cancelled;
        outcome = std::move(withJokers);
    }
    result.verdict = outcome.verdict;
    if (outcome.verdict == SolverVerdict::WinningLine)
        result.line = Replay(board, outcome.moves);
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
        GenerateMoves(board, true, moves);
        auto legal = std::find_if(moves.begin(), moves.end(),
                                  [&wanted](const Move& move) { return ToLineMove(move) == wanted; });
        if (legal == moves.end())
            return false;
        Apply(board, *legal);
    }
    return board.Won();
}

} // namespace quorvel
