/*
 * Drags stacks of cards with the mouse and compares the table, the hand and the journal with what
 * each drop should do. The case loop lays the position anew, seeds the journal, takes the jokers,
 * notes the old places and heights, and only then drags, because those can't be read once the
 * stack has moved. A case then ends in one of three ways: the stack goes back, lands and spends a
 * joker, or lands and is recorded for Undo. The remaining tests pin the exact journal, a press
 * without a drag, and a very long column.
 */
#include "moves/Hand.h"
#include "support/DragSupport.h"

#include "table/Geometry.h"

#include <vector>

namespace quorvel::testing {
namespace {

struct StackDropCase {
    const char* behaviour;
    const char* head;
    Spot release;
    // A bit mask, like jokersAfter: the jokers a move spends are the bits set here and clear
    // there.
    int jokers;
    int column;       // where the stack lands, 0 when it goes back
    int jokersAfter;  // still held afterwards
};

// Laid out by StackDropTable(): free cell 1 holds 7D, foundation 1 is at 2C;
// column 1 ends KC, column 2 ends in the run TS 9H 8C (rows 4..6) on QD,
// column 3 in the run KH QC JD, column 4 in 5D 9S 2H (no run), column 5 ends
// JH, column 6 is the whole run KS QH JC, column 8 is empty. Three free cells
// are open, so runs of four may travel without a joker.
const QPointF kOnCard{35, 50};
// At x 740 a release at y 191 still reaches the empty column and one at y 192 does not, so these
// two rows pin the band's lower edge to the pixel.
const StackDropCase kCases[] = {
    // Onto a column's top card.
    {"a run goes onto a card one higher and of the other colour", "TS", {"JH", kOnCard}, kNoJoker, 5, kNoJoker},
    {"a run released between pixels lands exactly in its place", "TS", {"JH", {35.5, 50.5}}, kNoJoker, 5, kNoJoker},
    {"a run goes back from a card that does not take it", "TS", {"KC", kOnCard}, kNoJoker, 0, kNoJoker},
    {"a held joker lets a run onto any card and is spent", "TS", {"KC", kOnCard}, kJoker1Bit, 1, kNoJoker},
    {"a held joker is spent even by a move legal without it", "TS", {"JH", kOnCard}, kJoker2Bit, 5, kNoJoker},
    {"with both jokers held, joker 110 is spent and 111 kept", "TS", {"JH", kOnCard}, kBothJokers, 5, kJoker2Bit},
    {"with a joker, a stack out of order goes onto any card", "5D", {"KC", kOnCard}, kJoker1Bit, 1, kNoJoker},
    {"a run dropped back onto the card under its head goes back", "TS", {"TS", {35, 8}}, kNoJoker, 0, kNoJoker},
    {"with a joker, a run let go on the card under its head is no move and keeps the joker", "TS", {"TS", {35, 8}},
     kJoker1Bit, 0, kJoker1Bit},

    // Into an empty column.
    {"a run headed by a king goes into an empty column", "KH", {"", {740, 150}}, kNoJoker, 8, kNoJoker},
    {"a whole column headed by a king moves into an empty column", "KS", {"", {740, 191}}, kNoJoker, 8, kNoJoker},
    {"a run headed by a king spends a held joker going into an empty column", "KH", {"", {740, 97}}, kJoker1Bit, 8,
     kNoJoker},
    {"a run headed by another card goes back from an empty column", "TS", {"", {740, 150}}, kNoJoker, 0, kNoJoker},
    {"with a joker, a run headed by any card goes into an empty column", "TS", {"", {740, 150}}, kJoker2Bit, 8,
     kNoJoker},

    // Going back, the joker kept.
    {"a stack released in the band over its own column goes back", "KH", {"", {200, 150}}, kJoker1Bit, 0,
     kJoker1Bit},
    {"a stack released in the band beside a column that holds cards goes back", "KH", {"", {100, 150}}, kJoker1Bit,
     0, kJoker1Bit},
    {"a stack released in the band right of the last column goes back", "KH", {"", {800, 150}}, kBothJokers, 0,
     kBothJokers},
    {"a stack released over no card below the band goes back", "KH", {"", {740, 192}}, kJoker1Bit, 0, kJoker1Bit},
    {"a stack released over an empty foundation goes back", "KH", {"", {530, 40}}, kJoker1Bit, 0, kJoker1Bit},
    {"a stack released onto a free-cell card goes back", "TS", {"7D", kOnCard}, kJoker1Bit, 0, kJoker1Bit},
    {"a stack released onto a foundation card goes back", "TS", {"2C", kOnCard}, kJoker2Bit, 0, kJoker2Bit},
};

class StackDropTest : public DragFixture {
protected:
    // The stack from the head up, read from the table before it moves.
    std::vector<int> StackOf(int head)
    {
        // User4 holds a card's column and User3 its row. TS is in row 4 of column 2, which is 6
        // high, so rows 4 to 6 give TS 9H 8C. The order of the cards is not checked, so 5D 9S 2H
        // is read the same way.
        std::vector<int> cards;
        const int column = lib.GetUser4(head);
        for (int r = lib.GetUser3(head); r <= game->table().ColumnHeight(column); ++r)
            cards.push_back(game->table().Tableau(r, column));
        return cards;
    }
};

TEST_F(StackDropTest, StackLandsWhereTheTableAllowsOrGoesBack)
{
    for (const StackDropCase& c : kCases) {
        SCOPED_TRACE(c.behaviour);
        Lay(StackDropTable());
        // The earlier move lets the checks below tell a journal that was emptied from one that was
        // merely not added to.
        SeedJournal();
        TakeJokers(c.jokers);
        ASSERT_EQ(JokersHeld(), c.jokers);

        const int head = Card(c.head);
        const std::vector<int> stack = StackOf(head);
        const int n = static_cast<int>(stack.size());
        const int from = lib.GetUser4(head);
        const int headRow = lib.GetUser3(head);
        const int fromHeight = game->table().ColumnHeight(from);
        const int toHeight = c.column != 0 ? game->table().ColumnHeight(c.column) : 0;
        const TableState before = State();
        const QImage picture = Picture();

        DragTo(c.head, PointOf(c.release));
        // A default Place stands for no landing place, which is what a stack that will go back
        // must show.
        EXPECT_EQ(promised, c.column != 0 ? ColumnPlace(c.column) : quorvel::Place{})
            << "the frame the carried stack showed is not where the release put it";

        if (c.column == 0) {
            EXPECT_EQ(Differences(before, State()), "") << "the stack should go back and nothing else change";
            EXPECT_TRUE(Picture() == picture) << "the table should look exactly as before the drag";
            continue;
        }

        EXPECT_EQ(Problems(), "");
        EXPECT_EQ(game->hand().BlockPending(), kClear);
        EXPECT_EQ(game->hand().BlockDragging(), kClear);
        EXPECT_FALSE(lib.IsDragging());
        // Rows count from 1, so an empty column of height 0 takes the head in row 1; KH QC JD then
        // fills rows 1 to 3, and the height is 1 + 3 - 1 = 3.
        const int landedAt = toHeight + 1;
        ASSERT_EQ(game->table().ColumnHeight(c.column), landedAt + n - 1);
        for (int i = 0; i < n; ++i) {
            EXPECT_EQ(CardName(game->table().Tableau(landedAt + i, c.column)), CardName(stack[i])) << "row " << landedAt + i;
        }
        EXPECT_EQ(game->table().ColumnHeight(from), fromHeight - n);

        EXPECT_EQ(JokersHeld(), c.jokersAfter);
        // With both jokers held and joker 111 kept, the mask leaves only the bit of joker 110.
        EXPECT_EQ(JokersSpent(), c.jokers & ~c.jokersAfter);
        // Spending a joker also drops the seeded earlier move, so there are no records left to
        // read.
        if (c.jokersAfter != c.jokers) {
            EXPECT_EQ(game->journal().UndoCount(), 0) << "a joker's stack move can never be taken back";
            continue;
        }
        // For the run TS 9H 8C that is 5: the earlier move in entry 1, the cards in entries 2 to 4
        // from the head on, and the header in entry 5. The count must hold before the entries are
        // read.
        ASSERT_EQ(game->journal().UndoCount(), 1 + n + 1) << "a record per card and the header, after the earlier move";
        EXPECT_EQ(game->journal().UndoList(1).card, kEarlierMove.card);
        for (int i = 0; i < n; ++i) {
            const UndoRecord& r = game->journal().UndoList(2 + i);
            EXPECT_EQ(CardName(r.card), CardName(stack[i]));
            EXPECT_EQ(r.arrayid, from);
            EXPECT_EQ(r.Counter, headRow + i);
        }
        // The header has card 0, the number of cards in arrayid and, unlike the card records, a y
        // coordinate rather than a row in Counter.
        const UndoRecord& header = game->journal().UndoList(2 + n);
        EXPECT_EQ(header.card, 0);
        EXPECT_EQ(header.arrayid, n);
        EXPECT_EQ(header.Counter, RowY(headRow));
    }
}

TEST_F(StackDropTest, JournalListsEachCardsOldPlaceThenTheHeader)
{
    Lay(StackDropTable());
    // The journal is not seeded here, so the whole list can be compared with this one move.
    DragTo("TS", PointOf({"JH", kOnCard}));

    EXPECT_EQ(JournalOf(*game), (std::vector<UndoRecord>{StackCardRecord("TS", 2, 4), StackCardRecord("9H", 2, 5),
                                                         StackCardRecord("8C", 2, 6), StackHeader(3, RowY(4))}));
}

TEST_F(StackDropTest, ArmedStackReleasedWithoutAMoveIsLetGo)
{
    Lay(StackDropTable());
    const TableState before = State();
    const QImage picture = Picture();

    Press(GripOf("TS"));
    ASSERT_EQ(game->hand().BlockPending(), kSet);
    // Asked between press and release, while the stack is armed but not yet carried.
    EXPECT_EQ(Hand(*game).DropPlaceAt(float(GripOf("TS").x()), float(GripOf("TS").y())), quorvel::Place{})
        << "a frame for a release that is only a click";
    Release(GripOf("TS"));

    EXPECT_EQ(Differences(before, State()), "");
    EXPECT_TRUE(Picture() == picture);
}

TEST_F(StackDropTest, JokerMoveMakesAColumnLongerThanTwentySixCards)
{
    // Column 1 holds 20 cards, column 2 ten; the whole of column 2 goes onto
    // column 1 with a joker.
    Position p;
    int id = 1;
    // The heights add up to 52, so each card is laid once. Ids run on from column to column: 1 to
    // 20 in column 1, 21 to 30 in column 2.
    const int heights[8] = {20, 10, 4, 4, 4, 4, 3, 3};
    for (int c = 0; c < 8; ++c) {
        for (int r = 0; r < heights[c]; ++r)
            p.columns[c].push_back(CardName(id++));
    }
    p.freeCells = {"", "", "", ""};
    Lay(p);
    SeedJournal();
    TakeJokers(kJoker1Bit);

    DragTo(CardName(21), PointOf({CardName(20), kOnCard}));

    EXPECT_EQ(Problems(), "");
    EXPECT_EQ(game->table().ColumnHeight(1), 30);
    EXPECT_EQ(game->table().ColumnHeight(2), 0);
    // After the move, row and id agree all the way down column 1, so card 30 must lie in row 30.
    EXPECT_EQ(game->table().Tableau(30, 1), 30);
    EXPECT_EQ(lib.GetCardY(30), RowY(30));
    EXPECT_EQ(game->journal().UndoCount(), 0);
    EXPECT_EQ(JokersSpent(), kJoker1Bit);
}

} // namespace
} // namespace quorvel::testing
