/*
 * Drives single-card drags on a laid-out table and checks where the card ends up, what the journal
 * records and which jokers are spent. Rows of cases feed one loop, and each pass lays the table
 * again, seeds the journal with an earlier move and takes the row's jokers before the drag. State
 * and picture are captured between that setup and the drag, so any difference found later comes
 * from the drag alone. A refused drop is compared with those captures and the pass ends there; an
 * accepted one is checked against the row's place, record and remaining jokers. A second test
 * covers a press and a release made with different mouse buttons.
 */
#include "support/DragSupport.h"

#include "support/JournalRecords.h"

#include "table/Geometry.h"

namespace quorvel::testing {
namespace {

// Inside this namespace the name hides quorvel::Place, the type of the promised frame, so that one
// has to be written out in full below.
enum class Place { Back, Column, FreeCell, Foundation };

// One drag and its expected outcome. The last three members have defaults because the loop reads
// them only for a card that lands: a Back row may stop after its place.
struct SingleDropCase {
    const char* behaviour;
    const char* card;
    Spot release;
    // A bit mask of the jokers held before the drag, so both can be held at once.
    int jokers;
    Place place;
    // Where it lands and what it posts; a card that goes back changes nothing.
    int index = 0;         // the column, free cell or foundation it lands on
    // The last number of a ColumnRecord is 0 when the move empties the column, as for AD, the only
    // card of column 6.
    UndoRecord record = {}; // the one journal record the move posts
    int jokersAfter = 0;   // still held afterwards
};

// Laid out by SingleDropTable(): free cells 8D KS 4S and one open, foundations
// clubs to 5C, spades to 3S, hearts AH; column 2 ends 8S 7H, column 3 ends
// 9H 8C, column 6 holds only AD, column 7 ends 7D 9C, column 8 is empty.
const QPointF kOnCard{35, 50};
// Rows do not build on each other, so they can be added or reordered freely. Several come in pairs
// around an edge: at y 40, x 384 still reaches the fourth free cell while x 390 sends the card
// back; at x 740, y 97 reaches empty column 8 while y 192 sends the card back even with a joker
// held.
const SingleDropCase kCases[] = {
    // Onto a column's top card.
    {"a card goes onto a column's top card one higher and of the other colour", "7H", {"8C", kOnCard}, kNoJoker,
     Place::Column, 3, ColumnRecord("7H", 2, 5), kNoJoker},
    {"a held joker is kept by a move onto a column's top card", "7H", {"8C", kOnCard}, kJoker1Bit, Place::Column, 3,
     ColumnRecord("7H", 2, 5), kJoker1Bit},
    {"a free-cell card goes onto a column's top card", "8D", {"9C", kOnCard}, kNoJoker, Place::Column, 7,
     FreeCellRecord("8D", 1), kNoJoker},
    {"a card goes back from a card of its own colour", "8C", {"9C", kOnCard}, kNoJoker, Place::Back},
    {"a card goes back from a card two higher", "7H", {"9C", kOnCard}, kNoJoker, Place::Back},
    {"a held joker does not let a card onto a column out of order", "7H", {"9C", kOnCard}, kBothJokers, Place::Back,
     0, {}, kBothJokers},
    // 7H lies in sequence on 8S: let go where it lay, it has not moved.
    {"a card let go on the card it lay on is no move, even in sequence", "7H", {"7H", {35, 8}}, kJoker1Bit,
     Place::Back, 0, {}, kJoker1Bit},
    {"a card dropped back onto a card that does not take it goes back", "9C", {"9C", {35, 8}}, kNoJoker, Place::Back},
    {"a card goes back from a free-cell card", "7H", {"8D", kOnCard}, kNoJoker, Place::Back},
    {"a free-cell card goes back from another free-cell card", "4S", {"KS", kOnCard}, kNoJoker, Place::Back},

    // Onto a foundation's top card, or anywhere over the foundations.
    {"a card goes onto its foundation's top card", "6C", {"5C", kOnCard}, kNoJoker, Place::Foundation, 1,
     ColumnRecord("6C", 1, 5), kNoJoker},
    {"a free-cell card goes onto its foundation's top card", "4S", {"3S", kOnCard}, kNoJoker, Place::Foundation, 3,
     FreeCellRecord("4S", 3), kNoJoker},
    {"a card goes back from another suit's foundation card", "6C", {"3S", kOnCard}, kNoJoker, Place::Back},
    {"an ace goes back from another suit's foundation card", "AD", {"AH", kOnCard}, kNoJoker, Place::Back},
    {"an ace released over its empty foundation goes there, emptying its column", "AD", {"", {530, 40}}, kNoJoker,
     Place::Foundation, 2, ColumnRecord("AD", 6, 0), kNoJoker},
    {"an ace released right of the foundations goes to its suit's foundation", "AD", {"", {900, 40}}, kNoJoker,
     Place::Foundation, 2, ColumnRecord("AD", 6, 0), kNoJoker},
    {"a card released over an empty foundation goes to its own suit's", "6C", {"", {530, 40}}, kJoker2Bit,
     Place::Foundation, 1, ColumnRecord("6C", 1, 5), kJoker2Bit},
    {"a free-cell card released over the foundations goes to its suit's", "4S", {"", {800, 40}}, kNoJoker,
     Place::Foundation, 3, FreeCellRecord("4S", 3), kNoJoker},
    {"a card that is not next on its foundation goes back", "7H", {"", {530, 40}}, kJoker1Bit, Place::Back, 0, {},
     kJoker1Bit},

    // Over the free cells.
    {"a card goes into the empty free cell it is released over", "8C", {"", {340, 40}}, kNoJoker, Place::FreeCell, 4,
     ColumnRecord("8C", 3, 6), kNoJoker},
    {"a card released left of occupied free cells goes to the next empty one", "8C", {"", {200, 40}}, kJoker1Bit,
     Place::FreeCell, 4, ColumnRecord("8C", 3, 6), kJoker1Bit},
    {"a card released on the fourth free cell's right edge goes into it", "8C", {"", {384, 40}}, kNoJoker,
     Place::FreeCell, 4, ColumnRecord("8C", 3, 6), kNoJoker},
    {"a card released between the free cells and the foundations goes back", "8C", {"", {390, 40}}, kNoJoker,
     Place::Back},
    {"a free-cell card released over an empty free cell goes back", "8D", {"", {340, 40}}, kNoJoker, Place::Back},

    // Over no card below the top row.
    {"a card released at y 96 over no card goes back", "8C", {"", {740, 96}}, kNoJoker, Place::Back},
    {"a card released at y 192 over an empty column goes back and keeps the joker", "7H", {"", {740, 192}},
     kJoker1Bit, Place::Back, 0, {}, kJoker1Bit},
    {"a card released over bare table goes back", "7H", {"", {900, 500}}, kNoJoker, Place::Back},

    // Into an empty column.
    {"a king from a free cell goes into an empty column", "KS", {"", {740, 150}}, kNoJoker, Place::Column, 8,
     FreeCellRecord("KS", 2), kNoJoker},
    {"a card other than a king goes back from an empty column", "7H", {"", {740, 191}}, kNoJoker, Place::Back},
    {"joker 110 lets any card into an empty column and is spent", "7H", {"", {740, 150}}, kJoker1Bit, Place::Column,
     8, ColumnRecord("7H", 2, 5), kNoJoker},
    {"joker 111 does the same when it is the one held", "7H", {"", {740, 97}}, kJoker2Bit, Place::Column, 8,
     ColumnRecord("7H", 2, 5), kNoJoker},
    {"with both jokers held, joker 110 is spent first", "7H", {"", {740, 150}}, kBothJokers, Place::Column, 8,
     ColumnRecord("7H", 2, 5), kJoker2Bit},
    {"a king going into an empty column spends a held joker too", "KS", {"", {740, 150}}, kJoker2Bit, Place::Column,
     8, FreeCellRecord("KS", 2), kNoJoker},
    {"the last card of a column going into an empty column posts an emptied-column record", "AD",
     {"", {740, 150}}, kJoker1Bit, Place::Column, 8, ColumnRecord("AD", 6, 0), kNoJoker},
    {"a card released in the band beside a column that holds cards goes back, joker kept", "7H",
     {"", {100, 150}}, kJoker1Bit, Place::Back, 0, {}, kJoker1Bit},
    {"a card released in the band right of the last column goes back, joker kept", "7H", {"", {800, 150}},
     kJoker1Bit, Place::Back, 0, {}, kJoker1Bit},
};

class SingleDropTest : public DragFixture {};

// All rows share one fixture object, so whatever a row changes must be set up again at the top of
// the loop. A failed EXPECT lets the remaining rows run, but a failed ASSERT leaves the whole
// test.
TEST_F(SingleDropTest, CardLandsWhereTheTableAllowsOrGoesBack)
{
    for (const SingleDropCase& c : kCases) {
        SCOPED_TRACE(c.behaviour);
        Lay(SingleDropTable());
        SeedJournal();
        TakeJokers(c.jokers);
        // The later check of spent jokers starts from this mask, so it means nothing unless
        // exactly these jokers are held now.
        ASSERT_EQ(JokersHeld(), c.jokers);

        const int card = Card(c.card);
        // Read before the drag because a card that lands on a free cell or foundation must still
        // have both values afterwards: 8C sent to free cell 4 keeps the ones it had in column 3.
        const int user3 = lib.GetUser3(card);
        const int user4 = lib.GetUser4(card);
        const TableState before = State();
        const QImage picture = Picture();

        DragTo(c.card, PointOf(c.release));

        // The frame the carried card showed promised what the release did.
        switch (c.place) {
        case Place::Back:
            EXPECT_EQ(promised, quorvel::Place{}) << "a frame where the release is refused";
            break;
        case Place::Column:
            EXPECT_EQ(promised, ColumnPlace(c.index));
            break;
        case Place::FreeCell:
            EXPECT_EQ(promised, FreeCellPlace(c.index));
            break;
        case Place::Foundation:
            EXPECT_EQ(promised, FoundationPlace(c.index));
            break;
        }

        // Nothing below applies to a refused drop, including the journal count, which expects a
        // record for the move.
        if (c.place == Place::Back) {
            EXPECT_EQ(Differences(before, State()), "") << "the card should go back and nothing else change";
            // QImage compares contents, so a leftover trace of the drag fails here even when the
            // state matches.
            EXPECT_TRUE(Picture() == picture) << "the table should look exactly as before the drag";
            continue;
        }

        EXPECT_EQ(Problems(), "");
        // The game's hand and the card library each keep their own notion of a drag, and both must
        // have ended.
        EXPECT_EQ(game->hand().Dragging(), kClear);
        EXPECT_FALSE(lib.IsDragging());
        switch (c.place) {
        case Place::Column:
            // The height is read after the drop, so it already counts the new card and gives the
            // row of the column's top card.
            EXPECT_EQ(game->table().Tableau(game->table().ColumnHeight(c.index), c.index), card) << "not on top of the column";
            break;
        case Place::FreeCell:
            EXPECT_EQ(game->table().Tableau(0, c.index), card) << "not in the free cell";
            EXPECT_EQ(game->table().FreeCell(1, c.index), lib.GetCardValue(card));
            break;
        case Place::Foundation:
            // Row 0 of the tableau holds both groups: free cells use places 1 to 4 and foundations
            // follow, so foundation 1 is at place 5. The tableau gives the card itself, whereas
            // Foundation and FreeCell give its value.
            EXPECT_EQ(game->table().Tableau(0, 4 + c.index), card) << "not on the foundation";
            EXPECT_EQ(game->table().Foundation(1, c.index), lib.GetCardValue(card));
            break;
        // Cannot be reached, since refused drops have already continued; it is listed so that the
        // switch names every place.
        case Place::Back:
            break;
        }
        if (c.place != Place::Column) {
            EXPECT_EQ(lib.GetUser3(card), user3) << "a card off the tableau keeps its last row";
            EXPECT_EQ(lib.GetUser4(card), user4) << "a card off the tableau keeps its last column";
        }

        // An ASSERT, because the lines below read entries 1 and 2. Entries count from 1, with the
        // seeded move first and the new record after it.
        ASSERT_EQ(game->journal().UndoCount(), 2) << "exactly one record for the move, after the earlier one";
        EXPECT_EQ(game->journal().UndoList(1).card, kEarlierMove.card);
        const UndoRecord& posted = game->journal().UndoList(2);
        EXPECT_EQ(posted, c.record);

        EXPECT_EQ(JokersHeld(), c.jokersAfter);
        // Leaves the bits held before but not after: with both held and joker 111 remaining, only
        // joker 110's bit is left. A move that spends none gives 0.
        EXPECT_EQ(JokersSpent(), c.jokers & ~c.jokersAfter);
    }
}

// The drag starts with the middle button and ends with the right one, so it would stay open if the
// release had to match the press.
TEST_F(SingleDropTest, ReleaseWithAnyButtonEndsTheDrag)
{
    Lay(SingleDropTable());
    Press(GripOf("6C"), kMiddleButton);
    Move({440, 40});
    Release({440, 40}, kRightButton);

    // Clubs started at 5C, so a 6 here shows that the release really dropped 6C on its foundation.
    EXPECT_EQ(game->table().Foundation(1, 1), 6);
    EXPECT_EQ(Problems(), "");
}

} // namespace
} // namespace quorvel::testing
