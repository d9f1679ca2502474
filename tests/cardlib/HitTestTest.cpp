// Hit tests: which card is under a point, in stacking order.
#include "cardlib/LibraryTable.h"

#include <gtest/gtest.h>

#include <functional>

namespace quorvel::testing {
namespace {

// Column 1: KS QH JC TD 9C, 9C on top. Free cell 2: 5C. Foundation 1: AC 2C 3C.
// Column 8: KH JH TH 9H 8H 7H 6H 5H with joker 111 dealt after them at y 260,
// under the lower part of 5H: the jokers lie under every card. Joker 110 over bare table. A free 4D with a blocked 6D dealt over it.
void LayHitTable(LibraryTable& t)
{
    t.LayColumn(1, {"KS", "QH", "JC", "TD", "9C"});
    t.Deal("5C", SlotX(2), 0);
    t.LayFoundation(1, {"AC", "2C", "3C"});
    t.LayColumn(8, {"KH", "JH", "TH", "9H", "8H", "7H", "6H", "5H"}); // 5H at y 213
    t.lib.DealCard(t.hWnd(), 111, SlotX(8), 260);
    t.lib.DealCard(t.hWnd(), 110, 601, 425);
    t.Deal("4D", 300, 300);
    t.Deal("6D", 300, 310);
    t.lib.AdjustCardBlocked(Card("6D"), -1);
}

struct HitCase {
    int x, y;
    const char* top;  // PointInCardTop: the card showing there, "" for none
    const char* free; // PointInFreeCard: that card only when free and enabled
    const char* what;
};

int Id(const char* name) { return *name ? Card(name) : 0; }

TEST(HitTest, TheCardShowingAtAPointIsFoundInStackingOrder)
{
    const HitCase cases[] = {
        {30, 101, "KS", "", "top-left corner of a covered card's strip"},
        {95, 116, "KS", "", "last pixel of a covered card's strip"},
        {30, 117, "QH", "", "the next card's strip starts 16 pixels lower"},
        {60, 164, "TD", "", "the strip just above the top card"},
        {30, 165, "9C", "9C", "top-left corner of the column's top card"},
        {95, 260, "9C", "9C", "bottom-right pixel of the top card"},
        {96, 200, "", "", "just right of the column"},
        {24, 150, "", "", "just left of the column"},
        {30, 261, "", "", "just below the column"},
        {30, 100, "", "", "the gap between the top row and row 1"},
        {130, 50, "5C", "5C", "a free-cell card"},
        {420, 50, "3C", "", "a foundation's top card is blocked"},
        {610, 450, "J1", "J1", "a joker over bare table"},
        {700, 240, "5H", "5H", "a column's top card over the joker dealt after it"},
        {700, 300, "5H", "5H", "a column's top card where it covers the joker"},
        {700, 320, "J2", "J2", "the part of the joker that no card covers"},
        {310, 305, "4D", "4D", "the strip of a free card that another card covers"},
        {310, 350, "6D", "", "a blocked card over a free one: not the free card beneath"},
    };
    LibraryTable t;
    LayHitTable(t);
    for (const HitCase& c : cases) {
        EXPECT_EQ(t.lib.PointInCardTop(c.x, c.y), Id(c.top)) << c.what << " at " << c.x << "," << c.y;
        EXPECT_EQ(t.lib.PointInFreeCard(c.x, c.y), Id(c.free)) << c.what << " at " << c.x << "," << c.y;
    }
}

TEST(HitTest, ADisabledCardIsNeverAFreeCard)
{
    LibraryTable t;
    t.lib.SetCardDisabled(Card("8D"), -1);
    t.Deal("8D", 450, 300);
    EXPECT_EQ(t.lib.PointInCardTop(460, 310), Card("8D"));
    EXPECT_EQ(t.lib.PointInFreeCard(460, 310), 0);
}

TEST(HitTest, CardsOffTheTableAreNeverHit)
{
    struct Case {
        const char* what;
        std::function<void(LibraryTable&)> change;
        int x, y;
        const char* top; // what PointInCardTop, PointInFreeCard and InitDrag find there now
    };
    const Case cases[] = {
        {"a joker taken into the hand", [](LibraryTable& t) { t.lib.RemoveCard(t.hWnd(), 110); }, 610, 450, ""},
        {"a joker taken off a column's top card",
         [](LibraryTable& t) { t.lib.RemoveCard(t.hWnd(), 111); }, 700, 270, "5H"},
        {"a spent joker laid again by a repaint",
         [](LibraryTable& t) { t.lib.SetCardDisabled(110, -1); }, 610, 450, ""},
        {"a column's top card taken away", [](LibraryTable& t) { t.lib.RemoveCard(t.hWnd(), Card("9C")); }, 30, 250,
         ""},
        {"a card never dealt, at its record's place", [](LibraryTable&) {}, 10, 10, ""},
    };
    for (const Case& c : cases) {
        LibraryTable t;
        LayHitTable(t);
        c.change(t);
        EXPECT_EQ(t.lib.PointInCardTop(c.x, c.y), Id(c.top)) << c.what;
        EXPECT_EQ(t.lib.PointInFreeCard(c.x, c.y), Id(c.top)) << c.what;
        EXPECT_EQ(t.lib.InitDrag(t.hWnd(), c.x, c.y), Id(c.top)) << c.what;
        t.lib.AbortDrag();
    }
}

TEST(HitTest, TheCardDealtLastLiesOnTop)
{
    // The foundation's cards all lie at one place; the last one dealt shows.
    LibraryTable t;
    t.LayFoundation(2, {"AD", "2D", "3D"});
    EXPECT_EQ(t.lib.PointInCardTop(SlotX(6) + 5, 5), Card("3D"));
    t.lib.RemoveCard(t.hWnd(), Card("3D"));
    EXPECT_EQ(t.lib.PointInCardTop(SlotX(6) + 5, 5), Card("2D"));
    // Dealt again at the same place, a lower card comes to the top.
    t.Deal("AD", SlotX(6), 0);
    EXPECT_EQ(t.lib.PointInCardTop(SlotX(6) + 5, 5), Card("AD"));
}

} // namespace
} // namespace quorvel::testing
