#include "moves/SolverBoard.h"

#include "moves/Rules.h"
#include "moves/SolverCheck.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace quorvel::solver {
namespace {

// One of fromColumn and fromCell is -1, and that tells Apply and ToLineMove where the card comes
// from. The onto card is kept beside the column index so that Locate can find the target again
// after columns have changed places.
Move CardMove(Card card, int count, int fromColumn, int fromCell, To to, int toIndex, Card onto = 0, bool joker = false)
{
    return Move{card, static_cast<std::uint8_t>(count), static_cast<std::int8_t>(fromColumn),
                static_cast<std::int8_t>(fromCell), to, static_cast<std::int8_t>(toIndex), onto, joker};
}

} // namespace

int Board::OpenCells() const
{
    return static_cast<int>(std::count(cell.begin(), cell.end(), Card{0}));
}

int Board::FirstEmptyCell() const
{
    for (int i = 0; i < 4; ++i)
        if (cell[i] == 0)
            return i;
    return -1;
}

// The column passed as other is skipped even when empty; the result is -1 when no column
// qualifies.
int Board::FirstEmptyColumn(int other) const
{
    for (int c = 0; c < 8; ++c)
        if (height[c] == 0 && c != other)
            return c;
    return -1;
}

// The rule Send home plays by, on the board's foundations.
bool SafeHome(const Board& board, int card)
{
    return GoesHomeSafely(RankOf(card), SuitOf(card), {board.home[0], board.home[1], board.home[2], board.home[3]});
}

// One step further: a card whose cards of the other colour one rank lower
// are not home yet, but next to go (their foundations one lower again),
// while the other suit of its own colour has reached two below those. Such
// a card can still be wanted only by them, to be built on, and they in turn
// only by that other suit's card two ranks lower; each of them can go home
// instead, whenever a line would lay it there, so a table with the card at
// home can follow any line the table with it here wins, with no more jokers
// (a joker's stack laid on one of them is laid on the card beneath). Every
// card sent home sooner is a card fewer to shuffle round the table: fewer
// positions to search, and fewer to prove a deal lost.
bool SafeHomeSooner(const Board& board, int card)
{
    const int rank = RankOf(card);
    const int suit = SuitOf(card);
    if (!IsNextOnFoundation(rank, board.home[suit - 1]))
        return false;
    for (int other = 1; other <= kSuits; ++other) {
        const int wanted = IsRedSuit(other) != IsRedSuit(suit) ? rank - 2 : rank - 3;
        if (other != suit && board.home[other - 1] < wanted)
            return false;
    }
    return true;
}

namespace {

// Home first: a card that can go home is often the best move there is.
void HomeMoves(const Board& b, std::vector<Move>& moves)
{
    for (int c = 0; c < 8; ++c) {
        const Card top = b.Top(c);
        if (top != 0 && IsNextOnFoundation(RankOf(top), b.home[SuitOf(top) - 1]))
            moves.push_back(CardMove(top, 1, c, -1, To::Foundation, SuitOf(top) - 1));
    }
    for (int i = 0; i < 4; ++i) {
        const Card card = b.cell[i];
        if (card != 0 && IsNextOnFoundation(RankOf(card), b.home[SuitOf(card) - 1]))
            moves.push_back(CardMove(card, 1, -1, i, To::Foundation, SuitOf(card) - 1));
    }
}

// Out of the free cells onto the table; with a joker, any card into an
// empty column.
void MovesOutOfCells(const Board& b, bool jokerHeld, std::vector<Move>& moves)
{
    const int emptyColumn = b.FirstEmptyColumn();
    for (int i = 0; i < 4; ++i) {
        const Card card = b.cell[i];
        if (card == 0)
            continue;
        for (int d = 0; d < 8; ++d)
            if (b.height[d] != 0 && StackGoesOnto(1, BuildsOn(card, b.Top(d)), false))
                moves.push_back(CardMove(card, 1, -1, i, To::OntoCard, d, b.Top(d)));
        if (emptyColumn >= 0) {
            if (EmptyColumnTakesRank(RankOf(card), false))
                moves.push_back(CardMove(card, 1, -1, i, To::EmptyColumn, emptyColumn));
            else if (EmptyColumnTakesRank(RankOf(card), jokerHeld))
                moves.push_back(CardMove(card, 1, -1, i, To::EmptyColumn, emptyColumn, 0, true));
        }
    }
}

// A column's top card, or a stack from it, onto another column. Without a
// joker the stacks that travel are runs short enough; with one, any stack
// goes wherever the rules would refuse it, and a king alone in its column
// is never moved into another empty one, which changes nothing that
// matters.
void MovesFromColumn(const Board& b, int c, bool jokerHeld, bool anyOnto, std::vector<Move>& moves)
{
    const int open = b.OpenCells();
    const int emptyColumn = b.FirstEmptyColumn();
    const int h = b.height[c];
    bool isRun = true;
    for (int n = 1; n <= h; ++n) {
        const int headRow = h - n;
        const Card head = b.column[c][headRow];
        if (n > 1)
            isRun = isRun && BuildsOn(b.column[c][headRow + 1], head);
        const bool travels = n == 1 || StackTravels(isRun, n, open, false);
        if (!travels && !jokerHeld)
            break;
        for (int d = 0; d < 8; ++d) {
            if (d == c || b.height[d] == 0)
                continue;
            const bool builds = BuildsOn(head, b.Top(d));
            if (!StackGoesOnto(n, builds, jokerHeld))
                continue;
            const bool joker = n > 1 && StackMoveNeedsJoker(isRun, n, open, false, RankOf(head), builds);
            if (!joker || (jokerHeld && (builds || anyOnto)))
                moves.push_back(CardMove(head, n, c, -1, To::OntoCard, d, b.Top(d), joker));
        }
        if (emptyColumn >= 0 && headRow > 0 && EmptyColumnTakesRank(RankOf(head), jokerHeld)) {
            const bool joker = n == 1 ? !EmptyColumnTakesRank(RankOf(head), false)
                                      : StackMoveNeedsJoker(isRun, n, open, true, RankOf(head), false);
            if (!joker || jokerHeld)
                moves.push_back(CardMove(head, n, c, -1, To::EmptyColumn, emptyColumn, 0, joker));
        }
    }
}

} // namespace

