// Back to winnable, timed on lost games: from numbered deals, a seeded
// player who knows the rules but not the deal plays through the real Game
// (so the journal holds what a player's would) until the hint's search
// proves the table lost, then plays on a few moves more, as a player does
// before noticing. On each such journal, the look back the command makes:
// wall time, probes, positions searched, and where it lands. Then each
// answer is checked with ten times the verdict's budget: the position one
// move newer than the answer should be lost ("newest"), not winnable ("too
// old").
//
// Last, the longest journals a player could leave: a table laid with
// clubs alone, 10,000 moves of the king of clubs from column to column,
// the move that loses the deal and 1,000 more; the time to read the
// journal's positions, to look back, and to take the moves back.
//
// Prints figures; judges nothing. The deals are drawn from 192,001 to
// 1,000,000, apart from what the search is tuned on.
//
//   winnable_benchmark [journals N] [seed S] [jokers J] [list] [deal D]
//     journals N  lost journals to measure (default 200)
//     seed S      draws the deals and seeds the player (default 20270120)
//     jokers J    jokers left unspent, 0 to 2 (default 0)
//     list        one line per journal
//     searching   the look back by its probes alone, without the verdicts
//                 found while the game was played
//     deal D      that deal's journal alone, and every position along it
//                 searched with growing budgets
#include "BenchTable.h"
#include "QuietWindows.h"

#include "cardlib/CardTable.h"
#include "cardlib/TableSurface.h"
#include "history/JournalPositions.h"
#include "moves/GamePosition.h"
#include "moves/Mover.h"
#include "moves/Solver.h"
#include "shell/BackToWinnable.h"
#include "shell/KnownVerdicts.h"
#include "support/FreeCellSolver.h"
#include "support/LayPosition.h"
#include "support/Position.h"
#include "table/Game.h"

#include <QGuiApplication>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <set>
#include <string>
#include <vector>

using namespace quorvel;
using quorvel::testing::AllMoves;
using quorvel::testing::SolverTableOf;
using quorvel::testing::TableMove;

