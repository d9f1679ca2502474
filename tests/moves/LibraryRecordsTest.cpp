#include "moves/MovesFixture.h"
#include "support/Positions.h"

#include <functional>
#include <string>

// Where a card lies, and whether it may be picked up, is the table's to say.
// The library keeps each card's row and column fields and its blocked flag
// in step, but no move, no Undo and no Redo reads them back: with every
// record wrong, a move by card and place, and its taking back and making
// again, leave the table as they leave it with every record right.

namespace quorvel::testing {
namespace {

// 9D on TS in column 1, 8C alone in column 2, the run 7H 6C on 5S in column
// 3, a queen in free cell 1, AC ready for its foundation, column 5 empty.
Position Laid() { return Complete(Position::Parse("fc: QD | 1: TS 9D | 2: 8C | 3: 5S 7H 6C | 4: KS AC | 5:"), 6); }

auto Id(const char* name) { return static_cast<Int16>(Card(name)); }

struct RecordsCase {
    const char* behaviour;
    std::function<void(Game&)> play;
};

const RecordsCase kCases[] = {
    {"a card to its foundation", [](Game& g) { g.PlayFreeCard(Id("AC")); }},
    {"a card onto a column", [](Game& g) { g.DropOn(Id("8C"), ColumnPlace(1)); }},
    {"a card to a free cell", [](Game& g) { g.DropOn(Id("6C"), FreeCellPlace(2)); }},
    {"a free-cell card onto a column", [](Game& g) { g.DropOn(Id("QD"), ColumnPlace(4)); }},
    {"a covered card's run", [](Game& g) { g.DropOn(Id("7H"), ColumnPlace(2)); }},
    {"a covered card alone stays", [](Game& g) { g.DropOn(Id("TS"), ColumnPlace(5)); }},
    {"a card taken back", [](Game& g) {
         g.DropOn(Id("8C"), ColumnPlace(1));
         g.mnuUndo_Click();
     }},
    {"a run taken back and made again", [](Game& g) {
         g.DropOn(Id("7H"), ColumnPlace(2));
         g.mnuUndo_Click();
         g.mnuRedo_Click();
     }},
    {"a card off its foundation and back", [](Game& g) {
         g.PlayFreeCard(Id("AC"));
         g.mnuUndo_Click();
         g.mnuRedo_Click();
     }},
};

class LibraryRecords : public MovesFixture {
protected:
    // Every card's row and column fields name another place, and every
    // card's blocked flag says the opposite of the truth.
    void ScrambleRecords()
    {
        for (int card = 1; card <= kDeckSize; ++card) {
            lib.SetUser3(card, lib.GetUser3(card) + 3);
            lib.SetUser4(card, lib.GetUser4(card) % kColumns + 1);
            lib.AdjustCardBlocked(card, lib.GetCardBlocked(card) == kSet ? kClear : kSet);
        }
    }
};

TEST_F(LibraryRecords, MovesUndoAndRedoGoByTheTableNotByTheRecords)
{
    for (const RecordsCase& c : kCases) {
        SCOPED_TRACE(c.behaviour);
        LayOut(Laid());
        c.play(*game);
        const std::string right = Describe(*game);
        const int moves = game->journal().MovesMade();

        LayOut(Laid());
        ScrambleRecords();
        c.play(*game);
        EXPECT_EQ(Describe(*game), right);
        EXPECT_EQ(game->journal().MovesMade(), moves);
    }
}

} // namespace
} // namespace quorvel::testing