void GenerateMoves(const Board& b, JokerMoves jokerMoves, std::vector<Move>& moves)
{
    moves.clear();
    const bool jokerHeld = jokerMoves != JokerMoves::None && b.jokers > 0;
    HomeMoves(b, moves);
    MovesOutOfCells(b, jokerHeld, moves);
    for (int c = 0; c < 8; ++c)
        MovesFromColumn(b, c, jokerHeld, jokerMoves == JokerMoves::All, moves);
    if (const int emptyCell = b.FirstEmptyCell(); emptyCell >= 0) {
        for (int c = 0; c < 8; ++c)
            if (b.height[c] != 0)
                moves.push_back(CardMove(b.Top(c), 1, c, -1, To::FreeCell, emptyCell));
    }
}

void Apply(Board& b, const Move& m)
{
    CheckMove(b, m);
    std::array<Card, kMostInColumn> moving{};
    if (m.fromColumn >= 0) {
        auto& source = b.column[m.fromColumn];
        b.height[m.fromColumn] = static_cast<std::uint8_t>(b.height[m.fromColumn] - m.count);
        std::copy_n(source.begin() + b.height[m.fromColumn], m.count, moving.begin());
    } else {
        moving[0] = b.cell[m.fromCell];
        b.cell[m.fromCell] = 0;
    }
    switch (m.to) {
    case To::Foundation:
        b.home[m.toIndex] = static_cast<std::uint8_t>(RankOf(m.card));
        b.key.SetUnder(m.card, Packed::kHome);
        break;
    case To::FreeCell:
        b.cell[m.toIndex] = m.card;
        b.key.SetUnder(m.card, Packed::kInCell);
        break;
    case To::EmptyColumn:
    case To::OntoCard:
        b.key.SetUnder(m.card, b.height[m.toIndex] == 0 ? Packed::kColumnBottom : b.Top(m.toIndex));
        std::copy_n(moving.begin(), m.count, b.column[m.toIndex].begin() + b.height[m.toIndex]);
        b.height[m.toIndex] = static_cast<std::uint8_t>(b.height[m.toIndex] + m.count);
        break;
    }
    if (m.joker)
        b.SetJokers(b.jokers - 1);
}

Board Unpack(const Packed& packed)
{
    Board b;
    b.key = packed;
    b.jokers = static_cast<std::uint8_t>(packed.Jokers());
    // The card lying on each card, and the first card of each column, read
    // ten entries to a word.
    std::array<Card, kDeckSize + 1> above{};
    std::array<Card, 8> bottoms{};
    int columns = 0;
    int cells = 0;
    for (int card = 1; card <= kDeckSize;) {
        std::uint64_t word = packed.words[(card - 1) / 10];
        for (int k = 0; k < 10 && card <= kDeckSize; ++k, ++card, word >>= 6) {
            const auto under = static_cast<int>(word & 63);
            if (under == Packed::kHome)
                ++b.home[SuitOf(card) - 1]; // a foundation's cards are its lowest
            else if (under == Packed::kInCell)
                b.cell[cells++] = static_cast<Card>(card);
            else if (under == Packed::kColumnBottom)
                bottoms[columns++] = static_cast<Card>(card);
            else
                above[under] = static_cast<Card>(card);
        }
    }
    // The empty cells and columns first, as the cards count up.
    std::rotate(b.cell.begin(), b.cell.begin() + cells, b.cell.end());
    for (int k = 0; k < columns; ++k) {
        const int c = 8 - columns + k;
        int h = 0;
        for (Card card = bottoms[k]; card != 0; card = above[card])
            b.column[c][h++] = card;
        b.height[c] = static_cast<std::uint8_t>(h);
    }
    return b;
}

