// Drag figures, two ways.
//
// Through the real window: the Cards window (offscreen) with a table of
// 1920 x 1080 (at the device pixel ratio QT_SCALE_FACTOR gives), driven with Qt Test's mouse press, moves and release on its
// table widget, events let through after every move so that each repaint is
// painted. Processor time per 100 moves of one card and of a stack of
// thirteen, beside 100 moves with the button down and nothing picked up (the
// event path's own cost, the baseline).
//
// A glide through the real window: the 13-card run moved to another column
// by the mover and taken back by Undo, each move gliding to its place as a
// right-click's does, events let through until it lands: processor time and
// paints per glide, beside the drag's processor time per 100 moves.
//
// In the card library alone: time and pixels repainted per move on a bare
// surface of the same size, no window.
//
// Prints figures; judges nothing.
#include "BenchTable.h"

#include "cardlib/CardTable.h"
#include "cardlib/TableSurface.h"
#include "shell/qt/Cards.h"
#include "shell/qt/TableWidget.h"
#include "support/Cards.h"
#include "support/LayPosition.h"
#include "table/Game.h"
#include "table/Geometry.h"

#include <QApplication>
#include <QTest>

#include <array>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <vector>

using namespace quorvel;

namespace {

constexpr QSize kTable(1920, 1080);
constexpr int kMovesPerSweep = 100;
constexpr int kSweeps = 10;

// A spade-and-heart run from the king down to the ace: 13 cards a joker can
// carry at once.
std::vector<int> RunOfThirteen()
{
    std::vector<int> run;
    for (int value = 13; value >= 1; --value)
        run.push_back(value % 2 == 1 ? 26 + value : 39 + value); // spades odd, hearts even
    return run;
}

// Column 1 holds the run; the other 39 cards fill columns 2..8 in id order.
// Free cells and foundations empty, both jokers on the table.
std::array<std::vector<int>, 8> BenchColumns()
{
    std::array<std::vector<int>, 8> columns;
    columns[0] = RunOfThirteen();
    std::vector<bool> used(53, false);
    for (int card : columns[0])
        used[card] = true;
    int c = 1;
    for (int card = 1; card <= 52; ++card) {
        if (used[card])
            continue;
        columns[c].push_back(card);
        c = c % 7 + 1;
    }
    return columns;
}

testing::Position BenchPosition(const std::array<std::vector<int>, 8>& columns)
{
    testing::Position p;
    for (int c = 0; c < 8; ++c)
        for (int card : columns[c])
            p.columns[c].push_back(testing::CardName(card));
    return p;
}

double ProcessSeconds() { return bench::ClockSeconds(CLOCK_PROCESS_CPUTIME_ID); }

// Where the pointer is after `i` of the moves of a sweep: corner to corner of
// the table, alternately one way and back, never twice at one place in a row.
QPoint SweepPoint(int sweep, int i)
{
    double f = static_cast<double>(i) / kMovesPerSweep;
    if (sweep % 2 == 1)
        f = 1 - f;
    return QPoint(static_cast<int>(40 + f * (kTable.width() - 80)), static_cast<int>(110 + f * (kTable.height() - 180)));
}

// Counts the table's paint events and the pixels they cover.
class PaintCounter : public QObject {
public:
    long long paints = 0;
    long long pixels = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            ++paints;
            for (const QRect& r : static_cast<QPaintEvent*>(event)->region())
                pixels += static_cast<long long>(r.width()) * r.height();
        }
        return false;
    }
};

struct WindowFigures {
    int carried = 0; // cards following the pointer after the first move
    std::vector<double> secondsPer100;
    double paintsPerMove = 0;
    double pixelsPerPaint = 0;
};

int CardsCarried(const Game& g)
{
    if (g.hand().Dragging() == kSet)
        return 1;
    return g.hand().BlockDragging() == kSet ? g.hand().BlockCount() : 0;
}

