// Dragging a stack: the head keeps the place where it was grabbed, the other
// cards follow 16 pixels apart; the drop target; sending the stack back; and
// the two ways the game places a stack exactly (Undo, and a stack drop).
#include "cardlib/LibraryTable.h"

#include <gtest/gtest.h>

#include <array>

namespace quorvel::testing {
namespace {

const std::array<std::int32_t, 4> kStack = {Card("QH"), Card("JC"), Card("TD"), Card("9C")};

// Column 1: KS with the stack QH JC TD 9C on it. Column 2: KD. Column 3 empty.
// Column 4: 5S 4H. Free cell 1: 2H. Foundation 2: AS. Jokers at their places.
void LayBlockTable(LibraryTable& t)
{
    t.LayColumn(1, {"KS", "QH", "JC", "TD", "9C"});
    t.LayColumn(2, {"KD"});
    t.LayColumn(4, {"5S", "4H"});
    t.Deal("2H", SlotX(1), 0);
    t.LayFoundation(2, {"AS"});
    t.lib.DealCard(t.hWnd(), 110, 601, 425);
    t.lib.DealCard(t.hWnd(), 111, 697, 425);
}

void ExpectStackAt(const LibraryTable& t, QPoint head, const std::string& what)
{
    for (std::size_t i = 0; i < kStack.size(); ++i) {
        EXPECT_EQ(t.At(CardName(kStack[i])), head + QPoint(0, 16 * static_cast<int>(i)))
            << CardName(kStack[i]) << " " << what;
    }
}

TEST(BlockDrag, TheHeadKeepsThePlaceWhereItWasGrabbed)
{
    const QPoint grabs[] = {{SlotX(1), RowY(2)}, {SlotX(1) + 30, RowY(2) + 8}, {SlotX(1) + 70, RowY(2) + 15}};
    for (QPoint grab : grabs) {
        LibraryTable t;
        LayBlockTable(t);
        ASSERT_EQ(t.lib.InitDrag(t.hWnd(), grab.x(), grab.y()), Card("QH"));
        const QPoint offset = grab - QPoint(SlotX(1), RowY(2));
        for (QPoint p : {QPoint(300, 300), QPoint(310, 305), QPoint(130, 140), QPoint(-20, 590)}) {
            t.lib.BlockDrag(t.hWnd(), kStack.data(), 4, p.x(), p.y());
            ExpectStackAt(t, p - offset, "while dragged");
        }
        t.lib.EndBlockDrag(t.hWnd(), kStack.data(), 4, 250, 320);
        ExpectStackAt(t, QPoint(250, 320) - offset, "where the stack was let go");
        EXPECT_FALSE(t.lib.IsDragging());
    }
}

TEST(BlockDrag, WithoutInitDragTheHeadsCornerIsTheGrabPoint)
{
    LibraryTable t;
    LayBlockTable(t);
    t.lib.BlockDrag(t.hWnd(), kStack.data(), 4, 300, 300);
    ExpectStackAt(t, QPoint(300, 300), "with no drag begun");
}

TEST(EndBlockDrag, ReportsTheUncoveredCardUnderThePointer)
{
    struct Case {
        QPoint release;
        const char* target;
        const char* what;
    };
    const Case cases[] = {
        {{150, 150}, "KD", "a column's only card"},
        {{330, 150}, "4H", "a column's top card"},
        {{330, 105}, "", "the strip of a covered card"},
        {{40, 105}, "KS", "the card under the head in its own column"},
        {{40, 190}, "KS", "the same card, lower down"},
        {{40, 30}, "2H", "a free-cell card"},
        {{520, 30}, "AS", "a foundation's top card"},
        {{610, 450}, "", "a joker"},
        {{250, 300}, "", "bare table"},
        {{230, 150}, "", "the first row of an empty column"},
    };
    const QPoint grab(SlotX(1) + 30, RowY(2) + 8);
    for (const Case& c : cases) {
        LibraryTable t;
        LayBlockTable(t);
        t.lib.InitDrag(t.hWnd(), grab.x(), grab.y());
        t.lib.BlockDrag(t.hWnd(), kStack.data(), 4, 400, 300);
        const int target = t.lib.EndBlockDrag(t.hWnd(), kStack.data(), 4, c.release.x(), c.release.y());
        EXPECT_EQ(target, *c.target ? Card(c.target) : 0) << "stack let go on " << c.what;
        ExpectStackAt(t, c.release - QPoint(30, 8), c.what);
    }
}

TEST(ReturnBlockDrag, PutsTheStackBackAsItWas)
{
    const QPoint releases[] = {{150, 150}, {45, 130}, {610, 450}, {400, 20}};
    for (QPoint p : releases) {
        LibraryTable t;
        LayBlockTable(t);
        const QImage before = t.Image();
        t.lib.InitDrag(t.hWnd(), SlotX(1) + 30, RowY(2) + 8);
        t.lib.BlockDrag(t.hWnd(), kStack.data(), 4, p.x(), p.y());
        t.lib.EndBlockDrag(t.hWnd(), kStack.data(), 4, p.x(), p.y());
        t.lib.ReturnBlockDrag(t.hWnd(), kStack.data(), 4, SlotX(1), RowY(2));
        ExpectStackAt(t, QPoint(SlotX(1), RowY(2)), "sent back");
        EXPECT_EQ(Differences(t.Image(), before), "") << "stack sent back from " << p.x() << "," << p.y() << " looks different";
    }
}

// Undo takes a stack back: the drag begins at the head's own corner, and the
// block calls at the destination put the head exactly there and report the
// card the head now covers.
TEST(BlockUndoFlow, PutsTheHeadExactlyAtTheGivenCorner)
{
    struct Case {
        int column;   // where the stack goes back to
        int row;      // the head's row there
        const char* covers;
        std::vector<std::string> columnThere; // the cards already there
    };
    const Case cases[] = {
        {1, 2, "KS", {"KS"}},
        {3, 1, "", {}},
        {4, 3, "4H", {"5S", "4H"}},
    };
    for (const Case& c : cases) {
        // The stack lies on KD in column 2, as after the move being taken back.
        LibraryTable t, expected;
        for (int column = 1; column <= 4; ++column) {
            std::vector<std::string> cards = column == c.column ? c.columnThere : std::vector<std::string>{};
            if (column == 2)
                cards = {"KD", "QH", "JC", "TD", "9C"};
            t.LayColumn(column, cards);
            std::vector<std::string> after = column == 2 ? std::vector<std::string>{"KD"} : cards;
            if (column == c.column)
                after.insert(after.end(), {"QH", "JC", "TD", "9C"});
            expected.LayColumn(column, after);
        }

        const QPoint head = t.At("QH");
        EXPECT_EQ(t.lib.InitDrag(t.hWnd(), head.x(), head.y()), Card("QH"));
        const int x = SlotX(c.column), y = RowY(c.row);
        t.lib.BlockDrag(t.hWnd(), kStack.data(), 4, x, y);
        const int covered = t.lib.EndBlockDrag(t.hWnd(), kStack.data(), 4, x, y);
        EXPECT_EQ(covered, *c.covers ? Card(c.covers) : 0) << "back to column " << c.column;
        ExpectStackAt(t, QPoint(x, y), "back in column " + std::to_string(c.column));
        EXPECT_EQ(Differences(t.Image(), expected.Image()), "") << "back in column " << c.column;
    }
}

// A stack drop draws the stack at its destination by grabbing it again where
// the pointer is and dragging it so that the head lands on the destination.
TEST(BlockDropFlow, ThePlacementCallsLandTheHeadOnTheDestination)
{
    struct Case {
        QPoint grabOffset; // inside the head's visible strip
        QPoint release;
        const char* target;
        QPoint destination;
    };
    const QPoint onKD(SlotX(2), RowY(2));
    const Case cases[] = {
        {{0, 0}, {150, 150}, "KD", onKD},
        {{30, 8}, {125, 190}, "KD", onKD},
        {{70, 15}, {191, 101}, "KD", onKD},
        {{35, 8}, {230, 150}, "", {SlotX(3), RowY(1)}}, // into the empty column
    };
    for (const Case& c : cases) {
        LibraryTable t, expected;
        LayBlockTable(t);
        LayBlockTable(expected);
        if (*c.target)
            expected.LayColumn(2, {"KD", "QH", "JC", "TD", "9C"});
        else
            expected.LayColumn(3, {"QH", "JC", "TD", "9C"});

        const QPoint grab = QPoint(SlotX(1), RowY(2)) + c.grabOffset;
        ASSERT_EQ(t.lib.InitDrag(t.hWnd(), grab.x(), grab.y()), Card("QH"));
        t.lib.BlockDrag(t.hWnd(), kStack.data(), 4, 400, 300);
        const int target = t.lib.EndBlockDrag(t.hWnd(), kStack.data(), 4, c.release.x(), c.release.y());
        ASSERT_EQ(target, *c.target ? Card(c.target) : 0);

        const QPoint d = c.release - t.At("QH");
        t.lib.InitDrag(t.hWnd(), c.release.x(), c.release.y());
        const QPoint to = c.destination + d;
        t.lib.BlockDrag(t.hWnd(), kStack.data(), 4, to.x(), to.y());
        t.lib.EndBlockDrag(t.hWnd(), kStack.data(), 4, to.x(), to.y());
        ExpectStackAt(t, c.destination, "placed after a drop");
        EXPECT_EQ(Differences(t.Image(), expected.Image()), "") << "grabbed at offset " << c.grabOffset.x() << ","
                                               << c.grabOffset.y();
    }
}

// A stack call with a bad count or a bad id is refused before anything
// changes: the table, and a drag under way, stay as they were.
TEST(BlockDrag, BadStacksAreRefusedAndChangeNothing)
{
    const std::int32_t withBadId[] = {Card("QH"), 0, Card("TD")};
    const std::int32_t withJokerId[] = {Card("QH"), 109};
    struct Case {
        const char* what;
        const std::int32_t* cards;
        int n;
    };
    const Case cases[] = {
        {"no cards", kStack.data(), 0},    {"a negative count", kStack.data(), -1},
        {"a count of -32768", kStack.data(), -32768},
        {"more cards than the library has", kStack.data(), 55},
        {"a null list", nullptr, 4},       {"a 0 in the list", withBadId, 3},
        {"an unknown id in the list", withJokerId, 2},
    };
    using Call = void (*)(LibraryTable&, const Case&);
    const std::pair<const char*, Call> calls[] = {
        {"BlockDrag", [](LibraryTable& t, const Case& c) { t.lib.BlockDrag(t.hWnd(), c.cards, c.n, 300, 300); }},
        {"EndBlockDrag",
         [](LibraryTable& t, const Case& c) { t.lib.EndBlockDrag(t.hWnd(), c.cards, c.n, 300, 300); }},
        {"ReturnBlockDrag",
         [](LibraryTable& t, const Case& c) { t.lib.ReturnBlockDrag(t.hWnd(), c.cards, c.n, 300, 300); }},
    };
    for (const auto& [name, call] : calls) {
        for (const Case& c : cases) {
            LibraryTable t, expected;
            LayBlockTable(t);
            LayBlockTable(expected);
            expected.lib.InitDrag(expected.hWnd(), SlotX(1) + 30, RowY(2) + 8);
            expected.lib.BlockDrag(expected.hWnd(), kStack.data(), 4, 200, 320);

            t.lib.InitDrag(t.hWnd(), SlotX(1) + 30, RowY(2) + 8);
            t.lib.BlockDrag(t.hWnd(), kStack.data(), 4, 200, 320);
            EXPECT_THROW(call(t, c), RuntimeError) << name << " with " << c.what;
            EXPECT_EQ(Differences(t.Image(), expected.Image()), "") << name << " with " << c.what;
            // The drag under way goes on as before, and the table still works.
            t.lib.BlockDrag(t.hWnd(), kStack.data(), 4, 210, 330);
            ExpectStackAt(t, QPoint(180, 322), std::string("after ") + name + " with " + c.what);
            EXPECT_EQ(t.lib.EndBlockDrag(t.hWnd(), kStack.data(), 4, 150, 150), Card("KD"));
            EXPECT_NO_THROW(t.lib.RemoveCard(t.hWnd(), Card("KD"))) << name << " with " << c.what;
            EXPECT_NO_THROW(t.lib.DealCard(t.hWnd(), Card("KD"), 500, 300)) << name << " with " << c.what;
        }
    }
}

} // namespace
} // namespace quorvel::testing
