#include "support/FreeCellSolver.h"

#include <algorithm>
#include <queue>
#include <string>
#include <tuple>
#include <unordered_set>

namespace quorvel::testing {
namespace {

// Ids run suit by suit, 13 to a suit: card 29 has value 28 % 13 + 1 = 3 and suit 28 / 13 + 1 = 3.
// Callers must sort out the 0 of an empty cell first, since it would pass as value 0 of suit 1.
int ValueOf(int card) { return (card - 1) % 13 + 1; }
int SuitOf(int card) { return (card - 1) / 13 + 1; }
// Clubs and spades black, diamonds and hearts red.
int ColourOf(int card) { return (SuitOf(card) - 1) % 2; }

bool Builds(int card, int onto)
{
    return ValueOf(onto) - ValueOf(card) == 1 && ColourOf(onto) != ColourOf(card);
}

// A card may go home without harm when no card of the other colour one rank
// lower could still want to be built on it.
bool SafeHome(const SolverTable& t, int card)
{
    int v = ValueOf(card);
    // Only an ace could be built on a two, and an ace can always go straight home.
    if (v <= 2)
        return true;
    int colour = ColourOf(card);
    // For a red five, both black foundations must have reached 4; a black four still out might
    // need the five to lie on.
    for (int s = 1; s <= 4; ++s) {
        if ((s - 1) % 2 != colour && t.foundations[s - 1] < v - 1)
            return false;
    }
    return true;
}

// Lower is better: cards still out, cards lying above a lower card of their
// own column (each must move before that one can go home), cells in use.
int Estimate(const SolverTable& t)
{
    int out = 52;
    for (int f : t.foundations)
        out -= f;
    int blockers = 0;
    int emptyColumns = 0;
    for (const auto& column : t.columns) {
        if (column.empty())
            ++emptyColumns;
        // Starts above every card value, so the card in row 1 never counts. A column of values 5 9
        // 3 7 has two blockers: the 9 above the 5 and the 7 above the 3.
        int lowest = 99;
        for (int card : column) {
            if (ValueOf(card) > lowest)
                ++blockers;
            lowest = std::min(lowest, ValueOf(card));
        }
    }
    int cellsUsed = 0;
    for (int c : t.cells)
        cellsUsed += c != 0 ? 1 : 0;
    // Sending a card home from a free cell lowers the result by 4: 3 for the card and 1 for the
    // cell. A won table gives -8, from its eight empty columns, so the result can be negative.
    return 3 * out + 2 * blockers + cellsUsed - emptyColumns;
}

} // namespace

std::string TableKey(const SolverTable& t)
{
    // Cells and columns are sorted so that their order drops out of the key. The foundations keep
    // theirs, because the index there is the suit.
    std::array<int, 4> cells = t.cells;
    std::sort(cells.begin(), cells.end());
    std::vector<std::string> columns;
    for (const auto& column : t.columns)
        columns.emplace_back(column.begin(), column.end());
    std::sort(columns.begin(), columns.end());
    std::string key;
    for (int f : t.foundations)
        key += static_cast<char>(f);
    for (int c : cells)
        key += static_cast<char>(c);
    for (const std::string& column : columns) {
        key += column;
        // Marks where a column ends; without it the same cards split differently between columns
        // could give one key. Its value, 127, is above every card id.
        key += '\x7f';
    }
    return key;
}

namespace {

std::string Key(const SolverTable& t) { return TableKey(t); }

struct Node {
    SolverTable table;
    // An index into the list of nodes in Solve, not a pointer, because the nodes move when that
    // vector grows. The start has -1.
    int parent = -1;
    std::vector<SolverMove> moves; // from the parent to here
};

} // namespace

SolverTable SolverTableOf(Game& g)
{
    SolverTable t;
    for (int c = 1; c <= 8; ++c)
        for (int r = 1; r <= g.ColumnHeight(c); ++r)
            t.columns[c - 1].push_back(g.Tableau(r, c));
    // The value in row 1 tells whether the cell is taken. Tableau(0, i) has to be read second,
    // since it can still hold the id of a card that has left.
    for (int i = 1; i <= 4; ++i)
        t.cells[i - 1] = g.FreeCell(1, i) != 0 ? g.Tableau(0, i) : 0;
    for (int f = 1; f <= 4; ++f)
        t.foundations[f - 1] = g.Foundation(1, f);
    return t;
}

void Apply(SolverTable& t, const SolverMove& m)
{
    // A column gives up its last card without a check that it is m.card, so the move must fit this
    // very table.
    if (m.from == SolverMove::Place::Column)
        t.columns[m.fromIndex - 1].pop_back();
    else
        t.cells[m.fromIndex - 1] = 0;
    switch (m.to) {
    case SolverMove::Place::Column:
        t.columns[m.toIndex - 1].push_back(m.card);
        break;
    case SolverMove::Place::Cell:
        t.cells[m.toIndex - 1] = m.card;
        break;
    case SolverMove::Place::Foundation:
        t.foundations[SuitOf(m.card) - 1] = ValueOf(m.card);
        break;
    }
}

std::vector<SolverMove> LegalMoves(const SolverTable& t)
{
    using Place = SolverMove::Place;
    std::vector<SolverMove> moves;
    int emptyCell = 0;
    // Counts down so that the lowest empty cell is the one left: with cells 2 and 4 empty, it ends
    // at 2. It stays 0 when all are full.
    for (int i = 4; i >= 1; --i)
        if (t.cells[i - 1] == 0)
            emptyCell = i;

    auto fromSomewhere = [&](int card, Place from, int fromIndex) {
        // An empty foundation counts as 0, so an ace passes here without a case of its own.
        if (ValueOf(card) - t.foundations[SuitOf(card) - 1] == 1)
            moves.push_back({card, from, fromIndex, Place::Foundation, SuitOf(card)});
        bool emptyTried = false;
        for (int c = 1; c <= 8; ++c) {
            if (from == Place::Column && c == fromIndex)
                continue;
            const auto& column = t.columns[c - 1];
            if (column.empty()) {
                // One empty column is as good as another.
                if (ValueOf(card) == 13 && !emptyTried && !(from == Place::Column && t.columns[fromIndex - 1].size() == 1))
                    moves.push_back({card, from, fromIndex, Place::Column, c});
                emptyTried = emptyTried || ValueOf(card) == 13;
            } else if (Builds(card, column.back())) {
                moves.push_back({card, from, fromIndex, Place::Column, c});
            }
        }
        // Moves from cell to cell are left out because they change nothing the key can see.
        if (from == Place::Column && emptyCell != 0)
            moves.push_back({card, from, fromIndex, Place::Cell, emptyCell});
    };
    for (int c = 1; c <= 8; ++c)
        if (!t.columns[c - 1].empty())
            fromSomewhere(t.columns[c - 1].back(), Place::Column, c);
    for (int i = 1; i <= 4; ++i)
        if (t.cells[i - 1] != 0)
            fromSomewhere(t.cells[i - 1], Place::Cell, i);
    return moves;
}

std::optional<std::vector<SolverMove>> Solve(const SolverTable& start, int budget)
{
    std::vector<Node> nodes;
    std::unordered_set<std::string> seen;
    using Entry = std::tuple<int, int, int>; // estimate, order, node
    // With std::greater the smallest tuple comes out first: the lowest estimate, and among equals
    // the one queued earliest.
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;

    nodes.push_back({start, -1, {}});
    seen.insert(Key(start));
    open.emplace(Estimate(start), 0, 0);
    int order = 0;

    // The budget is held against the positions stored, the start included, so a budget of 1
    // expands nothing.
    while (!open.empty() && static_cast<int>(nodes.size()) < budget) {
        const int at = std::get<2>(open.top());
        open.pop();
        // Must be a copy: the push_back below can move the nodes, and a reference into them would
        // dangle.
        const SolverTable here = nodes[at].table;
        bool won = true;
        for (int f : here.foundations)
            won = won && f == 13;
        if (won) {
            std::vector<SolverMove> path;
            // Stops at node 0, the start, which has no moves. Each node's moves go in front of
            // those already collected, and a start that is already won gives an empty path, not
            // nullopt.
            for (int n = at; n > 0; n = nodes[n].parent)
                path.insert(path.begin(), nodes[n].moves.begin(), nodes[n].moves.end());
            return path;
        }
        for (const SolverMove& move : LegalMoves(here)) {
            Node next{here, at, {move}};
            Apply(next.table, move);
            // Cards that can go home without harm go at once: fewer positions.
            for (bool more = true; more;) {
                more = false;
                // Each Apply makes this list of moves out of date, so the loop breaks and asks for
                // a new one. It ends because every round raises a foundation.
                for (const SolverMove& home : LegalMoves(next.table)) {
                    if (home.to == SolverMove::Place::Foundation && SafeHome(next.table, home.card)) {
                        Apply(next.table, home);
                        next.moves.push_back(home);
                        more = true;
                        break;
                    }
                }
            }
            // The key is taken after the cards have gone home, so moves that settle into the same
            // table are stored once.
            if (!seen.insert(Key(next.table)).second)
                continue;
            nodes.push_back(std::move(next));
            open.emplace(Estimate(nodes.back().table), ++order, static_cast<int>(nodes.size()) - 1);
        }
    }
    // Reached when the positions run out or the budget does, so an empty result alone does not
    // prove the table unwinnable.
    return std::nullopt;
}

namespace {

// Whether the top count cards of the column are a run: each card one rank
// below the card under it and of the other colour.
bool IsRun(const std::vector<int>& column, int count)
{
    for (std::size_t k = column.size() - count + 1; k < column.size(); ++k)
        if (!Builds(column[k], column[k - 1]))
            return false;
    return true;
}

int Open(const SolverTable& t) { return static_cast<int>(std::count(t.cells.begin(), t.cells.end(), 0)); }

bool AnyEmptyColumn(const SolverTable& t)
{
    return std::any_of(t.columns.begin(), t.columns.end(), [](const auto& c) { return c.empty(); });
}

// The moves of one card alone, from the top of a column or a free cell.
void SingleCardMoves(const SolverTable& t, int card, bool fromCell, bool jokerHeld, bool wholeColumn,
                     std::vector<TableMove>& out)
{
    using Goes = TableMove::Goes;
    if (ValueOf(card) - t.foundations[SuitOf(card) - 1] == 1)
        out.push_back({card, 1, fromCell, Goes::Foundation, 0, false});
    if (!fromCell && Open(t) > 0)
        out.push_back({card, 1, fromCell, Goes::Cell, 0, false});
    for (const auto& column : t.columns)
        if (!column.empty() && column.back() != card && Builds(card, column.back()))
            out.push_back({card, 1, fromCell, Goes::OntoCard, column.back(), false});
    // Into an empty column: a king by the rules, any card with a joker;
    // the last card of a column only moves its column.
    if (AnyEmptyColumn(t) && !wholeColumn) {
        if (ValueOf(card) == 13)
            out.push_back({card, 1, fromCell, Goes::EmptyColumn, 0, false});
        else if (jokerHeld)
            out.push_back({card, 1, fromCell, Goes::EmptyColumn, 0, true});
    }
}

// The moves of the top count cards of a column, count 2 or more. By the
// rules a run travels as card by card through the open free cells (empty
// columns add nothing): onto a card its head builds on, or a king's into
// an empty column. With a joker any stack goes onto any top card or into an
// empty column, and spends the joker where the rules would refuse.
void StackMoves(const SolverTable& t, int from, int count, bool jokerHeld, std::vector<TableMove>& out)
{
    using Goes = TableMove::Goes;
    const auto& column = t.columns[from];
    const int head = column[column.size() - count];
    const bool travels = IsRun(column, count) && Open(t) > 0 && count <= Open(t) + 1;
    for (int to = 0; to < 8; ++to) {
        if (to == from || t.columns[to].empty())
            continue;
        const int onto = t.columns[to].back();
        const bool ordinary = travels && Builds(head, onto);
        if (ordinary || jokerHeld)
            out.push_back({head, count, false, Goes::OntoCard, onto, !ordinary});
    }
    if (AnyEmptyColumn(t) && count < static_cast<int>(column.size())) {
        const bool ordinary = travels && ValueOf(head) == 13;
        if (ordinary || jokerHeld)
            out.push_back({head, count, false, Goes::EmptyColumn, 0, !ordinary});
    }
}

} // namespace

std::vector<TableMove> AllMoves(const SolverTable& t, int jokers)
{
    std::vector<TableMove> out;
    for (int card : t.cells)
        if (card != 0)
            SingleCardMoves(t, card, true, jokers > 0, false, out);
    for (int c = 0; c < 8; ++c) {
        const auto& column = t.columns[c];
        if (column.empty())
            continue;
        SingleCardMoves(t, column.back(), false, jokers > 0, column.size() == 1, out);
        for (int count = 2; count <= static_cast<int>(column.size()); ++count)
            StackMoves(t, c, count, jokers > 0, out);
    }
    return out;
}

void Apply(SolverTable& t, const TableMove& m)
{
    std::vector<int> moving;
    if (m.fromCell) {
        *std::find(t.cells.begin(), t.cells.end(), m.card) = 0;
        moving = {m.card};
    } else {
        for (auto& column : t.columns) {
            if (static_cast<int>(column.size()) >= m.count && column[column.size() - m.count] == m.card) {
                moving.assign(column.end() - m.count, column.end());
                column.resize(column.size() - m.count);
                break;
            }
        }
    }
    switch (m.goes) {
    case TableMove::Goes::Foundation:
        t.foundations[SuitOf(m.card) - 1] = ValueOf(m.card);
        break;
    case TableMove::Goes::Cell:
        *std::find(t.cells.begin(), t.cells.end(), 0) = m.card;
        break;
    case TableMove::Goes::EmptyColumn:
        std::find_if(t.columns.begin(), t.columns.end(), [](const auto& c) { return c.empty(); })
            ->assign(moving.begin(), moving.end());
        break;
    case TableMove::Goes::OntoCard: {
        auto onto = std::find_if(t.columns.begin(), t.columns.end(),
                                 [&m](const auto& c) { return !c.empty() && c.back() == m.onto; });
        onto->insert(onto->end(), moving.begin(), moving.end());
        break;
    }
    }
}

} // namespace quorvel::testing