// Presses at `grab`, sweeps the table kSweeps times, releases where it began.
WindowFigures DragThroughWindow(Cards& window, PaintCounter& counter, QPoint grab)
{
    QWidget* table = &window.table();
    QTest::mousePress(table, Qt::LeftButton, {}, grab);
    QCoreApplication::processEvents();
    WindowFigures f;
    counter.paints = counter.pixels = 0;
    for (int sweep = 0; sweep < kSweeps; ++sweep) {
        double start = ProcessSeconds();
        for (int i = 0; i < kMovesPerSweep; ++i) {
            QTest::mouseMove(table, SweepPoint(sweep, i));
            QCoreApplication::processEvents();
            if (sweep == 0 && i == 0)
                f.carried = CardsCarried(window.game());
        }
        f.secondsPer100.push_back((ProcessSeconds() - start) * 100.0 / kMovesPerSweep);
    }
    const double moves = static_cast<double>(kSweeps) * kMovesPerSweep;
    f.paintsPerMove = counter.paints / moves;
    f.pixelsPerPaint = counter.paints > 0 ? static_cast<double>(counter.pixels) / counter.paints : 0;
    QTest::mouseRelease(table, Qt::LeftButton, {}, grab);
    QCoreApplication::processEvents();
    return f;
}

struct LibraryFigures {
    double microsecondsPerMove = 0;
    double pixelsPerMove = 0;
};

LibraryFigures DragInLibrary(CardTable& lib, TableSurface& surface, QPoint grab, const std::vector<std::int32_t>& stack)
{
    long long pixels = 0;
    surface.SetChangedHandler([&](const QRect& r) { pixels += static_cast<long long>(r.width()) * r.height(); });
    lib.InitDrag(&surface, grab.x(), grab.y());
    const int moves = kSweeps * kMovesPerSweep;
    double start = ProcessSeconds();
    for (int sweep = 0; sweep < kSweeps; ++sweep) {
        for (int i = 0; i < kMovesPerSweep; ++i) {
            QPoint p = SweepPoint(sweep, i);
            if (stack.size() > 1)
                lib.BlockDrag(&surface, stack.data(), static_cast<int>(stack.size()), p.x(), p.y());
            else
                lib.DoDrag(&surface, p.x(), p.y());
        }
    }
    double elapsed = ProcessSeconds() - start;
    lib.AbortDrag();
    surface.SetChangedHandler({});
    return {elapsed * 1e6 / moves, static_cast<double>(pixels) / moves};
}

struct GlideFigures {
    int glides = 0;
    std::vector<double> seconds;        // the run's glides
    std::vector<double> oneCardSeconds; // a single card's
    std::vector<double> wallSeconds;
    double paintsPerGlide = 0;
    double pixelsPerPaint = 0;
};

// Lets events through until the glide started by the last move lands;
// returns the process's processor time it took.
double GlideToRest(Cards& window, CardTable& lib, std::vector<double>& wall)
{
    const double start = ProcessSeconds();
    const double began = bench::ClockSeconds(CLOCK_MONOTONIC);
    window.table().ShowMoves();
    while (lib.Gliding())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    wall.push_back(bench::ClockSeconds(CLOCK_MONOTONIC) - began);
    return ProcessSeconds() - start;
}

GlideFigures GlideThroughWindow(Cards& window, PaintCounter& counter, const testing::Position& table)
{
    GlideFigures f;
    auto* lib = dynamic_cast<CardTable*>(&window.cardlib());
    if (lib == nullptr)
        return f;
    Game& game = window.game();
    testing::LayPosition(game, window.cardlib(), table);
    window.table().SettleCards();
    QCoreApplication::processEvents();
    counter.paints = counter.pixels = 0;
    // The run K down to A heads column 1: with the first joker held it goes
    // onto any column, and Undo brings it back while the joker is unspent.
    const int king = game.table().Tableau(1, 1);
    const int top8 = game.table().Tableau(game.table().ColumnHeight(8), 8);
    for (int i = 0; i < kSweeps; ++i) {
        game.hand().HoldJoker(kJoker1);
        if (!game.DropOn(static_cast<Int16>(king), ColumnPlace(2)))
            return {};
        f.seconds.push_back(GlideToRest(window, *lib, f.wallSeconds));
        testing::LayPosition(game, window.cardlib(), table);
        window.table().SettleCards();
        if (!game.PlayFreeCard(static_cast<Int16>(top8)))
            return {};
        f.oneCardSeconds.push_back(GlideToRest(window, *lib, f.wallSeconds));
        game.mnuUndo_Click();
        f.oneCardSeconds.push_back(GlideToRest(window, *lib, f.wallSeconds));
        f.glides += 3;
    }
    f.paintsPerGlide = static_cast<double>(counter.paints) / f.glides;
    f.pixelsPerPaint = counter.paints > 0 ? static_cast<double>(counter.pixels) / counter.paints : 0;
    return f;
}

