// What the library paints: the table under a card that leaves, a card dealt
// elsewhere, and drag feedback that repaints only what changed. Pixels are
// compared with a second table laid out directly as the expected result.
#include "cardlib/LibraryTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace quorvel::testing {
namespace {

using Build = std::function<void(LibraryTable&)>;

bool ShowsOnlyBackground(const LibraryTable& t, const QRect& area)
{
    QImage bare(t.Area(area).size(), t.surface.Image().format());
    bare.fill(t.surface.Background());
    return t.Area(area) == bare;
}

// A repaint starts from Clear: whatever was drawn with no record behind it
// goes, and the window shows what the library knows, the cards dealt and the
// marks of empty slots, as a table laid out afresh does.
TEST(Clear, LeavesOnlyWhatTheLibraryKnows)
{
    struct Case {
        const char* what;
        Build drawn;    // what was drawn before the clear
        Build expected; // laid out afresh
    };
    const Build nothing = [](LibraryTable&) {};
    const Case cases[] = {
        {"nothing", nothing, nothing},
        {"a card dealt", [](LibraryTable& t) { t.Deal("7H", SlotX(3), RowY(1)); },
         [](LibraryTable& t) { t.Deal("7H", SlotX(3), RowY(1)); }},
        {"a card drawn where it is not dealt", [](LibraryTable& t) { t.lib.DrawCard(t.hWnd(), Card("KS"), 300, 250); },
         nothing},
        {"a back drawn over a dealt card",
         [](LibraryTable& t) {
             t.Deal("7H", SlotX(3), RowY(1));
             t.lib.DrawBack(t.hWnd(), 2, SlotX(3) + 20, RowY(1) + 30);
         },
         [](LibraryTable& t) { t.Deal("7H", SlotX(3), RowY(1)); }},
        {"a slot mark", [](LibraryTable& t) { t.lib.DrawSymbol(t.hWnd(), 1, SlotX(5), 0); },
         [](LibraryTable& t) { t.lib.DrawSymbol(t.hWnd(), 1, SlotX(5), 0); }},
        {"a card dealt and taken off again",
         [](LibraryTable& t) {
             t.Deal("2C", SlotX(1), RowY(1));
             t.lib.RemoveCard(t.hWnd(), Card("2C"));
         },
         nothing},
    };
    for (const Case& c : cases) {
        LibraryTable t;
        c.drawn(t);
        t.changed.clear();
        t.surface.Clear();
        LibraryTable expected;
        c.expected(expected);
        EXPECT_EQ(Differences(t.Image(), expected.Image()), "") << "after " << c.what;
        EXPECT_TRUE(t.surface.Imprints().empty()) << "after " << c.what;
        EXPECT_EQ(t.changed, std::vector<QRect>{t.surface.Area()}) << "the whole table is reported after " << c.what;
    }
}

TEST(RemoveCard, ShowsAgainWhatLayUnderTheCard)
{
    struct Case {
        const char* what;
        Build before; // the table before the card came
        Build card;   // how the card came there
        int removed;
        QRect area;
    };
    const QRect cell2 = CardRect(QPoint(SlotX(2), 0));
    const QRect foundation1 = CardRect(QPoint(SlotX(5), 0));
    const Case cases[] = {
        {"a free cell's mark", [](LibraryTable& t) { t.lib.DrawSymbol(t.hWnd(), 3, SlotX(2), 0); },
         [](LibraryTable& t) { t.Deal("7D", SlotX(2), 0); }, Card("7D"), cell2},
        {"a foundation's mark", [](LibraryTable& t) { t.lib.DrawSymbol(t.hWnd(), 1, SlotX(5), 0); },
         [](LibraryTable& t) { t.Deal("AC", SlotX(5), 0); }, Card("AC"), foundation1},
        {"a free cell's mark after the window was cleared and drawn again",
         [](LibraryTable& t) { t.lib.DrawSymbol(t.hWnd(), 3, SlotX(2), 0); },
         [](LibraryTable& t) {
             t.Deal("7D", SlotX(2), 0);
             // A repaint: the window cleared, the occupied cell drawn with its card only.
             t.surface.Clear();
             t.lib.DrawCard(t.hWnd(), Card("7D"), SlotX(2), 0);
         },
         Card("7D"), cell2},
        {"the card below in a column", [](LibraryTable& t) { t.LayColumn(3, {"KS", "QH"}); },
         [](LibraryTable& t) { t.Deal("JC", SlotX(3), RowY(3)); }, Card("JC"),
         CardRect(QPoint(SlotX(3), RowY(2))).united(CardRect(QPoint(SlotX(3), RowY(3))))},
        {"the card below on a foundation", [](LibraryTable& t) { t.LayFoundation(1, {"AC", "2C"}); },
         [](LibraryTable& t) { t.Deal("3C", SlotX(5), 0); }, Card("3C"), foundation1},
        {"bare table", [](LibraryTable&) {}, [](LibraryTable& t) { t.Deal("9H", 300, 300); }, Card("9H"),
         CardRect(QPoint(300, 300))},
        {"a joker's place", [](LibraryTable&) {}, [](LibraryTable& t) { t.lib.DealCard(t.hWnd(), 110, 601, 425); },
         110, CardRect(QPoint(601, 425))},
    };
    for (const Case& c : cases) {
        LibraryTable t, expected;
        c.before(t);
        c.card(t);
        c.before(expected);
        ASSERT_NE(t.Area(c.area), expected.Area(c.area)) << c.what << ": the card does not show";
        t.lib.RemoveCard(t.hWnd(), c.removed);
        EXPECT_FALSE(t.lib.IsShown(c.removed));
        EXPECT_EQ(Differences(t.Area(c.area), expected.Area(c.area)), "") << c.what << " does not show again";
        EXPECT_EQ(Differences(t.Image(), expected.Image()), "") << c.what;
    }
}

TEST(RemoveCard, AMarkShowsAndBareTableDoesNot)
{
    // The comparisons above would pass vacuously if marks drew nothing.
    LibraryTable t;
    t.lib.DrawSymbol(t.hWnd(), 3, SlotX(2), 0);
    t.lib.DrawSymbol(t.hWnd(), 1, SlotX(5), 0);
    EXPECT_FALSE(ShowsOnlyBackground(t, CardRect(QPoint(SlotX(2), 0))));
    EXPECT_FALSE(ShowsOnlyBackground(t, CardRect(QPoint(SlotX(5), 0))));
    EXPECT_TRUE(ShowsOnlyBackground(t, CardRect(QPoint(SlotX(3), 0))));
}

// A repaint draws no mark under a card in its slot, so the library does not
// either: a card looks the same in its slot whatever lay there before, and a
// card lifted from its slot shows the mark under it at once.
TEST(SlotMarks, ShowOnlyWhereTheSlotIsEmpty)
{
    struct Case {
        const char* what;
        Build table;
        Build expected;
    };
    const int x = SlotX(3);
    const Case cases[] = {
        {"a card dealt onto a marked slot",
         [x](LibraryTable& t) {
             t.lib.DrawSymbol(t.hWnd(), 3, x, 0);
             t.Deal("7D", x, 0);
         },
         [x](LibraryTable& t) { t.Deal("7D", x, 0); }},
        {"a card dealt again onto its slot after a repaint",
         [x](LibraryTable& t) {
             t.lib.DrawSymbol(t.hWnd(), 3, x, 0);
             t.Deal("7D", x, 0);
             t.surface.Clear();
             t.lib.DrawCard(t.hWnd(), Card("7D"), x, 0);
             t.Deal("7D", x, 0);
         },
         [x](LibraryTable& t) { t.Deal("7D", x, 0); }},
        {"a card lifted from its slot",
         [x](LibraryTable& t) {
             t.lib.DrawSymbol(t.hWnd(), 3, x, 0);
             t.Deal("7D", x, 0);
             t.lib.InitDrag(t.hWnd(), x + 10, 10);
             t.lib.DoDrag(t.hWnd(), x + 11, 12);
         },
         [x](LibraryTable& t) {
             t.lib.DrawSymbol(t.hWnd(), 3, x, 0);
             t.Deal("7D", x + 1, 2);
         }},
        {"a card passing over an empty slot",
         [x](LibraryTable& t) {
             t.lib.DrawSymbol(t.hWnd(), 3, x, 0);
             t.Deal("7D", 500, 300);
             t.lib.InitDrag(t.hWnd(), 510, 310);
             t.lib.DoDrag(t.hWnd(), x + 40, 50);
         },
         [x](LibraryTable& t) {
             t.lib.DrawSymbol(t.hWnd(), 3, x, 0);
             t.Deal("7D", x + 30, 40);
         }},
    };
    for (const Case& c : cases) {
        LibraryTable t, expected;
        c.table(t);
        c.expected(expected);
        EXPECT_EQ(Differences(t.Image(), expected.Image()), "") << c.what;
    }
}

TEST(DealCard, AShownCardDealtElsewhereLeavesNothingBehind)
{
    struct Case {
        const char* what;
        Build table; // with the card in its first place
        const char* card;
        QPoint to;
        Build expected; // the same table with the card only at its new place
    };
    const Case cases[] = {
        {"from bare table to bare table", [](LibraryTable& t) { t.Deal("9H", 300, 300); }, "9H", {500, 320},
         [](LibraryTable& t) { t.Deal("9H", 500, 320); }},
        {"a few pixels over", [](LibraryTable& t) { t.Deal("9H", 300, 300); }, "9H", {303, 296},
         [](LibraryTable& t) { t.Deal("9H", 303, 296); }},
        {"from a column onto another column", [](LibraryTable& t) {
             t.LayColumn(1, {"KS", "QH"});
             t.LayColumn(2, {"KD"});
         },
         "QH", {SlotX(2), RowY(2)},
         [](LibraryTable& t) {
             t.LayColumn(1, {"KS"});
             t.LayColumn(2, {"KD", "QH"});
         }},
        {"from a free cell to a foundation", [](LibraryTable& t) {
             t.lib.DrawSymbol(t.hWnd(), 3, SlotX(1), 0);
             t.lib.DrawSymbol(t.hWnd(), 1, SlotX(5), 0);
             t.Deal("AC", SlotX(1), 0);
         },
         "AC", {SlotX(5), 0},
         [](LibraryTable& t) {
             t.lib.DrawSymbol(t.hWnd(), 3, SlotX(1), 0);
             t.lib.DrawSymbol(t.hWnd(), 1, SlotX(5), 0);
             t.Deal("AC", SlotX(5), 0);
         }},
    };
    for (const Case& c : cases) {
        LibraryTable t, expected;
        c.table(t);
        c.expected(expected);
        t.Deal(c.card, c.to.x(), c.to.y());
        EXPECT_EQ(t.At(c.card), c.to);
        EXPECT_EQ(Differences(t.Image(), expected.Image()), "") << c.what;
    }
}

// The moving cards are drawn above everything and only the rectangles they
// leave and enter are repainted, never the window.
TEST(DragFeedback, EachMoveRepaintsOnlyTheOldAndNewPlaces)
{
    LibraryTable t;
    t.lib.DrawSymbol(t.hWnd(), 3, SlotX(2), 0);
    t.LayColumn(1, {"KS", "QH", "JC"});
    t.LayColumn(2, {"9D", "8S", "7H", "6C"});
    t.LayFoundation(2, {"AS"});
    t.lib.DealCard(t.hWnd(), 110, 601, 425);

    const QRect window(QPoint(0, 0), t.surface.Size());
    // Small steps, a jump across the table, over a column, a slot and a joker.
    const QPoint path[] = {{46, 164}, {50, 170}, {60, 180}, {140, 170}, {140, 200}, {150, 40},
                           {530, 40}, {620, 440}, {625, 445}, {400, 300}, {401, 300}};
    ASSERT_EQ(t.lib.InitDrag(t.hWnd(), 45, 163), Card("JC"));
    QPoint was = t.At("JC");
    for (QPoint p : path) {
        t.changed.clear();
        t.lib.DoDrag(t.hWnd(), p.x(), p.y());
        const QPoint now = t.At("JC");
        const QRect oldRect = CardRect(was), newRect = CardRect(now);
        const QRect allowed = oldRect.intersects(newRect) ? oldRect.united(newRect) : QRect();
        for (const QRect& r : t.changed) {
            if (allowed.isValid())
                EXPECT_TRUE(allowed.contains(r)) << "move to " << p.x() << "," << p.y() << " repainted outside";
            else
                EXPECT_TRUE(oldRect.contains(r) || newRect.contains(r))
                    << "move to " << p.x() << "," << p.y() << " repainted between the two places";
            EXPECT_NE(r, window);
        }
        for (const QRect& place : {oldRect, newRect}) {
            EXPECT_TRUE(std::any_of(t.changed.begin(), t.changed.end(), [&](const QRect& r) { return r.contains(place); }))
                << "move to " << p.x() << "," << p.y() << " left a place unpainted";
        }

        // What shows is the table with the card lying there on top of everything.
        LibraryTable expected;
        expected.lib.DrawSymbol(expected.hWnd(), 3, SlotX(2), 0);
        expected.LayColumn(1, {"KS", "QH"});
        expected.LayColumn(2, {"9D", "8S", "7H", "6C"});
        expected.LayFoundation(2, {"AS"});
        expected.lib.DealCard(expected.hWnd(), 110, 601, 425);
        expected.Deal("JC", now.x(), now.y());
        EXPECT_EQ(Differences(t.Image(), expected.Image()), "") << "drag feedback at " << p.x() << "," << p.y();
        was = now;
    }

    // Letting go repaints no more than the last move would have.
    t.changed.clear();
    t.lib.EndDrag(t.hWnd(), 402, 301);
    for (const QRect& r : t.changed)
        EXPECT_TRUE(CardRect(was).united(CardRect(t.At("JC"))).contains(r));
}

TEST(DragFeedback, AStackMoveRepaintsOnlyTheStacksOldAndNewPlaces)
{
    LibraryTable t;
    t.LayColumn(1, {"KS", "QH", "JC", "TD", "9C"});
    t.LayColumn(2, {"KD", "QC"});
    const std::int32_t stack[] = {Card("QH"), Card("JC"), Card("TD"), Card("9C")};
    const auto stackRect = [](QPoint head) { return QRect(head, QSize(kCardWidth, kCardHeight + 3 * 16)); };

    t.lib.InitDrag(t.hWnd(), SlotX(1) + 10, RowY(2) + 5);
    QPoint was = t.At("QH");
    const QPoint path[] = {{40, 125}, {45, 130}, {140, 200}, {300, 300}, {302, 301}};
    for (QPoint p : path) {
        t.changed.clear();
        t.lib.BlockDrag(t.hWnd(), stack, 4, p.x(), p.y());
        const QPoint now = t.At("QH");
        const QRect both = stackRect(was).united(stackRect(now));
        for (const QRect& r : t.changed) {
            EXPECT_TRUE(both.contains(r)) << "stack move to " << p.x() << "," << p.y() << " repainted outside";
            if (!stackRect(was).intersects(stackRect(now))) {
                EXPECT_TRUE(stackRect(was).contains(r) || stackRect(now).contains(r));
            }
        }
        was = now;
    }
    t.changed.clear();
    t.lib.EndBlockDrag(t.hWnd(), stack, 4, 302, 301);
    for (const QRect& r : t.changed)
        EXPECT_TRUE(stackRect(was).contains(r)) << "letting go repainted beyond the stack";
}

// A spent joker goes off the table, even when a repaint had laid it again
// while it was held; a new deal brings it back.
TEST(SetCardDisabled, TakesAShownCardOffTheTable)
{
    LibraryTable t, expected;
    t.LayColumn(7, {"KS", "QH", "JC", "TD", "9C", "8H", "7S", "6D", "5C", "4H", "3S", "2D", "AC", "KH",
                    "QS", "JH", "TS", "9H", "8S", "7H", "6S"}); // long enough to run under the joker
    expected.LayColumn(7, {"KS", "QH", "JC", "TD", "9C", "8H", "7S", "6D", "5C", "4H", "3S", "2D", "AC", "KH",
                           "QS", "JH", "TS", "9H", "8S", "7H", "6S"});
    t.lib.DealCard(t.hWnd(), 110, 601, 425);
    t.lib.SetCardDisabled(110, -1);
    EXPECT_FALSE(t.lib.IsShown(110));
    EXPECT_EQ(t.lib.PointInCardTop(610, 500), Card("6S")) << "the spent joker is still hit";
    EXPECT_EQ(Differences(t.Image(), expected.Image()), "") << "the spent joker still shows";

    t.lib.SetDefaultValues();
    t.lib.DealCard(t.hWnd(), 110, 601, 400);
    EXPECT_TRUE(t.lib.IsShown(110));
    EXPECT_EQ(t.lib.PointInFreeCard(610, 480), Card("6S")) << "the column lies over the joker dealt after it";
}

} // namespace
} // namespace quorvel::testing
