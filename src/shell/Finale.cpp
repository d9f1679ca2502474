#include "shell/Finale.h"

#include "moves/Mover.h"
#include "table/Geometry.h"

#include <cmath>
#include <cstdint>
#include <optional>

namespace quorvel {
namespace {

void FinaleScatterPass(Game& game);
void FinaleRowsPass(Game& game);

} // namespace

// Handlers run nested inside the celebration meanwhile; a win reached again
// after an Undo runs a second celebration inside this one, and the one Deal
// ends both.
void Celebration::Run(Game& game)
{
    if (!IsWon(game))
        return;

    WindowSystem& ws = game.windows();
    running_ = kSet;
    const bool rows = style_ != kClear;
    // The rows picture is the same every pass, so it is drawn again only once
    // something has drawn over it: a move, a repaint, a celebration inside
    // this one. Until then a pass only lets events run.
    std::optional<std::uint64_t> rowsShownAt;
    while (running_ != kClear) {
        if (!rows) {
            FinaleScatterPass(game);
        } else if (rowsShownAt != ws.TableChanges()) {
            FinaleRowsPass(game);
            rowsShownAt = ws.TableChanges();
        }
        ws.DoEvents();
        // A Deal chosen during the events ends the celebration at once.
        if (running_ != kClear)
            ws.WaitForNextFrame();
    }
    // Each celebration that ends turns the style over, so the next one looks different.
    style_ = style_ != kClear ? kClear : kSet;
}

namespace {

// One card face at a random place below the top row, anywhere in the window
// (its margins beside a centred table included); the window may have been
// resized since the last pass.
void FinaleScatterPass(Game& game)
{
    CardLibrary& lib = game.cardlib();
    WindowSystem& ws = game.windows();
    Random& rnd = game.random();
    int card = static_cast<int>(std::floor(kDeckSize * rnd.Rnd())) + 1;
    int x = static_cast<int>(std::floor(ScatterPlacesX(ws.ScaleWidth()) * rnd.Rnd() + 1));
    int y = static_cast<int>(std::floor(ScatterPlacesY(ws.ScaleHeight()) * rnd.Rnd() + kTopRowHeight));
    lib.DrawCard(game.window(), card, ws.ScaleLeft() + x, ws.ScaleTop() + y);
}

// Four rows, each a fan of the deck's faces and the festive ones after them
// (not the jokers), left to right, then a fan of backs coming back over its
// lower half, right to left. Each fan spans the window from edge to edge; the
// rows lie over the table's columns. Events run only once all four rows are
// drawn.
void FinaleRowsPass(Game& game)
{
    CardLibrary& lib = game.cardlib();
    WindowSystem& ws = game.windows();
    const HWnd hWnd = game.window();
    const int left = ws.ScaleLeft();
    const int width = ws.ScaleWidth();
    for (int i = 1; i <= kFanRows; ++i) {
        for (int k = 1; k <= kFanCards; ++k)
            lib.DrawCard(hWnd, k, left + FanX(width, k), FanFacesY(i));
        int backY = RoundHalfEven(FanBacksY(i));
        for (int k = kFanCards; k >= 1; --k)
            lib.DrawBack(hWnd, i, left + FanX(width, k), backY);
    }
}

} // namespace
} // namespace quorvel