std::string Seconds(double s) { return bench::Format("%.4f s", s); }

// "1920x1080", or "1920x1080 at device pixel ratio 2 = 3840x2160 device pixels".
// Areas repainted are counted in the table's own pixels at any ratio.
std::string TableSize(qreal devicePixelRatio)
{
    std::string size = std::to_string(kTable.width()) + "x" + std::to_string(kTable.height());
    if (devicePixelRatio == 1)
        return size;
    const QSize device = kTable * devicePixelRatio;
    return size + bench::Format(" at device pixel ratio %g", devicePixelRatio) + " = "
        + std::to_string(device.width()) + "x" + std::to_string(device.height()) + " device pixels";
}

} // namespace

int main(int argc, char** argv)
{
    bench::OffscreenUnlessSet();
    QApplication app(argc, argv);
    using namespace bench;

    // ---- the real window ----------------------------------------------------
    Cards window;
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;
    const QSize frame = window.size() - window.table().size();
    window.resize(kTable + frame);
    QCoreApplication::processEvents();
    if (window.table().size() != kTable) {
        std::fprintf(stderr, "drag_benchmark: the table is %dx%d, not %dx%d\n", window.table().width(),
                     window.table().height(), kTable.width(), kTable.height());
        return 1;
    }
    const qreal devicePixelRatio = window.devicePixelRatioF();
    PaintCounter counter;
    window.table().installEventFilter(&counter);
    Game& game = window.game();
    const auto columns = BenchColumns();
    const testing::Position table = BenchPosition(columns);

    // Bare table under the pointer: the press picks nothing up.
    testing::LayPosition(game, window.cardlib(), table);
    QCoreApplication::processEvents();
    WindowFigures idle = DragThroughWindow(window, counter, QPoint(kTable.width() - 40, kTable.height() - 40));

    // One card: the top card of column 8.
    testing::LayPosition(game, window.cardlib(), table);
    QCoreApplication::processEvents();
    const int h8 = game.table().ColumnHeight(8);
    // Grab points are on cards, in pixels of the table; the window shows the
    // table zoomed. The sweeps cross the window in its own pixels.
    auto onScreen = [&window](QPoint tablePoint) { return window.table().ToWidget(tablePoint); };
    WindowFigures one = DragThroughWindow(window, counter, onScreen(QPoint(SlotX(8) + 35, RowY(h8) + 50)));

    // Thirteen: a click on the first joker takes it, then the king of column 1
    // lifts the whole run.
    testing::LayPosition(game, window.cardlib(), table);
    QCoreApplication::processEvents();
    const QPoint joker(JokerX(game.table().ColumnGap(), kJoker1) + 35, kJokerDealY + 40);
    QTest::mouseClick(&window.table(), Qt::LeftButton, {}, onScreen(joker));
    WindowFigures thirteen = DragThroughWindow(window, counter, onScreen(QPoint(SlotX(1) + 35, RowY(1) + 8)));
    if (idle.carried != 0 || one.carried != 1 || thirteen.carried != 13) {
        std::fprintf(stderr, "drag_benchmark: the drags carried %d, %d and %d cards, not 0, 1 and 13\n",
                     idle.carried, one.carried, thirteen.carried);
        return 1;
    }

    PrintTitle("Drag through the window (offscreen, table " + TableSize(devicePixelRatio)
               + ", Qt Test mouse events; " + std::to_string(kSweeps)
               + " sweeps of 100 moves; baseline: button down, nothing carried)");
    const double base = Median(idle.secondsPer100);
    for (const auto& [name, f] : {std::pair{"one card: CPU per 100 moves", &one},
                                  std::pair{"13-card stack: CPU per 100 moves", &thirteen}}) {
        double m = Median(f->secondsPer100);
        PrintRow(std::string(name) + ", median", Seconds(m), Seconds(base), Ratio(m, base), "< 0.02 s",
                 Verdict(m < 0.02));
    }
    PrintRow("  paints per move: one card / 13 cards", Format("%.2f", one.paintsPerMove) + " / "
                 + Format("%.2f", thirteen.paintsPerMove));
    PrintRow("  pixels per paint: one card / 13 cards", Format("%.0f", one.pixelsPerPaint) + " / "
                 + Format("%.0f", thirteen.pixelsPerPaint));

    // ---- a glide ---------------------------------------------------------------
    GlideFigures glides = GlideThroughWindow(window, counter, table);
    if (glides.glides == 0) {
        std::fprintf(stderr, "drag_benchmark: no glide ran\n");
        return 1;
    }
    PrintTitle("Glide through the window (the same table; " + std::to_string(glides.glides)
               + " glides of the 13-card run there and back, each to its landing; baseline: the drag's 100 moves)");
    const double perGlide = Median(glides.seconds);
    PrintRow("13-card run: CPU per glide, median", Seconds(perGlide), Seconds(Median(thirteen.secondsPer100)),
             Ratio(perGlide, Median(thirteen.secondsPer100)));
    PrintRow("one card: CPU per glide, median", Seconds(Median(glides.oneCardSeconds)),
             Seconds(Median(one.secondsPer100)), Ratio(Median(glides.oneCardSeconds), Median(one.secondsPer100)));
    PrintRow("  wall time per glide, median", Format("%.0f ms", Median(glides.wallSeconds) * 1000), "150 ms");
    PrintRow("  paints per glide, pixels per paint", Format("%.1f", glides.paintsPerGlide) + ", "
                 + Format("%.0f", glides.pixelsPerPaint));

    // ---- the card library alone ----------------------------------------------
    TableSurface surface;
    surface.Resize(kTable, devicePixelRatio);
    CardTable lib;
    if (lib.InitializeDeck(&surface) == 0)
        return 1;
    for (int c = 1; c <= 8; ++c)
        testing::LayColumnCards(lib, &surface, c, columns[c - 1]);
    lib.DealCard(&surface, kJoker1, JokerX(kColumnGap, kJoker1), kJokerDealY);
    lib.DealCard(&surface, kJoker2, JokerX(kColumnGap, kJoker2), kJokerDealY);
    std::vector<std::int32_t> stack(columns[0].begin(), columns[0].end());
    LibraryFigures libOne = DragInLibrary(lib, surface, QPoint(SlotX(8) + 35, RowY(h8) + 50), {});
    LibraryFigures libThirteen = DragInLibrary(lib, surface, QPoint(SlotX(1) + 35, RowY(1) + 8), stack);
    const double window2 = static_cast<double>(kTable.width()) * kTable.height();
    PrintTitle("Drag in the card library alone (surface " + TableSize(devicePixelRatio)
               + ", no window, same sweeps; baseline: the whole table)");
    PrintRow("one card: CPU per move", Format("%.1f us", libOne.microsecondsPerMove));
    PrintRow("  pixels repainted per move", Format("%.0f px", libOne.pixelsPerMove),
             Format("%.0f px", window2), Format("%.3f", libOne.pixelsPerMove / window2));
    PrintRow("13-card stack: CPU per move", Format("%.1f us", libThirteen.microsecondsPerMove));
    PrintRow("  pixels repainted per move", Format("%.0f px", libThirteen.pixelsPerMove),
             Format("%.0f px", window2), Format("%.3f", libThirteen.pixelsPerMove / window2));
    return 0;
}
