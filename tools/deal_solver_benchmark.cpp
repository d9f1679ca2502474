// The hint's search on the numbered deals free-cell players share, beside
// fc-solve (tools/fcsolve_deals.py runs it on the same positions). No window
// and no card library: each deal is laid straight from its deck as the game
// deals it, column 1 from row 1 up (7 cards), columns 2 to 4 (7 each),
// columns 5 to 8 (6 each).
//
// For each deal: the search from the fresh table, or from a mid-game table
// reached from it by a seeded player, with each count of jokers in hand
// asked for; with "along", also from every position along the line found
// with no joker (as the verdict after each move asks it). Thread processor
// time per search and positions kept. The budget is in positions, the
// game's own, and the clock is left out (60 s) unless "clock" is given, so
// that the verdicts are the same on a busy machine as on a quiet one.
// Prints figures; judges nothing.
//
// Where the hint's budget leaves the answer open, the search runs again with
// the verdict's larger budget, as the window runs it while the player
// thinks. Every line that spends a joker is checked against the search with
// none from the same table: where that one won, or wins with ten times the
// verdict's budget, the joker was spent on a deal the ordinary rules win
// ("needless"; of the hint's answer or of the verdict).
//
//   deal_solver_benchmark FIRST LAST [options]
//     every N       every Nth deal only: FIRST, FIRST + N, ... (a fixed sample)
//     pick N SEED   N deals drawn from FIRST..LAST by a generator seeded with SEED
//     deals FILE    the deals of FIRST..LAST listed in FILE, one number a line
//                   (a set of hard ones, say)
//     midgame SEED  from a mid-game table (see Walk) instead of the fresh one
//     hands LIST    the counts of jokers in hand to search with, as "0,2"
//                   (all three by default)
//     plain         the same as hands 0; jokers: the same as hands 2
//     along         also search from every position along the lines (slow)
//     clock         the hint's own limits, wall clock included
//     answer        the hint's answer only: no verdict's search after it, and
//                   no check of the jokers spent (quick, for tuning)
//     list          one line per search: hand, deal, verdict (won, lost,
//                   gave-up, or lost-without: lost without the jokers in
//                   hand, undecided with them), positions, ms,
//                   moves, jokers spent; "later-" rows for the verdict's
//                   searches; "needless" rows for jokers spent on a deal
//                   the ordinary rules win
//     positions N   a budget of N positions instead of the hint's
//     joker-positions N  the jokers' search's own budget instead of the hint's
//     part K N      the Kth of N parts of the sample only (K from 0), for
//                   runs side by side
//     boards FILE   each table searched, in fc-solve's layout, for
//                   fcsolve_deals.py --boards
//   deal_solver_benchmark text DEAL [midgame SEED]
//     the deal's table, fresh or mid-game, as the tests write a position
#include "BenchTable.h"

#include "moves/GamePosition.h"
#include "moves/Solver.h"
#include "moves/SolverBoard.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

using namespace quorvel;

