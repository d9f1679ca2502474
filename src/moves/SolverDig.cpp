#include "moves/SolverDig.h"

#include "moves/Rules.h"

#include <algorithm>

namespace quorvel::solver {

int PlayAndGoHome(Board& board, const Move& move)
{
    Apply(board, move);
    // Every table the search moves from has sent home all it safely could,
    // so after a move anywhere but home only the card it uncovered can go
    // now: most moves send none, and the whole table is not read for them.
    if (move.to != To::Foundation) {
        const Card uncovered = move.fromColumn >= 0 ? board.Top(move.fromColumn) : 0;
        if (uncovered == 0 || RankOf(uncovered) != board.home[SuitOf(uncovered) - 1] + 1
            || !(SafeHome(board, uncovered) || SafeHomeSooner(board, uncovered)))
            return 1;
    }
    int homes = 0;
    PlayHomeSafely(board, [&homes](const Move&) { ++homes; });
    return homes + 1;
}

// The cards over the wanted card moved off one by one, each onto a card of
// another column it builds on, else into a free cell (a king into an empty
// column), then that card home, each move followed by the safe plays home as
// everywhere in the search. One step of the search where the moves made one
// at a time climb over positions that look worse than the one they started
// from, a free cell filled at each. Its moves are the ordinary rules' moves,
// so a dig reaches nothing the search could not, and a proof stays a proof.
// On deals 1-32,000 with no joker it took the median search from 1.6 to 1.3
// ms and the give-ups from 111 to 103. False when a card has nowhere to go,
// or when the card is not under others.
bool DigHome(Board& board, int suit, std::vector<Move>& steps, int& made)
{
    const int wanted = board.home[suit] + 1;
    if (wanted > kKing)
        return false;
    const auto card = static_cast<Card>(13 * suit + wanted);
    // Whether it lies in a column, and whether on top, the key and the tops
    // tell at once; only then is it looked for.
    const int under = board.key.Under(card);
    if (under == Packed::kHome || under == Packed::kInCell)
        return false;
    int column = -1;
    for (int c = 0; c < 8; ++c) {
        if (board.Top(c) == card)
            return false;
        const auto first = board.column[c].begin();
        if (column < 0 && std::find(first, first + board.height[c], card) != first + board.height[c])
            column = c;
    }
    steps.clear();
    made = 0;
    while (board.home[suit] < wanted) {
        const Card top = board.Top(column);
        Move move{top, 1, static_cast<std::int8_t>(column), -1, To::Foundation, static_cast<std::int8_t>(suit)};
        if (top != card) {
            int onto = -1;
            for (int d = 0; d < 8 && onto < 0; ++d)
                if (d != column && board.height[d] != 0 && BuildsOn(top, board.Top(d)))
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

} // namespace quorvel::solver