std::uint64_t HashOf(const Packed& packed)
{
    std::uint64_t h = 0x9e3779b97f4a7c15ull;
    for (std::uint64_t w : packed.words) {
        h = (h ^ w) * 0xbf58476d1ce4e5b9ull;
        h ^= h >> 29;
    }
    return h ^ (h >> 32);
}

Board BoardOf(const SolverPosition& p)
{
    auto fail = [](const std::string& why) { throw std::invalid_argument("position to search: " + why); };
    std::array<bool, 53> seen{};
    auto place = [&](int card) {
        if (!IsDeckCard(card))
            fail("no card has id " + std::to_string(card));
        if (seen[card])
            fail("card " + std::to_string(card) + " lies in two places");
        seen[card] = true;
    };
    Board b;
    for (int f = 0; f < 4; ++f) {
        if (p.foundations[f] < 0 || p.foundations[f] > kKing)
            fail("foundation " + std::to_string(f + 1) + " holds " + std::to_string(p.foundations[f]));
        b.home[f] = static_cast<std::uint8_t>(p.foundations[f]);
        for (int v = 1; v <= p.foundations[f]; ++v)
            place(13 * f + v);
    }
    for (int i = 0; i < 4; ++i) {
        if (p.freeCells[i] != 0)
            place(p.freeCells[i]);
        b.cell[i] = static_cast<Card>(p.freeCells[i]);
    }
    for (int c = 0; c < 8; ++c) {
        for (int card : p.columns[c]) {
            place(card);
            b.column[c][b.height[c]++] = static_cast<Card>(card);
        }
    }
    if (std::count(seen.begin() + 1, seen.end(), true) != kDeckSize)
        fail("cards are missing");
    if (p.jokers < 0 || p.jokers > 2)
        fail(std::to_string(p.jokers) + " jokers");
    b.SetJokers(p.jokers);
    for (int c = 0; c < 8; ++c)
        for (int r = 0; r < b.height[c]; ++r)
            b.key.SetUnder(b.column[c][r], r == 0 ? Packed::kColumnBottom : b.column[c][r - 1]);
    for (Card card : b.cell)
        if (card != 0)
            b.key.SetUnder(card, Packed::kInCell);
    return b;
}

// Finds the move's source and target on this board by card, not by index. It doesn't check the
// rules, and it overwrites m's indices even when it returns false.
bool Locate(const Board& b, Move& m)
{
    m.fromColumn = -1;
    m.fromCell = -1;
    for (int i = 0; i < 4; ++i)
        if (b.cell[i] == m.card && m.count == 1)
            m.fromCell = static_cast<std::int8_t>(i);
    // The card must head exactly count cards: in a column of 6 with count 2 it has to be at index
    // 4. A card buried deeper isn't found.
    for (int c = 0; c < 8 && m.fromCell < 0; ++c)
        if (b.height[c] >= m.count && b.column[c][b.height[c] - m.count] == m.card)
            m.fromColumn = static_cast<std::int8_t>(c);
    if (m.fromCell < 0 && m.fromColumn < 0)
        return false;
    int to = -1;
    switch (m.to) {
    case To::Foundation:
        to = SuitOf(m.card) - 1;
        break;
    case To::FreeCell:
        to = b.FirstEmptyCell();
        break;
    case To::EmptyColumn:
        to = b.FirstEmptyColumn(m.fromColumn);
        break;
    case To::OntoCard:
        // The test for 0 keeps a move without an onto card from matching an empty column.
        for (int c = 0; c < 8; ++c)
            if (c != m.fromColumn && b.Top(c) == m.onto && m.onto != 0)
                to = c;
        break;
    }
    m.toIndex = static_cast<std::int8_t>(to);
    return to >= 0;
}

// Needs a move whose indices already fit the player's table, since they are copied as they stand,
// plus one.
LineMove ToLineMove(const Move& m)
{
    using Kind = SolverPlace::Kind;
    LineMove line;
    line.card = m.card;
    line.count = m.count;
    line.from = m.fromColumn >= 0 ? SolverPlace{Kind::Column, m.fromColumn + 1} : SolverPlace{Kind::FreeCell, m.fromCell + 1};
    switch (m.to) {
    case To::Foundation:
        line.to = {Kind::Foundation, m.toIndex + 1};
        break;
    case To::FreeCell:
        line.to = {Kind::FreeCell, m.toIndex + 1};
        break;
    case To::EmptyColumn:
    case To::OntoCard:
        line.to = {Kind::Column, m.toIndex + 1};
        break;
    }
    line.spendsJoker = m.joker;
    return line;
}

} // namespace quorvel::solver
