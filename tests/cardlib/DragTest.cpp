// Dragging one card: pick-up, following the pointer, the drop target, sending
// the card back, and giving a drag up.
#include "cardlib/LibraryTable.h"

#include <gtest/gtest.h>

#include <functional>

namespace quorvel::testing {
namespace {

// Column 1: KS QH JC (JC on top). Column 2: 9D 8S. Column 3: 6H. Free cell 2:
// 5C. Foundation 1: AD 2D. Jokers at their repaint places. Without JC when
// asked, to serve as the picture of a table JC has left.
void LayDragTable(LibraryTable& t, bool withJC = true)
{
    t.LayColumn(1, withJC ? std::vector<std::string>{"KS", "QH", "JC"} : std::vector<std::string>{"KS", "QH"});
    t.LayColumn(2, {"9D", "8S"});
    t.LayColumn(3, {"6H"});
    t.Deal("5C", SlotX(2), 0);
    t.LayFoundation(1, {"AD", "2D"});
    t.lib.DealCard(t.hWnd(), 110, 601, 425);
    t.lib.DealCard(t.hWnd(), 111, 697, 425);
}

TEST(InitDrag, ReturnsTheCardShowingUnderThePointer)
{
    struct Case {
        int x, y;
        const char* card;
    };
    const Case cases[] = {
        {45, 163, "JC"}, {45, 120, "QH"}, {45, 101, "KS"}, {130, 110, "9D"}, {130, 200, "8S"},
        {130, 30, "5C"}, {420, 30, "2D"}, {610, 450, "J1"}, {500, 300, ""},  {30, 97, ""},
    };
    for (const Case& c : cases) {
        LibraryTable t;
        LayDragTable(t);
        EXPECT_EQ(t.lib.InitDrag(t.hWnd(), c.x, c.y), *c.card ? Card(c.card) : 0) << "press at " << c.x << "," << c.y;
    }
}

TEST(DoDrag, TheCardKeepsThePlaceWhereItWasGrabbed)
{
    LibraryTable t;
    LayDragTable(t);
    ASSERT_EQ(t.lib.InitDrag(t.hWnd(), SlotX(1) + 20, RowY(3) + 30), Card("JC"));
    const QPoint pointers[] = {{50, 170}, {300, 300}, {301, 299}, {20, 20}, {-30, 500}, {780, 590}};
    for (QPoint p : pointers) {
        t.lib.DoDrag(t.hWnd(), p.x(), p.y());
        EXPECT_EQ(t.At("JC"), p - QPoint(20, 30)) << "pointer at " << p.x() << "," << p.y();
    }
}

// EndDrag reports the card the dragged card was let go on: the uncovered card
// under the pointer, never the dragged card and never a joker.
TEST(EndDrag, ReportsTheUncoveredCardUnderThePointer)
{
    struct Case {
        const char* dragged;
        QPoint grab;
        QPoint release;
        const char* target;
        const char* what;
    };
    const QPoint jc(SlotX(1) + 20, RowY(3) + 30);
    const Case cases[] = {
        {"JC", jc, {130, 150}, "8S", "a column's top card"},
        {"JC", jc, {230, 150}, "6H", "a column's only card"},
        {"JC", jc, {130, 110}, "", "the strip of a covered card"},
        {"JC", jc, {130, 30}, "5C", "a free-cell card"},
        {"JC", jc, {420, 30}, "2D", "a foundation's top card"},
        {"JC", jc, {610, 450}, "", "a joker"},
        {"JC", jc, {700, 430}, "", "the other joker"},
        {"JC", jc, {500, 300}, "", "bare table"},
        {"JC", jc, {45, 163}, "QH", "let go where it was: the card under it in its column"},
        {"JC", jc, {45, 120}, "QH", "the strip of the card under it in its column"},
        {"JC", jc, {45, 105}, "", "a card covered by the one under it"},
        {"8S", {130, 150}, {130, 110}, "9D", "the card under it, at its strip"},
        {"5C", {130, 30}, {130, 30}, "", "a free-cell card let go over its own cell"},
    };
    for (const Case& c : cases) {
        LibraryTable t;
        LayDragTable(t);
        const int dragged = Card(c.dragged);
        ASSERT_EQ(t.lib.InitDrag(t.hWnd(), c.grab.x(), c.grab.y()), dragged) << c.what;
        const QPoint offset = c.grab - t.At(c.dragged);
        t.lib.DoDrag(t.hWnd(), 400, 300);
        t.lib.DoDrag(t.hWnd(), c.release.x(), c.release.y());
        EXPECT_EQ(t.lib.EndDrag(t.hWnd(), c.release.x(), c.release.y()), *c.target ? Card(c.target) : 0)
            << c.dragged << " let go on " << c.what;
        // The card stays where it was let go until it is placed or sent back.
        EXPECT_EQ(t.At(c.dragged), c.release - offset) << c.what;
        EXPECT_EQ(t.lib.PointInCardTop(c.release.x(), c.release.y()), dragged) << c.what;
        EXPECT_FALSE(t.lib.IsDragging());
    }
}

TEST(EndDrag, WithoutADragReportsNothingAndMovesNothing)
{
    LibraryTable t;
    LayDragTable(t);
    const QImage before = t.Image();
    EXPECT_EQ(t.lib.EndDrag(t.hWnd(), 130, 150), 0);
    EXPECT_EQ(t.lib.InitDrag(t.hWnd(), 500, 300), 0); // a press on bare table
    t.lib.DoDrag(t.hWnd(), 130, 150);
    EXPECT_EQ(t.lib.EndDrag(t.hWnd(), 130, 150), 0);
    EXPECT_EQ(Differences(t.Image(), before), "");
}

TEST(ReturnDrag, PutsTheCardBackAsItWas)
{
    struct Case {
        const char* card;
        QPoint grab;
        QPoint release;
    };
    const Case cases[] = {
        {"JC", {45, 163}, {130, 150}}, // onto another column
        {"JC", {45, 163}, {48, 170}},  // a few pixels from where it lay
        {"5C", {130, 30}, {420, 30}},  // a free-cell card onto a foundation
        {"8S", {130, 150}, {610, 450}}, // onto a joker
    };
    for (const Case& c : cases) {
        LibraryTable t;
        LayDragTable(t);
        const QImage before = t.Image();
        const QPoint from = t.At(c.card);
        t.lib.InitDrag(t.hWnd(), c.grab.x(), c.grab.y());
        t.lib.DoDrag(t.hWnd(), c.release.x(), c.release.y());
        t.lib.EndDrag(t.hWnd(), c.release.x(), c.release.y());
        t.lib.ReturnDrag(t.hWnd(), Card(c.card), from.x(), from.y());
        EXPECT_EQ(t.At(c.card), from) << c.card;
        EXPECT_EQ(Differences(t.Image(), before), "") << c.card << " sent back does not look as before";
        EXPECT_EQ(t.lib.PointInCardTop(c.grab.x(), c.grab.y()), Card(c.card));
    }
}

TEST(AbortDrag, AfterARefusedPressNothingMovesOrIsRepainted)
{
    const QPoint presses[] = {{45, 120}, {420, 30}, {500, 300}}; // QH covered, 2D on a foundation, bare
    for (QPoint p : presses) {
        LibraryTable t;
        LayDragTable(t);
        const QImage before = t.Image();
        const int pressed = t.lib.InitDrag(t.hWnd(), p.x(), p.y());
        const QPoint was = pressed ? QPoint(t.lib.GetCardX(pressed), t.lib.GetCardY(pressed)) : QPoint();
        t.changed.clear();
        t.lib.AbortDrag();
        EXPECT_TRUE(t.changed.empty()) << "a refused press repainted the table";
        EXPECT_FALSE(t.lib.IsDragging());
        // Later moves and a release find no drag.
        t.lib.DoDrag(t.hWnd(), 300, 300);
        EXPECT_EQ(t.lib.EndDrag(t.hWnd(), 300, 300), 0);
        if (pressed) {
            EXPECT_EQ(QPoint(t.lib.GetCardX(pressed), t.lib.GetCardY(pressed)), was);
        }
        EXPECT_EQ(Differences(t.Image(), before), "");
    }
}

// A drag given up (AbortDrag), or overtaken by a press that begins a new one
// (another button, or a release that never came), puts the moved card back
// where it was lifted before anything else happens.
TEST(UnfinishedDrag, TheMovedCardGoesBackWhereItWasLifted)
{
    struct Case {
        const char* behaviour;
        QPoint carriedTo;
        bool newPress; // else AbortDrag
    };
    const Case cases[] = {
        {"AbortDrag after the card was carried off", {300, 300}, false},
        {"a new press where the carried JC lies over 8S", {135, 210}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.behaviour);
        LibraryTable t;
        LayDragTable(t);
        const QImage before = t.Image();
        t.lib.InitDrag(t.hWnd(), 45, 163);
        t.lib.DoDrag(t.hWnd(), c.carriedTo.x(), c.carriedTo.y());
        if (c.newPress)
            EXPECT_EQ(t.lib.InitDrag(t.hWnd(), c.carriedTo.x(), c.carriedTo.y()), Card("8S"))
                << "the dragged card itself was picked again";
        else
            t.lib.AbortDrag();
        EXPECT_EQ(t.At("JC"), QPoint(SlotX(1), RowY(3)));
        EXPECT_EQ(Differences(t.Image(), before), "");
    }
}

// What the game does to other cards while one is dragged must not lose the
// drag or leave the table half drawn.
TEST(DragInterplay, DealingOrRemovingTheDraggedCardEndsItsDrag)
{
    {
        LibraryTable t, expected;
        LayDragTable(t);
        LayDragTable(expected, false);
        t.lib.InitDrag(t.hWnd(), 45, 163);
        t.lib.DoDrag(t.hWnd(), 300, 300);
        t.lib.RemoveCard(t.hWnd(), Card("JC"));
        t.lib.DoDrag(t.hWnd(), 350, 350);
        EXPECT_FALSE(t.lib.IsShown(Card("JC")));
        EXPECT_EQ(t.lib.EndDrag(t.hWnd(), 350, 350), 0);
        EXPECT_EQ(Differences(t.Image(), expected.Image()), "") << "the removed card left a trace";
    }
    {
        LibraryTable t, expected;
        LayDragTable(t);
        LayDragTable(expected, false);
        expected.Deal("JC", SlotX(4), 0);
        t.lib.InitDrag(t.hWnd(), 45, 163);
        t.lib.DoDrag(t.hWnd(), 300, 300);
        t.Deal("JC", SlotX(4), 0);
        t.lib.DoDrag(t.hWnd(), 350, 350);
        EXPECT_EQ(t.At("JC"), QPoint(SlotX(4), 0)) << "a dealt card went on following the pointer";
        t.lib.EndDrag(t.hWnd(), 350, 350);
        EXPECT_EQ(t.At("JC"), QPoint(SlotX(4), 0));
        EXPECT_EQ(Differences(t.Image(), expected.Image()), "");
    }
}

TEST(DragInterplay, TheDraggedCardStaysAboveWhateverIsDrawnUnderIt)
{
    struct Case {
        const char* what;
        std::function<void(LibraryTable&)> draw;
        // Whether the library knows of the drawing: a face or back that is only
        // drawn (the celebration's) is gone wherever the library repaints.
        bool kept;
    };
    // JC is dragged to (500, 300); each case draws under it.
    const Case cases[] = {
        {"a card dealt under it", [](LibraryTable& t) { t.Deal("7H", 490, 290); }, true},
        {"a card moved under it from a column", [](LibraryTable& t) { t.Deal("8S", 520, 330); }, true},
        {"a mark drawn under it", [](LibraryTable& t) { t.lib.DrawSymbol(t.hWnd(), 1, 505, 305); }, true},
        {"a card removed from under it",
         [](LibraryTable& t) {
             t.Deal("7H", 490, 290);
             t.lib.RemoveCard(t.hWnd(), Card("7H"));
         },
         true},
        {"a face drawn under it", [](LibraryTable& t) { t.lib.DrawCard(t.hWnd(), 55, 480, 310); }, false},
        {"a back drawn under it", [](LibraryTable& t) { t.lib.DrawBack(t.hWnd(), 2, 510, 280); }, false},
    };
    for (const Case& c : cases) {
        LibraryTable t, expected;
        LayDragTable(t);
        LayDragTable(expected, false);
        c.draw(expected);
        // A picture the library only drew is not known to it; the dragged card
        // is drawn over it as it would be over any picture.
        if (c.kept)
            expected.Deal("JC", 500, 300);
        else
            expected.lib.DrawCard(expected.hWnd(), Card("JC"), 500, 300);

        t.lib.InitDrag(t.hWnd(), 45, 163);
        t.lib.DoDrag(t.hWnd(), 520, 330);
        c.draw(t);
        EXPECT_EQ(Differences(t.Image(), expected.Image()), "") << c.what;
        if (!c.kept)
            continue;
        t.lib.DoDrag(t.hWnd(), 521, 331);
        t.lib.DoDrag(t.hWnd(), 520, 330);
        EXPECT_EQ(Differences(t.Image(), expected.Image()), "") << c.what << ", after the pointer moved on";
    }
}

} // namespace
} // namespace quorvel::testing
