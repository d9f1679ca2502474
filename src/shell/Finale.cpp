#include "table/Game.h"

#include "moves/Rules.h"
#include "table/Geometry.h"

#include <cmath>
#include <cstdint>
#include <optional>

namespace quorvel {

// The win celebration: passes of animation over the finished table, one a
// frame, until Deal or Redeal, run from the events let through between
// passes, clears FinaleRunning. Handlers run nested inside it meanwhile; a
// win reached again after an Undo runs a second celebration inside this one,
// and the one Deal ends both.
void Game::Finale()
{
    for (int f = 1; f <= 4; ++f) {
        if (!IsFoundationComplete(Foundation(1, f)))
            return;
    }

    FinaleRunning = kSet;
    bool rows = FinaleStyle != kClear;
    // The rows picture is the same every pass, so it is drawn again only once
    // something has drawn over it: a move, a repaint, a celebration inside
    // this one. Until then a pass only lets events run.
    std::optional<std::uint64_t> rowsShownAt;
    while (FinaleRunning != kClear) {
        if (!rows) {
            FinaleScatterPass();
        } else if (rowsShownAt != ws.TableChanges()) {
            FinaleRowsPass();
            rowsShownAt = ws.TableChanges();
        }
        ws.DoEvents();
        // A Deal chosen during the events ends the celebration at once.
        if (FinaleRunning != kClear)
            ws.WaitForNextFrame();
    }
    // Each celebration that ends turns the style over, so the next one looks different.
    FinaleStyle = FinaleStyle != kClear ? kClear : kSet;
}

// One card face at a random place below the top row, anywhere in the window
// (its margins beside a centred table included); the window may have been
// resized since the last pass.
void Game::FinaleScatterPass()
{
    int card = static_cast<int>(std::floor(kDeckSize * rnd.Rnd())) + 1;
    int x = static_cast<int>(std::floor(ScatterPlacesX(ws.ScaleWidth()) * rnd.Rnd() + 1));
    int y = static_cast<int>(std::floor(ScatterPlacesY(ws.ScaleHeight()) * rnd.Rnd() + kTopRowHeight));
    lib.DrawCard(hWnd, card, ws.ScaleLeft() + x, ws.ScaleTop() + y);
}

// Four rows, each a fan of the deck's faces and the festive ones after them
// (not the jokers), left to right, then a fan of backs coming back over its
// lower half, right to left. Each fan spans the window from edge to edge; the
// rows lie over the table's columns. Events run only once all four rows are
// drawn.
void Game::FinaleRowsPass()
{
    const int left = ws.ScaleLeft();
    const int width = ws.ScaleWidth();
    for (int i = 1; i <= 4; ++i) {
        for (int k = 1; k <= kFanCards; ++k)
            lib.DrawCard(hWnd, k, left + FanX(width, k), FanFacesY(i));
        int backY = RoundHalfEven(FanBacksY(i));
        for (int k = kFanCards; k >= 1; --k)
            lib.DrawBack(hWnd, i, left + FanX(width, k), backY);
    }
}

} // namespace quorvel