namespace {

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;
constexpr int kMostMoves = 300;

class NoRandom final : public Random {
public:
    void Randomize() override {}
    double Rnd() override { return 0; }
};

// The game's place for a move the rules allow: the first empty free cell or
// column, as a right-click picks them, or the column whose top card it
// builds on.
Place PlaceOf(const Game& game, const TableMove& move)
{
    switch (move.goes) {
    case TableMove::Goes::Foundation:
        return FoundationPlace(SuitOf(move.card));
    case TableMove::Goes::Cell:
        return FreeCellPlace(game.table().FirstEmptyFreeCell());
    case TableMove::Goes::EmptyColumn:
        return ColumnPlace(game.table().FirstEmptyColumn());
    case TableMove::Goes::OntoCard:
        return game.table().WhereIs(static_cast<Int16>(move.onto));
    }
    return {};
}

// One move drawn from those the rules allow with no joker: home weighed
// most, then a build, a king into an empty column, a free cell last; never
// the card just moved. False when no move is left.
bool PlayOne(Game& game, std::mt19937_64& random, int& lastCard)
{
    const std::vector<TableMove> moves = AllMoves(SolverTableOf(game), 0);
    std::vector<double> weights;
    for (const TableMove& m : moves) {
        double weight = 1;
        if (m.goes == TableMove::Goes::Foundation)
            weight = 12;
        else if (m.goes == TableMove::Goes::OntoCard)
            weight = 5;
        else if (m.goes == TableMove::Goes::EmptyColumn)
            weight = 3;
        weights.push_back(m.card == lastCard || m.joker ? 0 : weight);
    }
    if (std::all_of(weights.begin(), weights.end(), [](double w) { return w == 0; }))
        return false;
    std::discrete_distribution<std::size_t> pick(weights.begin(), weights.end());
    const TableMove& move = moves[pick(random)];
    lastCard = move.card;
    return game.DropOn(static_cast<Int16>(move.card), PlaceOf(game, move));
}

// The king of clubs from its column to the next, round columns 3 to 8.
void MoveTheKing(Game& game)
{
    const int from = game.table().WhereIs(kKing).index;
    game.DropOn(kKing, ColumnPlace(3 + (from - 2) % 6));
}

void LongJournal(Game& game, CardLibrary& lib, const WinnableLimits& limits)
{
    testing::LayPosition(game, lib,
                         testing::Position::Parse("f: 1 13 13 13 | 1: 2C 9C TC JC QC | 2: 8C 7C 6C 5C 4C 3C | 3: KC"));
    for (int joker : {kJoker1, kJoker2})
        lib.SetCardDisabled(joker, kSet);
    constexpr int kBefore = 10000;
    constexpr int kAfter = 1000;
    for (int k = 0; k < kBefore; ++k)
        MoveTheKing(game);
    // The three of clubs into a free cell: the clubs can no longer be dug out.
    game.DropOn(3, FreeCellPlace(1));
    for (int k = 0; k < kAfter; ++k)
        MoveTheKing(game);

    double start = bench::ClockSeconds(CLOCK_MONOTONIC);
    const JournalPositions journal(game);
    const double read = bench::ClockSeconds(CLOCK_MONOTONIC) - start;
    start = bench::ClockSeconds(CLOCK_MONOTONIC);
    const NewestWinnable outcome = FindNewestWinnable(journal, limits);
    const double look = bench::ClockSeconds(CLOCK_MONOTONIC) - start;
    start = bench::ClockSeconds(CLOCK_MONOTONIC);
    game.UndoMoves(outcome.movesBack);
    const double undo = bench::ClockSeconds(CLOCK_MONOTONIC) - start;

    bench::PrintTitle(bench::Format("A journal of %.0f moves, lost 1,001 moves back", journal.Moves()));
    bench::PrintRow("reading the journal's positions", bench::Format("%.1f ms", read * 1e3));
    bench::PrintRow("the look back", bench::Format("%.1f ms", look * 1e3), "", "", "< 1000 ms",
                    bench::Verdict(look < 1.0));
    bench::PrintRow("  probes", std::to_string(outcome.probes));
    bench::PrintRow("  moves taken back", std::to_string(outcome.movesBack), "", "", "1001",
                    bench::Verdict(outcome.movesBack == kAfter + 1));
    bench::PrintRow("taking them back (Undo, the card library's calls)", bench::Format("%.1f ms", undo * 1e3));
}

// The verdict as the status line reaches it for a player who lets it: the
// hint's search, and where that leaves the table open, the verdict's longer
// one that goes on while the player thinks.
SolverResult Verdict(const SolverPosition& position, const SolverLimits& hintLimits)
{
    const SolverResult quick = FindWinningLine(position, hintLimits);
    if (JudgedBy(position, quick) != Judged::Unknown)
        return quick;
    return FindWinningLine(position, VerdictLimits());
}

std::string Figures(const std::vector<double>& values, const char* format)
{
    return bench::Format(format, bench::Percentile(values, 0.5)) + " / " + bench::Format(format, bench::Percentile(values, 0.95))
        + " / " + bench::Format(format, bench::Percentile(values, 1.0));
}

} // namespace