namespace {

long JokersSpent(const SolverResult& result)
{
    return static_cast<long>(
        std::count_if(result.line.begin(), result.line.end(), [](const LineMove& m) { return m.spendsJoker; }));
}

const char* HandName(int jokers)
{
    static const char* const names[] = {"none", "one", "both"};
    return names[jokers];
}

struct Tally {
    std::vector<double> ms;
    std::vector<double> positions;
    std::vector<double> lineLengths;
    std::vector<long> lost;
    std::vector<long> gaveUp;
    std::vector<long> needless;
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
            withJoker += JokersSpent(result) > 0 ? 1 : 0;
            break;
        case SolverVerdict::NoWinningLine:
            // Lost without the jokers in hand, but with them none was found
            // in time: undecided.
            if (p.jokers > 0 && !result.jokersCounted) {
                verdict = "lost-without";
                gaveUp.push_back(deal);
                break;
            }
            verdict = "lost";
            lost.push_back(deal);
            break;
        default:
            gaveUp.push_back(deal);
            break;
        }
        if (list)
            std::printf("%s\t%ld\t%s\t%ld\t%.2f\t%zu\t%ld\n", what, deal, verdict, result.positions, took,
                        result.line.size(), JokersSpent(result));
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
        if (ms.empty())
            return;
        std::printf("\n%s: %zu searches\n", title.c_str(), ms.size());
        std::printf("  won %d (%d spending a joker), proven lost %zu (%s ), gave up %zu (%s )\n", won, withJoker,
                    lost.size(), Deals(lost).c_str(), gaveUp.size(), Deals(gaveUp).c_str());
        if (!needless.empty())
            std::printf("  a joker spent where the ordinary rules win: %zu (%s )\n", needless.size(),
                        Deals(needless).c_str());
        std::printf("  time       median %.2f ms  p95 %.1f ms  worst %.1f ms (deal %ld)\n", bench::Percentile(ms, 0.5),
                    bench::Percentile(ms, 0.95), bench::Percentile(ms, 1.0), worstDeal);
        std::printf("  positions  median %.0f  p95 %.0f  most %.0f\n", bench::Percentile(positions, 0.5),
                    bench::Percentile(positions, 0.95), bench::Percentile(positions, 1.0));
        if (!lineLengths.empty())
            std::printf("  moves in the line (every card or run move, home moves included): median %.0f\n",
                        bench::Percentile(lineLengths, 0.5));
    }
};

// A player who knows the rules but not the deal: from the fresh table, a
// seeded number of moves (5 to 80), each drawn at random from the legal
// moves without a joker, a card sent home weighed most, then a card or run
// built onto another, a king into an empty column, and last a card parked
// in a free cell; never the move that only undoes the one before. It stops
// early where no move is left. Kings-only columns make such play lose
// often, as a player's does: the sample holds lost tables as well as won.
SolverPosition Walk(long deal, std::uint64_t seed)
{
    using namespace solver;
    std::mt19937_64 random(seed * 1000003u + static_cast<std::uint64_t>(deal));
    SolverPosition position = NumberedDealPosition(deal, 0);
    Board board = BoardOf(position);
    const int length = std::uniform_int_distribution<int>(5, 80)(random);
    std::vector<Move> moves;
    Move last{};
    for (int made = 0; made < length && !board.Won(); ++made) {
        GenerateMoves(board, JokerMoves::None, moves);
        std::vector<double> weights;
        for (const Move& m : moves) {
            const bool backToColumn = last.fromColumn >= 0 && m.to != To::Foundation && m.to != To::FreeCell
                && m.toIndex == last.fromColumn;
            const bool backToCell = last.fromCell >= 0 && m.to == To::FreeCell;
            const bool undoes = made > 0 && m.card == last.card && (backToColumn || backToCell);
            double weight = 1;
            if (m.to == To::Foundation)
                weight = 12;
            else if (m.to == To::OntoCard)
                weight = 5;
            else if (m.to == To::EmptyColumn)
                weight = 3;
            weights.push_back(undoes ? 0 : weight);
        }
        if (moves.empty() || std::all_of(weights.begin(), weights.end(), [](double w) { return w == 0; }))
            break;
        std::discrete_distribution<std::size_t> pick(weights.begin(), weights.end());
        last = moves[pick(random)];
        const LineMove move = ToLineMove(last);
        Make(position, move);
        Apply(board, last);
    }
    return position;
}

// The table in fc-solve's layout: foundations, free cells, then each column
// from its first card to its top.
std::string BoardText(const SolverPosition& p)
{
    auto name = [](int card) {
        return std::string{"A23456789TJQK"[(card - 1) % 13], "CDSH"[(card - 1) / 13]};
    };
    std::ostringstream text;
    text << "Foundations: H-" << "0A23456789TJQK"[p.foundations[3]] << " C-" << "0A23456789TJQK"[p.foundations[0]]
         << " D-" << "0A23456789TJQK"[p.foundations[1]] << " S-" << "0A23456789TJQK"[p.foundations[2]] << "\n";
    text << "Freecells:";
    for (int card : p.freeCells)
        text << ' ' << (card == 0 ? std::string("-") : name(card));
    text << "\n";
    for (const auto& column : p.columns) {
        text << ':';
        for (int card : column)
            text << ' ' << name(card);
        text << "\n";
    }
    return text.str();
}

