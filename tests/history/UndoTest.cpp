/*
 * Checks Undo by laying the table as a move left it, posting the journal records that go with that
 * move, calling Undo and comparing the result with the table expected. Since the records are
 * posted directly, no move has to be played first. They are posted oldest first, and a stack move
 * is a record for each card, head first, closed by a header, so the header is what Undo meets
 * first. The later tests add the drawn picture, two Undos in a row, and the notice given once the
 * journal is empty.
 */
#include "support/FailingTableFixture.h"
#include "support/JournalRecords.h"
#include "support/Positions.h"
#include "table/Geometry.h"

#include <gtest/gtest.h>

#include <functional>

namespace quorvel::testing {
namespace {

// GoogleTest builds a new fixture for each TEST_F, but the loops inside a test reuse one, so
// whatever builds up there has to be reset for each case.
class UndoTest : public FailingTableFixture {};

// Each case: the table just after a move (the cards it is not about fill
// column 8), the journal as the moves left it, and the table Undo must bring
// back. Records below the newest move's stay in the journal.
struct UndoCase {
    const char* name;
    Position now;
    // Oldest record first. For a stack move the header must come last, after its cards; any record
    // ahead of those belongs to an earlier move and has to survive the Undo.
    std::vector<UndoRecord> journal;
    Position before;
    // Counts records, not moves. Cases that leave it out expect an empty journal.
    int recordsLeft = 0;
};

const std::vector<UndoCase>& UndoCases()
{
    // A ColumnRecord ends with the number of cards the column holds before the card returns: 5H
    // goes back below KC 9C with 2, 8D into bare column 4 with 0. A StackCardRecord ends with the
    // row the card itself returns to, so 9C 8H 7S carry 4, 5 and 6, and their header gives the
    // count, 3, and the height of the head's row, 4. A head from row 1 may say kLeftColumnEmpty or
    // 1; both must bring 8S back to the top of column 3.
    static const std::vector<UndoCase> cases = {
        {"column record: back from the column it was played onto",
         Position::Parse("1: 9D 6S 5H | 3: KC 9C"),
         {FreeCellRecord("3C", 4), ColumnRecord("5H", 3, 2)},
         Position::Parse("1: 9D 6S | 3: KC 9C 5H"), 1},
        {"column record: back from a free cell",
         Position::Parse("fc: -- 4C | 2: QD JS"),
         {ColumnRecord("4C", 2, 2)},
         Position::Parse("2: QD JS 4C")},
        {"emptied-column record: back from a free cell into the empty column",
         Position::Parse("fc: -- -- 8D | 4:"),
         {ColumnRecord("8D", 4, 0)},
         Position::Parse("4: 8D")},
        {"emptied-column record: a king back from the empty column it went to",
         Position::Parse("f: 3D | 2: | 6: KH"),
         {ColumnRecord("KH", 2, 0)},
         Position::Parse("f: 3D | 2: KH | 6:")},
        {"column record: a king now alone in a column leaves it empty",
         Position::Parse("f: 3D | 2: 4S 9H 2C | 6: KH"),
         {ColumnRecord("KH", 2, 3)},
         Position::Parse("f: 3D | 2: 4S 9H 2C KH | 6:")},
        {"free-cell record: back from a column",
         Position::Parse("5: TH 9S"),
         {FreeCellRecord("9S", 2)},
         Position::Parse("fc: -- 9S | 5: TH")},
        {"free-cell record: back from a foundation",
         Position::Parse("f: 5S"),
         {FreeCellRecord("5S", 1)},
         Position::Parse("fc: 5S | f: 4S")},
        {"column record: an ace back from its foundation",
         Position::Parse("f: AC | 4: 7D"),
         {ColumnRecord("AC", 4, 1)},
         Position::Parse("4: 7D AC")},
        {"column record: a nine back from its foundation",
         Position::Parse("f: 9H | 7: QS JD"),
         {ColumnRecord("9H", 7, 2)},
         Position::Parse("f: 8H | 7: QS JD 9H")},
        {"stack: three cards back through the header",
         Position::Parse("2: 5C 2H JC | 5: 3D TD 9C 8H 7S"),
         {StackCardRecord("9C", 2, 4), StackCardRecord("8H", 2, 5), StackCardRecord("7S", 2, 6),
          StackHeader(3, RowY(4))},
         Position::Parse("2: 5C 2H JC 9C 8H 7S | 5: 3D TD")},
        {"stack: head from row 1 back into its empty column",
         Position::Parse("fc: -- -- 2D | 1: 4H 9D 8S 7H | 3:"),
         {FreeCellRecord("QC", 6), StackCardRecord("8S", 3, kLeftColumnEmpty), StackCardRecord("7H", 3, 2),
          StackHeader(2, RowY(1))},
         Position::Parse("fc: -- -- 2D | 1: 4H 9D | 3: 8S 7H"), 1},
        {"stack: dropped from rows 1 and 2, its records give rows",
         Position::Parse("fc: -- -- 2D | 1: 4H 9D 8S 7H | 3:"),
         {StackCardRecord("8S", 3, 1), StackCardRecord("7H", 3, 2), StackHeader(2, RowY(1))},
         Position::Parse("fc: -- -- 2D | 1: 4H 9D | 3: 8S 7H")},
        {"stack: a head lying where a joker stands is found and goes back",
         Position::Parse("f: KC KD | 2: TS | 8: 9H 8S"),
         {StackCardRecord("9H", 2, 2), StackCardRecord("8S", 2, 3), StackHeader(2, RowY(2))},
         Position::Parse("f: KC KD | 2: TS 9H 8S")},
        {"stack: a king's run back from one empty column into another",
         Position::Parse("fc: -- -- 2S | f: 4D | 3: | 6: KD QC"),
         {StackCardRecord("KD", 3, kLeftColumnEmpty), StackCardRecord("QC", 3, 2), StackHeader(2, RowY(1))},
         Position::Parse("fc: -- -- 2S | f: 4D | 3: KD QC | 6:")},
    };
    return cases;
}

TEST_F(UndoTest, TakesBackEachKindOfRecord)
{
    for (const UndoCase& c : UndoCases()) {
        SCOPED_TRACE(c.name);
        // Boxes pile up in this list, so one shown in an earlier case would otherwise fail every
        // case after it.
        windows.shown.clear();
        Lay(Complete(c.now));
        Post(*game, c.journal);

        game->mnuUndo_Click();

        // Both tables go through Complete, so the filler cards are compared as well and a stray
        // change among them shows up.
        EXPECT_EQ(Describe(*game), Describe(Complete(c.before)));
        EXPECT_EQ(TableProblems(*game, lib), "");
        EXPECT_EQ(game->journal().UndoCount(), c.recordsLeft);
        // The message is evaluated only when the check fails, which is when the list has a first
        // element; front() on an empty list would be undefined.
        EXPECT_TRUE(windows.shown.empty()) << "a box was shown: " << windows.shown.front().text;
    }
}

// The run comes back through the card library's block drag. What the player
// sees afterwards is the table as it was before the run moved, drawn as
// laying that position afresh draws it, with nothing left in hand.
TEST_F(UndoTest, AStackTakenBackLooksAsItDidBeforeItMoved)
{
    Lay(Complete(Position::Parse("2: 5C 2H JC 9C 8H 7S | 5: 3D TD")));
    // A deep copy, so that nothing drawn on the surface afterwards can alter the reference
    // picture.
    const QImage before = surface.Image().copy();
    Lay(Complete(Position::Parse("2: 5C 2H JC | 5: 3D TD 9C 8H 7S")));
    Post(*game, {StackCardRecord("9C", 2, 4), StackCardRecord("8H", 2, 5), StackCardRecord("7S", 2, 6),
                 StackHeader(3, RowY(4))});

    game->mnuUndo_Click();

    // Compares the pixels, which catches leftovers of the drag that the card positions alone would
    // not show.
    EXPECT_TRUE(surface.Image() == before) << "the table does not look as it did before the run moved";
    EXPECT_FALSE(lib.IsDragging()) << "the run is still in hand";
    EXPECT_EQ(TableProblems(*game, lib), "");
}

TEST_F(UndoTest, UndoTwiceTakesBackTwoMovesInTurn)
{
    // Column 2 held 9H JC TD 8C. First 8C went to a free cell, then the run
    // JC TD onto QH; the run goes back first.
    Lay(Complete(Position::Parse("fc: 8C | 1: KS QH JC TD | 2: 9H")));
    // The order matters: 8C's record expects three cards above it, and column 2 holds only 9H
    // until JC and TD are back in rows 2 and 3. Taking back 8C first would not fit its record.
    Post(*game, {ColumnRecord("8C", 2, 3), StackCardRecord("JC", 2, 2), StackCardRecord("TD", 2, 3),
                 StackHeader(2, RowY(2))});

    game->mnuUndo_Click();
    EXPECT_EQ(Describe(*game),
              Describe(Complete(Position::Parse("fc: 8C | 1: KS QH | 2: 9H JC TD"))));
    // One Undo used up three records, the header and its two cards, and left the one for 8C.
    EXPECT_EQ(game->journal().UndoCount(), 1);

    game->mnuUndo_Click();
    EXPECT_EQ(Describe(*game), Describe(Complete(Position::Parse("1: KS QH | 2: 9H JC TD 8C"))));
    EXPECT_EQ(TableProblems(*game, lib), "");
    EXPECT_EQ(game->journal().UndoCount(), 0);
}

// The menu command, the double-click and Undo itself all take back the newest
// move, and with nothing recorded all answer the same way.
TEST_F(UndoTest, EveryWayInTakesBackOrSaysThereIsNothing)
{
    // Each entry is run twice in the loop below: first with one record to take back, then with
    // none.
    const std::pair<const char*, std::function<void(Game&)>> ways[] = {
        {"Undo", [](Game& g) { g.mnuUndo_Click(); }},
        {"UnDo menu", [](Game& g) { g.mnuUndo_Click(); }},
        {"double-click", [](Game& g) { g.DblClick(); }},
    };
    const Position now = Complete(Position::Parse("fc: -- 4C | 2: QD JS"));
    for (const auto& [name, run] : ways) {
        SCOPED_TRACE(name);
        windows.shown.clear();
        Lay(now);
        Post(*game, {ColumnRecord("4C", 2, 2)});
        run(*game);
        EXPECT_EQ(Describe(*game), Describe(Complete(Position::Parse("2: QD JS 4C"))));
        EXPECT_EQ(game->journal().UndoCount(), 0);

        // Nothing left: the notice, and the table stays as it is.
        QImage drawn = surface.Image().copy();
        std::string table = Describe(*game);
        // Taken as a baseline because laying the table and the first Undo may already have added
        // to these counts. Only calls made by the second run can then change the sum.
        int writes = failing.Calls("DealCard") + failing.Calls("RemoveCard") + failing.Calls("AdjustCardBlocked");
        run(*game);
        // An assertion that stops the test, since the lines below index the first box. As the list
        // was cleared before the first run, a size of one also shows that the successful Undo
        // brought up no box.
        ASSERT_EQ(windows.shown.size(), 1u);
        EXPECT_EQ(windows.shown[0].text, "Nothing to undo");
        EXPECT_EQ(windows.shown[0].buttons, MsgButtons::Ok);
        EXPECT_EQ(windows.shown[0].caption, "quorvel");
        EXPECT_EQ(Describe(*game), table);
        EXPECT_EQ(game->journal().UndoCount(), 0);
        // Cards lifted and dealt back to the same spot would leave position and picture alike; the
        // call count would still give them away.
        EXPECT_EQ(failing.Calls("DealCard") + failing.Calls("RemoveCard") + failing.Calls("AdjustCardBlocked"),
                  writes);
        EXPECT_TRUE(surface.Image() == drawn) << "the table was drawn on";
    }
}

} // namespace
} // namespace quorvel::testing