int main(int argc, char** argv)
{
    bench::OffscreenUnlessSet();
    QGuiApplication app(argc, argv);
    int journals = 200;
    std::uint64_t seed = 20270120;
    int jokers = 0;
    bool list = false;
    // As the game looks back: with the verdicts found while the game was
    // played; "searching" looks back by its own probes alone.
    bool remembered = true;
    long only = 0;
    for (int k = 1; k < argc; ++k) {
        const std::string word = argv[k];
        if (word == "journals" && k + 1 < argc)
            journals = std::atoi(argv[++k]);
        else if (word == "seed" && k + 1 < argc)
            seed = std::strtoull(argv[++k], nullptr, 10);
        else if (word == "jokers" && k + 1 < argc)
            jokers = std::clamp(std::atoi(argv[++k]), 0, 2);
        else if (word == "list")
            list = true;
        else if (word == "searching")
            remembered = false;
        else if (word == "deal" && k + 1 < argc)
            only = std::atol(argv[++k]);
    }
    if (only != 0)
        journals = 1;

    TableSurface surface;
    surface.Resize(QSize(kWidth, kHeight));
    CardTable lib;
    bench::QuietWindowSystem windows(surface, kWidth, kHeight);
    NoRandom noRandom;
    Game game(lib, windows, noRandom, &surface);
    game.Load();

    std::mt19937_64 deals(seed);
    std::uniform_int_distribution<long> anyDeal(192001, 1000000);
    const SolverLimits hintLimits;
    SolverLimits truthLimits = VerdictLimits();
    truthLimits.maxPositions *= 10;
    truthLimits.maxTime = std::chrono::minutes(2);
    const WinnableLimits limits;

    KnownVerdicts known;
    std::vector<double> ms, probes, positions, lengths, back, after;
    int found = 0, noneWinnable = 0, noneKnown = 0, newerUnknown = 0;
    int newest = 0, tooOld = 0, undecided = 0, dealsPlayed = 0;
    if (list)
        std::printf("deal\tmoves\tafter\toutcome\tback\tprobes\tpositions\tms\tcheck\tnewer unknown\n");
    while (static_cast<int>(ms.size()) < journals) {
        const long deal = only != 0 ? only : anyDeal(deals);
        ++dealsPlayed;
        // Each deal's player has a generator of its own, so that one deal's
        // journal can be played again alone.
        std::mt19937_64 random(seed * 1000003u + static_cast<std::uint64_t>(deal));
        game.mnuDealNumber_Click(deal);
        for (int j = 0; j < 2 - jokers; ++j)
            lib.SetCardDisabled(j == 0 ? kJoker1 : kJoker2, kSet);
        int lastCard = 0;
        bool lost = false;
        while (game.journal().MovesMade() < kMostMoves && !IsWon(game)) {
            if (!PlayOne(game, random, lastCard))
                break;
            // The verdict the game's status line finds at every table the
            // player reaches, remembered as the game remembers it.
            const SolverPosition now = SolverPositionOf(game);
            const SolverResult verdict = Verdict(now, hintLimits);
            known.Note(now, verdict);
            if (JudgedBy(now, verdict) == Judged::Lost) {
                lost = true;
                break;
            }
        }
        if (!lost) {
            if (only != 0)
                return 1;
            continue;
        }
        // A few moves more before the player notices, where any are left.
        const int more = std::uniform_int_distribution<int>(0, 20)(random);
        int madeAfter = 0;
        while (madeAfter < more && PlayOne(game, random, lastCard)) {
            ++madeAfter;
            const SolverPosition now = SolverPositionOf(game);
            known.Note(now, Verdict(now, hintLimits));
        }

        const JournalPositions journal(game);
        if (only != 0) {
            for (int back = 1; back <= journal.Moves(); ++back) {
                std::printf("%3d back:", back);
                for (long budget : {50000L, 200000L, 1000000L, 10000000L}) {
                    SolverLimits l;
                    l.maxPositions = budget;
                    l.maxTime = std::chrono::minutes(2);
                    const SolverPosition p = journal.Back(back);
                    const SolverResult r = FindWinningLine(p, l);
                    const Judged j = JudgedBy(p, r);
                    std::printf("  %s %ld", j == Judged::Winnable ? "won" : j == Judged::Lost ? "lost" : "?",
                                r.positions);
                    if (j != Judged::Unknown)
                        break;
                }
                std::printf("\n");
            }
        }
        const double start = bench::ClockSeconds(CLOCK_MONOTONIC);
        KnownAlong along;
        if (remembered) {
            along.resize(static_cast<std::size_t>(journal.Moves()) + 1);
            journal.WalkBack([&](int moves, const SolverPosition& p) {
                along[static_cast<std::size_t>(moves)] = known.Known(p);
            });
        }
        const NewestWinnable outcome = FindNewestWinnable(journal, limits, nullptr, along);
        const double took = (bench::ClockSeconds(CLOCK_MONOTONIC) - start) * 1e3;
        ms.push_back(took);
        probes.push_back(outcome.probes);
        positions.push_back(static_cast<double>(outcome.positions));
        lengths.push_back(journal.Moves());
        after.push_back(madeAfter);
        const char* what = "found";
        std::string check = "-";
        switch (outcome.found) {
        case NewestWinnable::Found::Position: {
            ++found;
            back.push_back(outcome.movesBack);
            newerUnknown += outcome.newerUnknown ? 1 : 0;
            const SolverPosition newer = journal.Back(outcome.movesBack - 1);
            const Judged truth = JudgedBy(newer, FindWinningLine(newer, truthLimits));
            check = truth == Judged::Lost ? "newest" : truth == Judged::Winnable ? "too-old" : "undecided";
            newest += truth == Judged::Lost ? 1 : 0;
            tooOld += truth == Judged::Winnable ? 1 : 0;
            undecided += truth == Judged::Unknown ? 1 : 0;
            break;
        }
        case NewestWinnable::Found::NoneWinnable:
            ++noneWinnable;
            what = "none-winnable";
            break;
        default:
            ++noneKnown;
            what = "none-known";
            break;
        }
        if (list)
            std::printf("%ld\t%d\t%d\t%s\t%d\t%d\t%ld\t%.1f\t%s\t%s\n", deal, journal.Moves(), madeAfter, what,
                        outcome.movesBack, outcome.probes, outcome.positions, took, check.c_str(),
                        outcome.newerUnknown ? "yes" : "no");
    }

    std::printf("\nBack to winnable on %zu lost journals (%d deals of 192,001-1,000,000 played, seed %llu, %d "
                "joker%s left), %s; per probe %ld positions, %lld ms, up to %d rounds each 4 times the last; %lld ms in all; wall time, one thread\n",
                ms.size(), dealsPlayed, static_cast<unsigned long long>(seed), jokers, jokers == 1 ? "" : "s",
                remembered ? "with the verdicts found during play" : "by its probes alone",
                limits.probe.maxPositions, static_cast<long long>(limits.probe.maxTime.count()),
                limits.rounds, static_cast<long long>(limits.total.count()));
    bench::PrintTitle("median / p95 / worst");
    bench::PrintRow("moves in the journal", Figures(lengths, "%.0f"));
    bench::PrintRow("moves made after the loss was proven", Figures(after, "%.0f"));
    bench::PrintRow("answer, wall time", Figures(ms, "%.0f ms"), "", "", "< 1000 ms",
                    bench::Verdict(bench::Percentile(ms, 1.0) < 1000));
    bench::PrintRow("probes", Figures(probes, "%.0f"));
    bench::PrintRow("positions searched", Figures(positions, "%.0f"));
    bench::PrintRow("moves taken back", Figures(back, "%.0f"));
    bench::PrintTitle("outcomes");
    bench::PrintRow("a winnable position found", std::to_string(found));
    bench::PrintRow("  the newest (one move on is lost)", std::to_string(newest));
    bench::PrintRow("  too old (one move on is winnable)", std::to_string(tooOld), "", "", "0",
                    bench::Verdict(tooOld == 0));
    bench::PrintRow("  one move on undecided by the check", std::to_string(undecided));
    bench::PrintRow("  said \"a later position was too hard\"", std::to_string(newerUnknown));
    bench::PrintRow("no position the journal holds can be won", std::to_string(noneWinnable));
    bench::PrintRow("none found winnable in time", std::to_string(noneKnown));
    if (only == 0)
        LongJournal(game, lib, limits);
    return 0;
}
