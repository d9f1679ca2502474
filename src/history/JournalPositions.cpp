#include "history/JournalPositions.h"

#include "common/CardIdentity.h"
#include "common/RuntimeError.h"
#include "moves/GamePosition.h"
#include "table/Game.h"

#include <algorithm>
#include <exception>

namespace quorvel {
namespace {

[[noreturn]] void CannotTakeBack() { throw RuntimeError(kSubscriptOutOfRange); }

std::vector<int>& ColumnOf(SolverPosition& position, int column)
{
    if (column < 1 || column > kColumns)
        CannotTakeBack();
    return position.columns[static_cast<std::size_t>(column - 1)];
}

// The card comes off wherever it lies: a column's top, a free cell, the top
// of its foundation. A card any deeper was never the one a move left with.
void TakeOff(SolverPosition& position, int card)
{
    if (card < 1 || card > kDeckSize)
        CannotTakeBack();
    for (auto& column : position.columns) {
        const auto at = std::find(column.begin(), column.end(), card);
        if (at == column.end())
            continue;
        if (at + 1 != column.end())
            CannotTakeBack();
        column.pop_back();
        return;
    }
    for (int& cell : position.freeCells) {
        if (cell == card) {
            cell = 0;
            return;
        }
    }
    int& top = position.foundations[static_cast<std::size_t>(SuitOf(card) - 1)];
    if (top != RankOf(card))
        CannotTakeBack();
    --top;
}

} // namespace

JournalPositions::JournalPositions(const Game& game)
    : now_(SolverPositionOf(game))
{
    const JournalStore& journal = game.journal();
    records_.reserve(static_cast<std::size_t>(journal.UndoCount()));
    for (int i = 1; i <= journal.UndoCount(); ++i)
        records_.push_back(journal.UndoList(i));
    // Walked back once to the start, so that any record Undo could not take
    // back throws now, on the thread that owns the game, and never later.
    SolverPosition position = now_;
    for (std::size_t end = records_.size(); end > 0;) {
        end = TakeBack(position, end);
        moveStarts_.push_back(end);
    }
}

SolverPosition JournalPositions::Back(int moves) const
{
    SolverPosition position = now_;
    std::size_t end = records_.size();
    for (int k = 0; k < moves && k < Moves(); ++k)
        end = TakeBack(position, end);
    return position;
}

void JournalPositions::WalkBack(const std::function<void(int, const SolverPosition&)>& visit) const
{
    SolverPosition position = now_;
    std::size_t end = records_.size();
    for (int k = 1; k <= Moves(); ++k) {
        end = TakeBack(position, end);
        visit(k, position);
    }
}

bool JournalPositions::StillDescribes(const Game& game) const
{
    const JournalStore& journal = game.journal();
    if (journal.UndoCount() != static_cast<int>(records_.size()))
        return false;
    for (std::size_t k = 0; k < records_.size(); ++k) {
        const UndoRecord& r = journal.UndoList(static_cast<int>(k) + 1);
        const UndoRecord& mine = records_[k];
        if (r.card != mine.card || r.arrayid != mine.arrayid || r.Counter != mine.Counter)
            return false;
    }
    try {
        return SolverPositionOf(game) == now_;
    } catch (const std::exception&) {
        return false;
    }
}

// As Undo reads them: a stack header stands above its cards' records, the
// head's lowest, whose column is where the whole stack goes back; any
// other record is one card's, a card record left newest without its header
// included.
std::size_t JournalPositions::TakeBack(SolverPosition& position, std::size_t end) const
{
    const UndoRecord& newest = records_[end - 1];
    if (!IsStackHeader(newest)) {
        TakeOff(position, newest.card);
        if (CameFromFreeCell(newest)) {
            if (newest.arrayid < 1 || newest.arrayid > kFreeCells)
                CannotTakeBack();
            int& cell = position.freeCells[static_cast<std::size_t>(newest.arrayid - 1)];
            if (cell != 0)
                CannotTakeBack();
            cell = newest.card;
        } else {
            ColumnOf(position, newest.arrayid).push_back(newest.card);
        }
        return end - 1;
    }

    const auto count = static_cast<std::size_t>(std::max(0, StackCards(newest)));
    if (count < 1 || count > end - 1)
        CannotTakeBack();
    const std::size_t headAt = end - 1 - count;
    const UndoRecord& head = records_[headAt];
    // The stack lies on top of the column its head is in now, head lowest.
    auto from = std::find_if(position.columns.begin(), position.columns.end(), [&](const std::vector<int>& c) {
        return std::find(c.begin(), c.end(), head.card) != c.end();
    });
    if (from == position.columns.end() || from->size() < count)
        CannotTakeBack();
    const auto stack = from->end() - static_cast<std::ptrdiff_t>(count);
    for (std::size_t k = 0; k < count; ++k) {
        if (stack[static_cast<std::ptrdiff_t>(k)] != records_[headAt + k].card)
            CannotTakeBack();
    }
    std::vector<int>& to = ColumnOf(position, head.arrayid);
    // Back onto the column it lies on, it lies as it did.
    if (&to != &*from) {
        to.insert(to.end(), stack, from->end());
        from->erase(stack, from->end());
    }
    return headAt;
}

} // namespace quorvel
