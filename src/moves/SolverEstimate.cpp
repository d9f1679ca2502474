/*
 * Boils a board down to a few counts in one pass over its columns, then weighs those counts into a
 * single number by which waiting positions are ordered.
 */
#include "moves/SolverEstimate.h"

#include "moves/Rules.h"

#include <algorithm>

namespace quorvel::solver {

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
        // Above a king, so a column's first card is never buried. In 5, 9, 3, 4 the 9 and the 4
        // are.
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
        // Grows downward from the top card; an empty column adds nothing.
        int run = b.height[c] == 0 ? 0 : 1;
        while (run < b.height[c] && BuildsOn(b.column[c][b.height[c] - run], b.column[c][b.height[c] - run - 1]))
            ++run;
        underRuns += b.height[c] - run;
    }
    auto count = [](int n) { return static_cast<std::uint8_t>(n); };
    return Scan{count(out),          count(buried),    count(onNext), count(4 - b.OpenCells()),
                count(emptyColumns), count(underRuns)};
}

std::uint32_t Estimate(const Scan& s, int jokers, int moves, const Ranking& r, int jokerWorth)
{
    // With the first queue's ranking, 10 cards out, one cell used, one empty column and 30 moves
    // give 60 + 10 - 4 + 60 = 126, returned as 1150. The added 1024 keeps slightly negative values
    // in order.
    const int value = r.out * s.out + r.buried * s.buried + r.onNext * s.onNext + r.cell * s.cellsUsed
        - r.emptyColumn * s.emptyColumns + r.underRuns * s.underRuns + r.perMove * moves - jokerWorth * jokers;
    // The queues keep 16 bits of it; a dive's line can be long enough to
    // pass them.
    return static_cast<std::uint32_t>(std::clamp(value + 1024, 0, 0xffff));
}

} // namespace quorvel::solver
