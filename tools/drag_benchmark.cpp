// Drag feedback figures: time per mouse move and pixels repainted per move,
// for one card and for a long stack, on a full table of 1024 x 768.
// Prints figures; judges nothing.
#include "cardlib/CardTable.h"
#include "cardlib/TableSurface.h"
#include "table/Geometry.h"

#include <QGuiApplication>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

using namespace quorvel;

namespace {

struct Figures {
    double microsecondsPerMove = 0;
    double pixelsPerMove = 0;
    long long largestRepaint = 0;
};

Figures Measure(CardTable& lib, TableSurface& surface, QPoint grab, const std::vector<std::int32_t>& stack,
                int moves)
{
    long long pixels = 0, largest = 0;
    surface.SetChangedHandler([&](const QRect& r) {
        long long area = static_cast<long long>(r.width()) * r.height();
        pixels += area;
        largest = std::max(largest, area);
    });
    lib.InitDrag(&surface, grab.x(), grab.y());
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < moves; ++i) {
        // A pointer wandering over the whole table in small steps.
        int x = 40 + (i * 7) % 900;
        int y = 120 + (i * 3) % 500;
        if (stack.size() > 1)
            lib.BlockDrag(&surface, stack.data(), static_cast<int>(stack.size()), x, y);
        else
            lib.DoDrag(&surface, x, y);
    }
    auto elapsed = std::chrono::steady_clock::now() - start;
    lib.AbortDrag();
    surface.SetChangedHandler({});
    Figures f;
    f.microsecondsPerMove = std::chrono::duration<double, std::micro>(elapsed).count() / moves;
    f.pixelsPerMove = static_cast<double>(pixels) / moves;
    f.largestRepaint = largest;
    return f;
}

} // namespace

int main(int argc, char** argv)
{
    if (std::getenv("QT_QPA_PLATFORM") == nullptr)
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QGuiApplication app(argc, argv);

    TableSurface surface;
    surface.Resize(QSize(1024, 768));
    CardTable lib;
    if (lib.InitializeDeck(&surface) == 0)
        return 1;
    // A dealt table, with column 1 holding a stack of thirteen.
    int card = 1;
    for (int c = 1; c <= 8; ++c) {
        int height = c == 1 ? 13 : 5;
        for (int r = 1; r <= height; ++r, ++card)
            lib.DealCard(&surface, card, SlotX(c), RowY(r));
    }
    lib.DealCard(&surface, 110, 601, 425);
    lib.DealCard(&surface, 111, 697, 425);

    const int moves = 2000;
    const double window = 1024.0 * 768.0;
    Figures one = Measure(lib, surface, QPoint(SlotX(2) + 30, RowY(5) + 40), {}, moves);
    std::vector<std::int32_t> stack;
    for (int id = 1; id <= 13; ++id)
        stack.push_back(id);
    Figures thirteen = Measure(lib, surface, QPoint(SlotX(1) + 30, RowY(1) + 8), stack, moves);

    std::printf("drag of one card:      %7.1f us per move, %8.0f px repainted per move (%.1f%% of the window), "
                "largest repaint %lld px\n",
                one.microsecondsPerMove, one.pixelsPerMove, 100.0 * one.pixelsPerMove / window, one.largestRepaint);
    std::printf("drag of thirteen cards: %6.1f us per move, %8.0f px repainted per move (%.1f%% of the window), "
                "largest repaint %lld px\n",
                thirteen.microsecondsPerMove, thirteen.pixelsPerMove, 100.0 * thirteen.pixelsPerMove / window,
                thirteen.largestRepaint);
    return 0;
}
