#include "support/Position.h"
#include "support/Positions.h"

#include <gtest/gtest.h>

namespace quorvel::testing {
namespace {

// Every table test reads its position from this text, so a misread line
// would quietly test another position than the one written.
TEST(PositionText, ReadsFreeCellsFoundationsAndColumns)
{
    const Position p = Position::Parse("fc: 8D -- 4S | f: 5C 3S AH | 1: KS QH JC | 8: | 3: 9S 9D");

    Position want;
    want.freeCells = {"8D", "", "4S", ""};
    want.foundations = {5, 0, 3, 1};
    want.columns[0] = {"KS", "QH", "JC"};
    want.columns[2] = {"9S", "9D"};
    EXPECT_EQ(Describe(p), Describe(want));
    EXPECT_EQ(Position::Parse("f: 13 0 12 1").foundations, (std::array<int, 4>{13, 0, 12, 1}));
    EXPECT_EQ(Describe(Position::Parse("")), Describe(Position{}));
}

TEST(PositionText, RefusesWhatNoTableHolds)
{
    for (const char* text : {"1: KS QX", "1: KS | 2: KS", "fc: 2C | 4: 2C", "fc: AC 2C 3C 4C 5C", "f: 3C 5C",
                             "f: 13 13", "9: AC", "1: AC | 1: 2C", "columns 1 AC"}) {
        SCOPED_TRACE(text);
        EXPECT_THROW(Position::Parse(text), std::invalid_argument);
    }
}

} // namespace
} // namespace quorvel::testing
