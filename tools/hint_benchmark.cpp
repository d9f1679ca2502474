// The hint's search, timed on the benchmark deals: the game's own shuffle and
// deal of a deck in order, from its own generator seeded with 1, 2, ... (the
// other benchmarks take whatever deal the clock gives; these stay the same
// from run to run).
//
// For each deal: the search from the fresh deal, as a Hint pressed before the
// first move asks it; then the search from every position along the winning
// line it found, as the verdict kept after each move asks it. Wall time on
// one thread, the search's own limits (a hint never waits longer than they
// allow). Prints figures; judges nothing.
//
//   hint_benchmark [deals] [fresh]     (default 100 deals; "fresh": the fresh
//                                       deals only)
#include "BenchTable.h"
#include "QuietWindows.h"

#include "cardlib/CardTable.h"
#include "cardlib/TableSurface.h"
#include "moves/GamePosition.h"
#include "moves/Solver.h"
#include "table/Game.h"

#include <QGuiApplication>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

using namespace quorvel;

namespace {

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;

// The game's generator, seeded with the deal's number instead of the clock.
class NumberedDeals final : public Random {
public:
    void Seed(unsigned deal) { engine_.seed(deal); }
    void Randomize() override {}
    double Rnd() override { return static_cast<double>(engine_()) / 4294967296.0; }

private:
    std::mt19937 engine_;
};

struct Tally {
    std::vector<double> seconds;
    std::vector<double> positions;
    int won = 0;
    int lost = 0;
    int gaveUp = 0;
    int withJokers = 0;

    SolverResult Time(const SolverPosition& p)
    {
        const double start = bench::ClockSeconds(CLOCK_MONOTONIC);
        SolverResult result = FindWinningLine(p);
        seconds.push_back(bench::ClockSeconds(CLOCK_MONOTONIC) - start);
        positions.push_back(static_cast<double>(result.positions));
        switch (result.verdict) {
        case SolverVerdict::WinningLine:
            ++won;
            withJokers += std::any_of(result.line.begin(), result.line.end(),
                                      [](const LineMove& m) { return m.spendsJoker; })
                ? 1
                : 0;
            break;
        case SolverVerdict::NoWinningLine:
            ++lost;
            break;
        default:
            ++gaveUp;
            break;
        }
        return result;
    }

    void Print(const std::string& title) const
    {
        const double worst = *std::max_element(seconds.begin(), seconds.end());
        bench::PrintTitle(title);
        bench::PrintRow("searches", std::to_string(seconds.size()));
        bench::PrintRow("search time, median", bench::Format("%.2f ms", bench::Median(seconds) * 1e3), "", "",
                        "< 1000 ms");
        bench::PrintRow("search time, worst", bench::Format("%.1f ms", worst * 1e3), "", "", "< 1000 ms",
                        bench::Verdict(worst < 1.0));
        bench::PrintRow("positions kept, median", bench::Format("%.0f", bench::Median(positions)));
        bench::PrintRow("positions kept, most",
                        bench::Format("%.0f", *std::max_element(positions.begin(), positions.end())));
        bench::PrintRow("winning line found", std::to_string(won));
        bench::PrintRow("  of them spending a joker", std::to_string(withJokers));
        bench::PrintRow("no winning line (searched completely)", std::to_string(lost));
        bench::PrintRow("gave up (\"No hint found\")", std::to_string(gaveUp));
    }
};

} // namespace

int main(int argc, char** argv)
{
    if (std::getenv("QT_QPA_PLATFORM") == nullptr)
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QGuiApplication app(argc, argv);
    const int deals = argc > 1 ? std::atoi(argv[1]) : 100;
    const bool freshOnly = argc > 2 && std::string(argv[2]) == "fresh";

    TableSurface surface;
    surface.Resize(QSize(kWidth, kHeight));
    CardTable lib;
    bench::QuietWindowSystem windows(surface, kWidth, kHeight);
    NumberedDeals random;
    Game game(lib, windows, random, &surface);
    game.Load();

    Tally fresh;
    Tally along;
    std::vector<double> lineLengths;
    for (int deal = 1; deal <= deals; ++deal) {
        // The game shuffles whatever order its deck is in; from the deck in
        // order, deal n is the first deal of a game whose generator the
        // clock happened to seed with n.
        game.table().OrderDeck();
        random.Seed(static_cast<unsigned>(deal));
        game.mnuDeal_Click();
        SolverPosition position = SolverPositionOf(game);
        const SolverResult result = fresh.Time(position);
        if (result.verdict != SolverVerdict::WinningLine)
            continue;
        lineLengths.push_back(static_cast<double>(result.line.size()));
        if (freshOnly)
            continue;
        for (const LineMove& m : result.line) {
            Make(position, m);
            along.Time(position);
        }
    }

    const SolverLimits limits;
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("\nThe hint's search on deals 1 to %d of the game's own shuffle, limits %ld positions and %lld ms\n",
                deals, limits.maxPositions, static_cast<long long>(limits.maxTime.count()));
    fresh.Print("From each fresh deal, both jokers in hand");
    bench::PrintRow("moves in the winning line, median", bench::Format("%.0f", bench::Median(lineLengths)));
    if (!freshOnly)
        along.Print("From every position along those lines, after each move");
    bench::PrintRow("peak memory of the whole run", bench::Format("%.1f MiB", usage.ru_maxrss / 1024.0));
    return 0;
}
