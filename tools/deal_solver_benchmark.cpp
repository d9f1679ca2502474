// The hint's search on the numbered deals free-cell players share, beside
// fc-solve (tools/fcsolve_deals.sh runs it on the same deals). No window and
// no card library: each deal is laid straight from its deck as the game deals
// it, column 1 from row 1 up (7 cards), columns 2 to 4 (7 each), columns 5 to
// 8 (6 each).
//
// For each deal: the search from the fresh table with no joker, and again
// with both jokers; with "along", also from every position along the line
// found with no joker (as the verdict after each move asks it). Thread
// processor time per search and positions kept. The budget is in positions,
// the game's own, and the clock is left out (60 s) unless "clock" is given,
// so that the verdicts are the same on a busy machine as on a quiet one.
// Prints figures; judges nothing.
//
//   deal_solver_benchmark FIRST LAST [along] [clock] [list] [positions N] [every N]
//     along      also search from every position along the lines (slow)
//     clock      the hint's own limits, wall clock included
//     list       one line per deal: deal, verdict, positions, ms, moves, jokers spent
//     plain      no joker only
//     jokers     both jokers only
//     positions  a budget of N positions instead of the hint's
//     every      every Nth deal only: FIRST, FIRST + N, ... (a fixed sample)
//   deal_solver_benchmark text DEAL
//     the deal's columns as the tests write a position
#include "BenchTable.h"

#include "moves/GamePosition.h"
#include "moves/Solver.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

using namespace quorvel;

namespace {

double Percentile(std::vector<double> values, double share)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const auto at = static_cast<std::size_t>(share * static_cast<double>(values.size() - 1) + 0.5);
    return values[at];
}

struct Tally {
    std::vector<double> ms;
    std::vector<double> positions;
    std::vector<double> lineLengths;
    std::vector<long> lost;
    std::vector<long> gaveUp;
    int won = 0;
    int withJoker = 0;
    long worstDeal = 0;

    SolverResult Time(const SolverPosition& p, const SolverLimits& limits, long deal, bool list, const char* what)
    {
        const double start = bench::ClockSeconds(CLOCK_THREAD_CPUTIME_ID);
        SolverResult result = FindWinningLine(p, limits);
        const double took = (bench::ClockSeconds(CLOCK_THREAD_CPUTIME_ID) - start) * 1e3;
        if (ms.empty() || took > *std::max_element(ms.begin(), ms.end()))
            worstDeal = deal;
        ms.push_back(took);
        positions.push_back(static_cast<double>(result.positions));
        const char* verdict = "gave-up";
        switch (result.verdict) {
        case SolverVerdict::WinningLine:
            verdict = "won";
            ++won;
            lineLengths.push_back(static_cast<double>(result.line.size()));
            withJoker += std::any_of(result.line.begin(), result.line.end(),
                                     [](const LineMove& m) { return m.spendsJoker; })
                ? 1
                : 0;
            break;
        case SolverVerdict::NoWinningLine:
            verdict = "lost";
            lost.push_back(deal);
            break;
        default:
            gaveUp.push_back(deal);
            break;
        }
        if (list)
            std::printf("%s\t%ld\t%s\t%ld\t%.2f\t%zu\t%ld\n", what, deal, verdict, result.positions, took,
                        result.line.size(),
                        static_cast<long>(std::count_if(result.line.begin(), result.line.end(),
                                                        [](const LineMove& m) { return m.spendsJoker; })));
        return result;
    }

    static std::string Deals(const std::vector<long>& deals)
    {
        std::string text;
        for (std::size_t k = 0; k < deals.size() && k < 20; ++k)
            text += " " + std::to_string(deals[k]);
        return deals.size() > 20 ? text + " ..." : text;
    }

    void Print(const std::string& title) const
    {
        std::printf("\n%s: %zu searches\n", title.c_str(), ms.size());
        std::printf("  won %d (%d spending a joker), proven lost %zu (%s ), gave up %zu (%s )\n", won, withJoker,
                    lost.size(), Deals(lost).c_str(), gaveUp.size(), Deals(gaveUp).c_str());
        std::printf("  time       median %.2f ms  p95 %.1f ms  worst %.1f ms (deal %ld)\n", Percentile(ms, 0.5),
                    Percentile(ms, 0.95), Percentile(ms, 1.0), worstDeal);
        std::printf("  positions  median %.0f  p95 %.0f  most %.0f\n", Percentile(positions, 0.5),
                    Percentile(positions, 0.95), Percentile(positions, 1.0));
        if (!lineLengths.empty())
            std::printf("  moves in the line (every card or run move, home moves included): median %.0f\n",
                        Percentile(lineLengths, 0.5));
    }
};

} // namespace

