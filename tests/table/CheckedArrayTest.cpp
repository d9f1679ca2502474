// The bounds-checked arrays the table state lives in: every index outside a
// bound is a run-time error with a description, and nothing is touched.
#include "table/CheckedArray.h"
#include "table/Game.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

namespace quorvel {
namespace {

// The array between two guards, so a write past either end would show.
template <typename Array>
struct Guarded {
    std::int64_t before = 0x5a5a5a5a;
    Array array;
    std::int64_t after = 0x5a5a5a5a;
    bool GuardsWhole() const { return before == 0x5a5a5a5a && after == 0x5a5a5a5a; }
};

template <typename Array>
void ExpectOneDimensionChecked(const char* name)
{
    SCOPED_TRACE(name);
    constexpr int lo = Array::kLow, hi = Array::kHigh;
    Guarded<Array> g;
    g.array.Fill(7);
    for (int i : {lo, hi}) {
        g.array(i) = static_cast<Int16>(i);
        EXPECT_EQ(g.array(i), i) << "index " << i;
    }
    const std::vector<int> outside = {lo - 1, hi + 1, lo - 2, hi + 100, INT_MIN, INT_MAX, -32768, 32767 + 1};
    for (int i : outside) {
        if (i >= lo && i <= hi)
            continue;
        try {
            g.array(i) = 99;
            ADD_FAILURE() << "writing index " << i << " did not fail";
        } catch (const RuntimeError& e) {
            EXPECT_EQ(std::string(e.what()), kSubscriptOutOfRange) << "index " << i;
        }
        const Array& readOnly = g.array;
        EXPECT_THROW(static_cast<void>(readOnly(i)), RuntimeError) << "reading index " << i;
    }
    EXPECT_TRUE(g.GuardsWhole()) << "something was written past an end";
    for (int i = lo; i <= hi; ++i) {
        if (i != lo && i != hi) {
            ASSERT_EQ(g.array(i), 7) << "index " << i << " changed";
        }
    }
}

TEST(CheckedArray, EveryIndexOutsideTheBoundsIsRefused)
{
    ExpectOneDimensionChecked<CheckedArray<Int16, 1, 52>>("Deck 1..52");
    ExpectOneDimensionChecked<CheckedArray<Int16, 1, 8>>("ColumnHeight 1..8");
    ExpectOneDimensionChecked<CheckedArray<Int16, 1, 5>>("Marks 1..5");
    ExpectOneDimensionChecked<CheckedArray<Int16, 0, 0>>("a single entry at 0");
    ExpectOneDimensionChecked<CheckedArray<Int16, -3, 3>>("-3..3");
    ExpectOneDimensionChecked<CheckedArray<Int16, 1, JournalStore::kUndoLimit>>("UndoList's bounds");
}

// In two dimensions each bound is checked by itself: an index past the last
// column must not land in the next row, nor one before the first column in the
// row before.
template <typename Array>
void ExpectTwoDimensionsChecked(const char* name)
{
    SCOPED_TRACE(name);
    constexpr int r0 = Array::kRowLow, r1 = Array::kRowHigh, c0 = Array::kColLow, c1 = Array::kColHigh;
    Guarded<Array> g;
    g.array.Fill(7);
    struct Index {
        int row, col;
    };
    const Index outside[] = {
        {r0 - 1, c0}, {r1 + 1, c0}, {r0, c0 - 1}, {r0, c1 + 1}, {r1, c1 + 1}, {r1 + 1, c1},
        {r0 + 1, c0 - 1}, // would be the last entry of row r0 if rows ran together
        {r0, c1 + 1},     // would be the first entry of row r0 + 1
        {r0 - 1, c1 + 1}, {INT_MIN, c0}, {r0, INT_MAX}, {-1, -1},
    };
    for (const Index& i : outside) {
        if (i.row >= r0 && i.row <= r1 && i.col >= c0 && i.col <= c1)
            continue;
        try {
            g.array(i.row, i.col) = 99;
            ADD_FAILURE() << "writing (" << i.row << ", " << i.col << ") did not fail";
        } catch (const RuntimeError& e) {
            EXPECT_EQ(std::string(e.what()), kSubscriptOutOfRange);
        }
        const Array& readOnly = g.array;
        EXPECT_THROW(static_cast<void>(readOnly(i.row, i.col)), RuntimeError)
            << "reading (" << i.row << ", " << i.col << ")";
    }
    EXPECT_TRUE(g.GuardsWhole()) << "something was written past an end";
    for (int r = r0; r <= r1; ++r) {
        for (int c = c0; c <= c1; ++c)
            ASSERT_EQ(g.array(r, c), 7) << "(" << r << ", " << c << ") changed";
    }

    // Every entry in range is its own.
    for (int r = r0; r <= r1; ++r) {
        for (int c = c0; c <= c1; ++c)
            g.array(r, c) = static_cast<Int16>(100 * (r - r0) + (c - c0));
    }
    for (int r = r0; r <= r1; ++r) {
        for (int c = c0; c <= c1; ++c)
            ASSERT_EQ(g.array(r, c), 100 * (r - r0) + (c - c0)) << "(" << r << ", " << c << ")";
    }
}

TEST(CheckedArray2D, EachBoundIsCheckedByItself)
{
    ExpectTwoDimensionsChecked<CheckedArray2D<Int16, 0, 52, 1, 8>>("Tableau 0..52 x 1..8");
    ExpectTwoDimensionsChecked<CheckedArray2D<Int16, 1, 2, 1, 4>>("FreeCell and Foundation 1..2 x 1..4");
    ExpectTwoDimensionsChecked<CheckedArray2D<Int16, 0, 0, 0, 0>>("a single entry");
    ExpectTwoDimensionsChecked<CheckedArray2D<Int16, -2, 2, -1, 1>>("-2..2 x -1..1");
}

} // namespace
} // namespace quorvel
