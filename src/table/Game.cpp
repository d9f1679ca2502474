#include "table/Game.h"

#include "table/Geometry.h"

#include <cmath>

namespace quorvel {

Game::Game(CardLibrary& cardlib, WindowSystem& windows, Random& random, HWnd window)
    : lib(cardlib)
    , ws(windows)
    , rnd(random)
    , hWnd(window)
{
}

int RoundHalfEven(double value)
{
    // The default floating-point rounding mode rounds halves to even.
    return static_cast<int>(std::nearbyint(value));
}

Int16 Game::GetCol(double xval)
{
    for (int i = 1; i <= 8; ++i) {
        if (xval < static_cast<double>(kSlotPitch) * i)
            return static_cast<Int16>(i);
    }
    return 0;
}

} // namespace quorvel
