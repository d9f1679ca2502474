#include "table/Game.h"

#include "table/Geometry.h"

#include <cmath>
#include <utility>

namespace quorvel {
namespace {

// A game nobody above the table listens to: a win goes unmarked, and an error
// goes on to whoever called the handler, as if nothing had caught it.
class Unheard final : public PlayEvents {
public:
    void Won() override {}
    void Failed(const std::string&) override { throw; }
};

} // namespace

Game::Game(CardLibrary& cardlib, WindowSystem& windows, Random& random, HWnd window)
    : lib(cardlib)
    , ws(windows)
    , rnd(random)
    , hWnd(window)
    , events_(std::make_unique<Unheard>())
    , table_(cardlib, window)
    , hand_(cardlib, window)
{
}

Game::~Game() = default;

void Game::SetEvents(std::unique_ptr<PlayEvents> events)
{
    events_ = events ? std::move(events) : std::make_unique<Unheard>();
}

int RoundHalfEven(double value)
{
    // The default floating-point rounding mode rounds halves to even.
    return static_cast<int>(std::nearbyint(value));
}

Int16 Game::GetCol(double xval)
{
    for (int i = 1; i <= kColumns; ++i) {
        if (xval < static_cast<double>(kSlotPitch) * i)
            return static_cast<Int16>(i);
    }
    return 0;
}

} // namespace quorvel
