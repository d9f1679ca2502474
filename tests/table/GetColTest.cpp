/*
 * Checks the mapping from x to column at slot edges, through a static call that needs no game.
 */
#include "table/Game.h"

#include <gtest/gtest.h>

namespace quorvel {
namespace {

TEST(GetCol, SlotsIncludeTheGapToTheirLeft)
{
    struct Case {
        double x;
        int column;
    };
    // Slots are 96 wide: 408 / 96 = 4.25 falls in column 5; from 8 * 96 = 768 on, 0 means no
    // column.
    const Case cases[] = {{-5, 1}, {0, 1}, {95, 1}, {96, 2}, {191, 2}, {408, 5}, {409, 5},
                          {767, 8}, {767.5, 8}, {768, 0}, {800, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(Game::GetCol(c.x), c.column) << "x " << c.x;
}

} // namespace
} // namespace quorvel