// "1: KC AC ... | 2: ...", as the tests' positions are written.
void PrintText(long deal)
{
    const SolverPosition p = NumberedDealPosition(deal, 0);
    std::string text;
    for (int c = 0; c < 8; ++c) {
        text += (c == 0 ? "" : " | ") + std::to_string(c + 1) + ":";
        for (int card : p.columns[c]) {
            text += ' ';
            text += "A23456789TJQK"[(card - 1) % 13];
            text += "CDSH"[(card - 1) / 13];
        }
    }
    std::printf("%s\n", text.c_str());
}

int main(int argc, char** argv)
{
    if (argc == 3 && std::string(argv[1]) == "text") {
        PrintText(std::atol(argv[2]));
        return 0;
    }
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s FIRST LAST [along] [clock] [list] [positions N] [every N]\n", argv[0]);
        return 2;
    }
    const long first = std::atol(argv[1]);
    const long last = std::atol(argv[2]);
    bool along = false;
    bool list = false;
    bool plainOnly = false;
    bool jokersOnly = false;
    long every = 1;
    SolverLimits limits;
    limits.maxTime = std::chrono::seconds(60);
    for (int k = 3; k < argc; ++k) {
        const std::string word = argv[k];
        if (word == "along")
            along = true;
        else if (word == "clock")
            limits.maxTime = SolverLimits{}.maxTime;
        else if (word == "list")
            list = true;
        else if (word == "plain")
            plainOnly = true;
        else if (word == "jokers")
            jokersOnly = true;
        else if (word == "positions" && k + 1 < argc)
            limits.maxPositions = std::atol(argv[++k]);
        else if (word == "every" && k + 1 < argc)
            every = std::max(1L, std::atol(argv[++k]));
    }

    Tally plain;
    Tally jokers;
    Tally alongLines;
    for (long deal = first; deal <= last; deal += every) {
        SolverPosition table = NumberedDealPosition(deal, 0);
        const SolverResult result = jokersOnly ? SolverResult{} : plain.Time(table, limits, deal, list, "none");
        if (!plainOnly)
            jokers.Time(NumberedDealPosition(deal, 2), limits, deal, list, "both");
        if (!along || result.verdict != SolverVerdict::WinningLine)
            continue;
        for (std::size_t k = 0; k + 1 < result.line.size(); ++k) {
            const LineMove& m = result.line[k];
            // The move made on the plain table, trusting the line.
            std::vector<int> moving;
            if (m.from.kind == SolverPlace::Kind::FreeCell) {
                moving = {table.freeCells[m.from.index - 1]};
                table.freeCells[m.from.index - 1] = 0;
            } else {
                auto& column = table.columns[m.from.index - 1];
                moving.assign(column.end() - m.count, column.end());
                column.resize(column.size() - moving.size());
            }
            if (m.to.kind == SolverPlace::Kind::Foundation)
                table.foundations[m.to.index - 1] = (m.card - 1) % 13 + 1;
            else if (m.to.kind == SolverPlace::Kind::FreeCell)
                table.freeCells[m.to.index - 1] = m.card;
            else
                table.columns[m.to.index - 1].insert(table.columns[m.to.index - 1].end(), moving.begin(),
                                                     moving.end());
            alongLines.Time(table, limits, deal, list, "along");
        }
    }

    std::printf("The hint's search on deals %ld to %ld%s, budget %ld positions, clock %lld ms; thread time\n", first,
                last, every > 1 ? (", every " + std::to_string(every) + "th").c_str() : "", limits.maxPositions,
                static_cast<long long>(limits.maxTime.count()));
    if (!jokersOnly)
        plain.Print("Fresh table, no joker");
    if (!plainOnly)
        jokers.Print("Fresh table, both jokers");
    if (along)
        alongLines.Print("Every position along the lines (no joker)");
    return 0;
}