std::vector<int> ParseHands(const std::string& text)
{
    std::vector<int> hands;
    std::stringstream in(text);
    for (std::string part; std::getline(in, part, ',');)
        hands.push_back(std::clamp(std::atoi(part.c_str()), 0, 2));
    return hands;
}

} // namespace

// "fc: .. | f: .. | 1: KC AC ... | 2: ...", as the tests' positions are
// written.
void PrintText(const SolverPosition& p)
{
    auto name = [](int card) { return std::string{"A23456789TJQK"[(card - 1) % 13], "CDSH"[(card - 1) / 13]}; };
    std::string text = "fc:";
    for (int card : p.freeCells)
        text += " " + (card == 0 ? std::string("--") : name(card));
    text += " | f:";
    for (int top : p.foundations)
        text += " " + std::to_string(top);
    for (int c = 0; c < 8; ++c) {
        text += " | " + std::to_string(c + 1) + ":";
        for (int card : p.columns[c])
            text += " " + name(card);
    }
    std::printf("%s\n", text.c_str());
}

int main(int argc, char** argv)
{
    if (argc >= 3 && std::string(argv[1]) == "text") {
        const long deal = std::atol(argv[2]);
        PrintText(argc == 5 ? Walk(deal, std::strtoull(argv[4], nullptr, 10)) : NumberedDealPosition(deal, 0));
        return 0;
    }
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s FIRST LAST [options] (see the source's head)\n", argv[0]);
        return 2;
    }
    const long first = std::atol(argv[1]);
    const long last = std::atol(argv[2]);
    bool along = false;
    bool answerOnly = false;
    bool list = false;
    bool midgame = false;
    std::uint64_t walkSeed = 0;
    long every = 1;
    long picked = 0;
    std::uint64_t pickSeed = 0;
    std::vector<int> hands;
    std::FILE* boards = nullptr;
    std::string listed;
    long part = 0;
    long parts = 1;
    SolverLimits limits;
    limits.maxTime = std::chrono::seconds(60);
    for (int k = 3; k < argc; ++k) {
        const std::string word = argv[k];
        if (word == "along")
            along = true;
        else if (word == "answer")
            answerOnly = true;
        else if (word == "clock")
            limits.maxTime = SolverLimits{}.maxTime;
        else if (word == "list")
            list = true;
        else if (word == "plain")
            hands = {0};
        else if (word == "jokers")
            hands = {2};
        else if (word == "hands" && k + 1 < argc)
            hands = ParseHands(argv[++k]);
        else if (word == "positions" && k + 1 < argc)
            limits.maxPositions = std::atol(argv[++k]);
        else if (word == "joker-positions" && k + 1 < argc)
            limits.jokerPositions = std::atol(argv[++k]);
        else if (word == "every" && k + 1 < argc)
            every = std::max(1L, std::atol(argv[++k]));
        else if (word == "pick" && k + 2 < argc) {
            picked = std::atol(argv[++k]);
            pickSeed = std::strtoull(argv[++k], nullptr, 10);
        } else if (word == "midgame" && k + 1 < argc) {
            midgame = true;
            walkSeed = std::strtoull(argv[++k], nullptr, 10);
        } else if (word == "part" && k + 2 < argc) {
            part = std::atol(argv[++k]);
            parts = std::max(1L, std::atol(argv[++k]));
        } else if (word == "deals" && k + 1 < argc) {
            listed = argv[++k];
        } else if (word == "boards" && k + 1 < argc) {
            boards = std::fopen(argv[++k], "w");
        }
    }
    if (hands.empty())
        hands = {0, 1, 2};

    std::vector<long> deals;
    if (!listed.empty()) {
        std::FILE* in = std::fopen(listed.c_str(), "r");
        if (in == nullptr) {
            std::fprintf(stderr, "cannot read %s\n", listed.c_str());
            return 2;
        }
        for (long deal = 0; std::fscanf(in, "%ld", &deal) == 1;)
            if (deal >= first && deal <= last)
                deals.push_back(deal);
        std::fclose(in);
    } else if (picked > 0) {
        std::mt19937_64 random(pickSeed);
        std::uniform_int_distribution<long> any(first, last);
        std::set<long> chosen;
        while (static_cast<long>(chosen.size()) < std::min(picked, last - first + 1))
            chosen.insert(any(random));
        deals.assign(chosen.begin(), chosen.end());
    } else {
        for (long deal = first; deal <= last; deal += every)
            deals.push_back(deal);
    }

    if (parts > 1) {
        std::vector<long> mine;
        for (std::size_t k = static_cast<std::size_t>(part); k < deals.size(); k += static_cast<std::size_t>(parts))
            mine.push_back(deals[k]);
        deals.swap(mine);
    }

    Tally tallies[3];
    Tally later[3];
    Tally alongLines;
    const bool plainAsked = std::find(hands.begin(), hands.end(), 0) != hands.end();
    SolverLimits verdictLimits = VerdictLimits();
    verdictLimits.maxTime = limits.maxTime;
    for (long deal : deals) {
        SolverPosition table = midgame ? Walk(deal, walkSeed) : NumberedDealPosition(deal, 0);
        if (boards != nullptr)
            std::fprintf(boards, "# %ld\n%s\n", deal, BoardText(table).c_str());
        SolverResult plain;
        SolverResult plainDecided; // after the verdict's search, where it ran
        for (int jokers : hands) {
            SolverPosition held = table;
            held.jokers = jokers;
            const SolverResult answer = tallies[jokers].Time(held, limits, deal, list, HandName(jokers));
            // The verdict's search with its larger budget, where the window
            // runs one after the hint's answer.
            SolverResult decided = answer;
            if (answerOnly)
                continue;
            if (MoreBudgetCouldTell(held, answer))
                decided = later[jokers].Time(held, verdictLimits, deal, list,
                                             (std::string("later-") + HandName(jokers)).c_str());
            if (jokers == 0) {
                plain = answer;
                plainDecided = decided;
                continue;
            }
            if (JokersSpent(answer) == 0 && JokersSpent(decided) == 0)
                continue;
            // Whether the ordinary rules win, with ten times the verdict's
            // budget where that gave up too.
            SolverResult ordinary = plainAsked ? plainDecided : FindWinningLine(table, verdictLimits);
            if (ordinary.verdict == SolverVerdict::GaveUp) {
                SolverLimits more = verdictLimits;
                more.maxPositions *= 10;
                more.maxTime = std::chrono::minutes(5);
                ordinary = FindWinningLine(table, more);
            }
            if (ordinary.verdict != SolverVerdict::WinningLine)
                continue;
            const std::pair<const char*, const SolverResult*> both[] = {{"answer", &answer}, {"verdict", &decided}};
            for (const auto& [what, result] : both) {
                if (JokersSpent(*result) == 0)
                    continue;
                if (std::string(what) == "verdict")
                    tallies[jokers].needless.push_back(deal);
                if (list)
                    std::printf("needless\t%ld\t%s\t%ld\t%s\n", deal, HandName(jokers), ordinary.positions, what);
            }
        }
        if (!along || plain.verdict != SolverVerdict::WinningLine)
            continue;
        for (std::size_t k = 0; k + 1 < plain.line.size(); ++k) {
            Make(table, plain.line[k]);
            alongLines.Time(table, limits, deal, list, "along");
        }
    }
    if (boards != nullptr)
        std::fclose(boards);

    std::printf("The hint's search on %zu %s tables of deals %ld to %ld, budget %ld positions, clock %lld ms; "
                "thread time\n",
                deals.size(), midgame ? "mid-game" : "fresh", first, last, limits.maxPositions,
                static_cast<long long>(limits.maxTime.count()));
    const char* const titles[] = {"no joker", "one joker in hand", "both jokers in hand"};
    for (int jokers : hands) {
        tallies[jokers].Print(std::string(midgame ? "Mid-game, " : "Fresh table, ") + titles[jokers]);
        later[jokers].Print("  ... searched again with the verdict's budget where the hint's left it open");
    }
    if (along)
        alongLines.Print("Every position along the lines (no joker)");
    return 0;
}
