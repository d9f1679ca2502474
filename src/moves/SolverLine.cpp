#include "moves/SolverLine.h"

#include "moves/SolverDig.h"
#include "moves/SolverStore.h"

#include <algorithm>
#include <stdexcept>

namespace quorvel::solver {
namespace {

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

} // namespace

std::vector<Move> ShortenedLine(const Store& store, std::int32_t won, JokerMoves withJokers)
{
    const std::vector<Node>& nodes = store.nodes;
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
    std::vector<Move> moves;
    for (std::size_t i = 0; i + 1 < length; ++i) {
        const int here = best[i];
        if (here + nodes[path[i + 1]].moves - nodes[path[i]].moves < best[i + 1]) {
            best[i + 1] = here + nodes[path[i + 1]].moves - nodes[path[i]].moves;
            cameFrom[i + 1] = i;
            by[i + 1] = store.EdgeInto(path[i + 1]);
        }
        const Board board = Unpack(nodes[path[i]].packed);
        GenerateMoves(board, withJokers, moves);
        for (const Move& move : moves) {
            Board next = board;
            const int made = PlayAndGoHome(next, move);
            const Packed packed = Pack(next);
            const std::int64_t found = store.seen.Find(packed, HashOf(packed));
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
    std::vector<Move> line;
    for (std::size_t j = length - 1; j > 0; j = cameFrom[j])
        line.insert(line.end(), by[j].rbegin(), by[j].rend());
    std::reverse(line.begin(), line.end());
    return line;
}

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

} // namespace quorvel::solver
