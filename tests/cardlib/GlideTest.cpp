// Cards that glide: their records, and every hit test, have them where they
// landed at once, while the picture shows them on their way and repaints
// only what they cross. Pixels are compared with tables laid out directly.
#include "cardlib/LibraryTable.h"

#include <gtest/gtest.h>

#include <functional>

namespace quorvel::testing {
namespace {

const QPoint kFrom(SlotX(1), RowY(1));
const QPoint kTo(SlotX(6), RowY(3));

// 7H laid in column 1, rested there, then dealt onto column 6: a move.
struct Glider : LibraryTable {
    Glider()
    {
        Deal("KS", SlotX(6), RowY(2));
        Deal("7H", kFrom.x(), kFrom.y());
        lib.NoteResting();
        Deal("7H", kTo.x(), kTo.y());
        changed.clear();
    }
};

// The same table with 7H laid straight where the glide shows it.
QImage LaidWithSevenAt(QPoint at)
{
    LibraryTable t;
    t.Deal("KS", SlotX(6), RowY(2));
    t.Deal("7H", at.x(), at.y());
    return t.Image();
}

TEST(Glide, ShowsTheCardOnItsWayWhileTheTableHasItLanded)
{
    Glider t;
    ASSERT_TRUE(t.lib.StartGlides(t.hWnd()));
    EXPECT_TRUE(t.lib.Gliding());
    EXPECT_EQ(t.At("7H"), kTo) << "the record waits for the glide";
    EXPECT_EQ(t.lib.PointInCardTop(kTo.x() + 30, kTo.y() + 60), Card("7H")) << "a hit test sees the glide";
    EXPECT_EQ(t.lib.PointInCardTop(kFrom.x() + 30, kFrom.y() + 60), 0);
    EXPECT_EQ(Differences(t.Image(), LaidWithSevenAt(kFrom)), "") << "the glide does not start where the card lay";

    t.changed.clear();
    t.lib.StepGlides(t.hWnd(), 0.5);
    // A quarter of the way left at half the time: quick, then gentle.
    const QPoint halfway = kFrom + (kTo - kFrom) * 3 / 4;
    EXPECT_EQ(Differences(t.Image(), LaidWithSevenAt(halfway)), "");
    const QRect crossed = CardRect(kFrom).united(CardRect(kTo));
    EXPECT_TRUE(crossed.contains(Bounds(t.changed))) << "a step repaints more than the glide crosses";
    EXPECT_TRUE(Bounds(t.changed).contains(CardRect(halfway)));

    t.lib.StepGlides(t.hWnd(), 1.0);
    EXPECT_FALSE(t.lib.Gliding());
    EXPECT_EQ(Differences(t.Image(), LaidWithSevenAt(kTo)), "");
}

// Glides start only for cards that moved: not for one the table did not
// show before (a deal lays it), not for one a drag carries (it follows the
// pointer), and a second start with nothing new moved leaves a glide going.
TEST(Glide, OnlyCardsMovedOtherThanUnderThePointerGlide)
{
    {
        LibraryTable t;
        t.lib.NoteResting();
        t.Deal("7H", kTo.x(), kTo.y());
        EXPECT_FALSE(t.lib.StartGlides(t.hWnd())) << "a card newly shown glided";
    }
    {
        LibraryTable t;
        t.Deal("7H", kFrom.x(), kFrom.y());
        t.lib.NoteResting();
        ASSERT_EQ(t.lib.InitDrag(t.hWnd(), kFrom.x() + 30, kFrom.y() + 10), Card("7H"));
        t.lib.DoDrag(t.hWnd(), 400, 300);
        EXPECT_FALSE(t.lib.StartGlides(t.hWnd())) << "a card under the pointer glided";
        t.lib.AbortDrag();
    }
    {
        Glider t;
        ASSERT_TRUE(t.lib.StartGlides(t.hWnd()));
        t.lib.StepGlides(t.hWnd(), 0.3);
        EXPECT_FALSE(t.lib.StartGlides(t.hWnd()));
        EXPECT_TRUE(t.lib.Gliding()) << "a start with nothing moved ended the glide";
    }
}

// A second move during a glide: the first glide lands at once, and the card
// glides on from where the first one landed.
TEST(Glide, AMoveDuringAGlideLandsItFirst)
{
    Glider t;
    ASSERT_TRUE(t.lib.StartGlides(t.hWnd()));
    t.lib.StepGlides(t.hWnd(), 0.4);
    const QPoint next(SlotX(3), RowY(1));
    t.Deal("7H", next.x(), next.y());
    ASSERT_TRUE(t.lib.StartGlides(t.hWnd()));
    EXPECT_EQ(Differences(t.Image(), LaidWithSevenAt(kTo)), "") << "the second glide starts elsewhere";
    t.lib.FinishGlides(t.hWnd());
    EXPECT_EQ(Differences(t.Image(), LaidWithSevenAt(next)), "");
}

// A gliding card keeps its place in the stacking order: the cards above it
// cover it all the way, in the picture of a window that repaints only what
// each step reports. Each case lays its table as the game does, with the
// glider's card at a given place; the glide goes from one place to another,
// and halfway the covering card must show as it does on a table laid with
// the glider already there.
TEST(Glide, ACardGlidingUnderOthersStaysUnderThem)
{
    struct Case {
        const char* what;
        std::function<void(LibraryTable&, QPoint)> lay;
        QPoint from;
        QPoint to;
        const char* glider;
        const char* covering; // lies over the glider halfway
    };
    const Case cases[] = {
        {"a joker laid lower under a long column",
         [](LibraryTable& t, QPoint joker) {
             t.Deal("J1", joker.x(), joker.y());
             t.LayColumn(7, {"KS", "QH", "JC", "TD", "9S", "8H", "7C", "6D", "5S", "4H", "3C", "2D", "AS", "KH", "QC",
                             "JD", "TS"});
         },
         QPoint(JokerX(kColumnGap, kJoker1), kJokerDealY), QPoint(JokerX(kColumnGap, kJoker1), kJokerPaintY), "J1",
         "TS"},
        {"a card sent back under the cards on it",
         [](LibraryTable& t, QPoint eight) {
             t.Deal("9C", SlotX(6), RowY(1));
             t.Deal("8H", eight.x(), eight.y());
             t.Deal("7S", SlotX(6), RowY(3));
             t.Deal("6D", SlotX(6), RowY(4));
         },
         QPoint(SlotX(7), RowY(1)), QPoint(SlotX(6), RowY(2)), "8H", "7S"},
        {"a run, each card over the one before",
         [](LibraryTable& t, QPoint head) {
             t.Deal("7S", head.x(), head.y());
             t.Deal("6D", head.x(), head.y() + kRowStep);
             t.Deal("5C", head.x(), head.y() + 2 * kRowStep);
         },
         QPoint(SlotX(1), RowY(1)), QPoint(SlotX(6), RowY(2)), "7S", "6D"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LibraryTable t;
        c.lay(t, c.from);
        t.lib.NoteResting();
        t.Show();
        c.lay(t, c.to);
        ASSERT_TRUE(t.lib.StartGlides(t.hWnd()));
        t.Shown();
        t.lib.StepGlides(t.hWnd(), 0.5);

        const QPoint halfway = c.from + (c.to - c.from) * 3 / 4;
        LibraryTable expected;
        c.lay(expected, halfway);
        const QRect over = CardRect(expected.At(c.covering)) & CardRect(expected.At(c.glider));
        ASSERT_FALSE(over.isEmpty()) << "the glider passes nowhere under " << c.covering;
        {
            LibraryTable glider, covering;
            glider.Deal(c.glider, halfway.x(), halfway.y());
            covering.Deal(c.covering, expected.At(c.covering).x(), expected.At(c.covering).y());
            ASSERT_NE(Differences(glider.Area(over), covering.Area(over)), "")
                << c.glider << " and " << c.covering << " look alike where one covers the other";
        }
        const QImage shown = t.Shown();
        EXPECT_EQ(Differences(shown.copy(over), expected.Area(over)), "")
            << "the gliding " << c.glider << " showed over " << c.covering;
        EXPECT_EQ(Differences(shown, expected.Image()), "");

        t.lib.StepGlides(t.hWnd(), 1.0);
        LibraryTable landed;
        c.lay(landed, c.to);
        EXPECT_EQ(Differences(t.Shown(), landed.Image()), "") << "after the glide landed";
    }
}

} // namespace
} // namespace quorvel::testing
