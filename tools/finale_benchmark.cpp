// Celebration figures on the real card library and a 1920 x 1080 surface: the
// processor time of one rows pass (488 drawing calls) and the scatter passes
// drawn in a second, each pass painted as the window paints what it changed,
// beside a baseline that draws the same kept pictures at the same places
// straight onto an image, the least a pass could cost. Then the memory an
// hour of celebration keeps: the scatter's passes of an hour at the window's
// pace, painted as they come, against its first minute's.
//
// The game runs its own celebration on a won table; the window system here counts
// the passes (each ends in one DoEvents) and ends the celebration after
// enough of them, as a Deal would, and never waits for a frame.
//
// Then the real window celebrates for a few seconds of wall time in each
// style, at its own frame pace, and the process's processor time is given per
// second of wall time, as a share of one core: what a player's machine spends
// while the celebration waits for Deal.
//
// Prints figures; judges nothing.
#include "BenchTable.h"

#include "cardlib/CardArt.h"
#include "cardlib/CardTable.h"
#include "cardlib/TableSurface.h"
#include "shell/Finale.h"
#include "shell/qt/Cards.h"
#include "shell/qt/TableWidget.h"
#include "support/LayPosition.h"
#include "support/StateAccess.h"
#include "support/Positions.h"
#include "table/Game.h"
#include "table/Geometry.h"
#include "table/Random.h"

#include <QAction>
#include <QApplication>
#include <QTimer>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <string>
#include <vector>

using namespace quorvel;

namespace {

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;
constexpr int kRowsPasses = 60;
constexpr double kScatterSeconds = 1.0;
// The first half second of a window's celebration renders its pictures and is
// left out.
constexpr int kSettleMs = 500;
constexpr int kWindowSeconds = 4;

double ThreadSeconds() { return bench::ClockSeconds(CLOCK_THREAD_CPUTIME_ID); }

// The process's resident memory now, in MiB.
double ResidentMiB()
{
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == "VmRSS:") {
            double kib = 0;
            status >> kib;
            return kib / 1024;
        }
        status.ignore(1 << 16, '\n');
    }
    return 0;
}

// Ends the celebration once `stop` says so; notes the processor time at the
// end of every pass. Each pass ends with what it changed painted, as the
// window paints it.
class CountingWindowSystem final : public WindowSystem {
public:
    explicit CountingWindowSystem(TableSurface& surface)
        : surface_(surface)
        , frame_(QSize(kWidth, kHeight), QImage::Format_ARGB32_Premultiplied)
    {
        surface_.SetChangedHandler([this](const QRect& area) { changed_ = changed_.united(area); });
    }

    Celebration* celebration = nullptr;
    std::function<bool(int passes)> stop;
    std::vector<double> passEnds;

    MsgAnswer MsgBox(const std::string&, MsgButtons, const std::string&) override { return MsgAnswer::Ok; }
    void DoEvents() override
    {
        const QRect pixels = surface_.DeviceRect(changed_);
        surface_.Paint(frame_, QPoint(0, 0), pixels);
        changed_ = QRect();
        // As if something had drawn over the rows picture, so that every pass
        // draws it again: these figures are what drawing a pass costs.
        surface_.Changed(QRect());
        passEnds.push_back(ThreadSeconds());
        if (stop(static_cast<int>(passEnds.size())))
            celebration->End();
    }
    void Cls() override { surface_.Clear(); }
    int ScaleWidth() const override { return kWidth; }
    int ScaleHeight() const override { return kHeight; }
    void SizeToScreen() override {}
    void WaitForNextFrame() override {}
    std::uint64_t TableChanges() const override { return surface_.Changes(); }
    void End() override { std::exit(0); }

private:
    TableSurface& surface_;
    QImage frame_;
    QRect changed_;
};

std::vector<double> Durations(double start, const std::vector<double>& ends)
{
    std::vector<double> d;
    for (double end : ends) {
        d.push_back(end - start);
        start = end;
    }
    return d;
}

// The rows pass's drawing, every picture already rendered, straight onto an
// image with nothing of the library's around it.
double RowsBaselineSeconds(QImage& image, CardArt& art)
{
    std::vector<double> passes;
    for (int n = 0; n < kRowsPasses; ++n) {
        double start = ThreadSeconds();
        for (int i = 1; i <= 4; ++i) {
            for (int k = 1; k <= 61; ++k)
                art.Get(CardArt::Kind::Face, k, 1.0).DrawOn(image, QPoint(12 * (k - 1), 96 * i + 5));
            int backY = RoundHalfEven(101 * (i + 0.5));
            for (int k = 61; k >= 1; --k)
                art.Get(CardArt::Kind::Back, i, 1.0).DrawOn(image, QPoint(12 * (k - 1), backY));
        }
        passes.push_back(ThreadSeconds() - start);
    }
    return bench::Median(passes);
}

// Scatter passes a second, each picture drawn straight onto the image: the
// same random places and faces.
double ScatterBaselinePerSecond(QImage& image, CardArt& art, Random& rnd)
{
    long passes = 0;
    double start = ThreadSeconds();
    while (ThreadSeconds() - start < kScatterSeconds) {
        int card = static_cast<int>(std::floor(52 * rnd.Rnd())) + 1;
        int x = static_cast<int>(std::floor((kWidth - 70) * rnd.Rnd() + 1));
        int y = static_cast<int>(std::floor((kHeight - 191) * rnd.Rnd() + 96));
        art.Get(CardArt::Kind::Face, card, 1.0).DrawOn(image, QPoint(x, y));
        ++passes;
    }
    return passes / (ThreadSeconds() - start);
}

struct WindowCelebration {
    QSize table;
    double coreShare = 0;        // processor seconds per wall second
    double changesPerSecond = 0; // drawing calls that reached the table
};

// The real window, won, celebrating in the given style until a Deal chosen
// from its menu after a few seconds.
WindowCelebration CelebrateInWindow(Int16 style)
{
    Cards window;
    window.resize(kWidth, kHeight);
    window.show();
    QCoreApplication::processEvents();
    Game& game = window.game();
    testing::LayPosition(game, window.cardlib(), testing::WonPosition());
    testing::StateAccess::FinaleStyle(window.celebration()) = style;

    WindowCelebration result;
    result.table = window.table().size();
    double wall = 0;
    double cpu = 0;
    std::uint64_t changes = 0;
    QTimer::singleShot(kSettleMs, &window, [&] {
        wall = bench::ClockSeconds(CLOCK_MONOTONIC);
        cpu = bench::ClockSeconds(CLOCK_PROCESS_CPUTIME_ID);
        changes = window.surface().Changes();
    });
    QTimer::singleShot(kSettleMs + kWindowSeconds * 1000, &window, [&] {
        const double seconds = bench::ClockSeconds(CLOCK_MONOTONIC) - wall;
        result.coreShare = (bench::ClockSeconds(CLOCK_PROCESS_CPUTIME_ID) - cpu) / seconds;
        result.changesPerSecond = static_cast<double>(window.surface().Changes() - changes) / seconds;
        window.mnuDeal->trigger();
    });
    window.celebration().Run(game);
    return result;
}

} // namespace

int main(int argc, char** argv)
{
    bench::OffscreenUnlessSet();
    QApplication app(argc, argv);
    using namespace bench;

    TableSurface surface;
    surface.Resize(QSize(kWidth, kHeight));
    CardTable lib;
    CountingWindowSystem windows(surface);
    TimeSeededRandom random;
    Game game(lib, windows, random, &surface);
    Celebration celebration;
    windows.celebration = &celebration;
    if (lib.InitializeDeck(&surface) == 0)
        return 1;
    testing::LayPosition(game, lib, testing::WonPosition());

    // Rows: the first pass renders the celebration's extra faces and the backs.
    testing::StateAccess::FinaleStyle(celebration) = kSet;
    windows.stop = [](int passes) { return passes >= kRowsPasses; };
    double start = ThreadSeconds();
    celebration.Run(game);
    std::vector<double> rows = Durations(start, windows.passEnds);
    double firstRows = rows.front();
    rows.erase(rows.begin());
    const double rowsMedian = Median(rows);

    // Scatter: as many passes as a second of processor time allows.
    windows.passEnds.clear();
    double scatterStart = ThreadSeconds();
    windows.stop = [scatterStart](int) { return ThreadSeconds() - scatterStart >= kScatterSeconds; };
    celebration.Run(game);
    const double scatterPerSecond = windows.passEnds.size() / (windows.passEnds.back() - scatterStart);

    // An hour of the scatter at 40 cards a second, the window's pace.
    constexpr int kPerMinute = 40 * 60;
    testing::StateAccess::FinaleStyle(celebration) = kClear;
    windows.passEnds.clear();
    double minuteMiB = 0;
    std::size_t minuteImprints = 0;
    windows.stop = [&](int passes) {
        if (passes == kPerMinute) {
            minuteMiB = ResidentMiB();
            minuteImprints = surface.Imprints().size();
        }
        return passes >= 60 * kPerMinute;
    };
    celebration.Run(game);
    const double hourMiB = ResidentMiB();
    const std::size_t hourImprints = surface.Imprints().size();

    CardArt art;
    QImage image(QSize(kWidth, kHeight), QImage::Format_ARGB32_Premultiplied);
    const double rowsBase = RowsBaselineSeconds(image, art);
    const double scatterBase = ScatterBaselinePerSecond(image, art, random);

    PrintTitle("Celebration on the card library, surface 1920x1080, processor time (baseline: the same "
               "kept pictures drawn straight onto the image)");
    PrintRow("rows pass (488 drawing calls), median of " + std::to_string(rows.size()),
             Format("%.2f ms", rowsMedian * 1e3), Format("%.2f ms", rowsBase * 1e3), Ratio(rowsMedian, rowsBase),
             "< 8 ms", Verdict(rowsMedian * 1e3 < 8));
    PrintRow("  first rows pass, rendering its pictures", Format("%.2f ms", firstRows * 1e3));
    PrintRow("scatter passes per second", Format("%.0f", scatterPerSecond), Format("%.0f", scatterBase),
             Ratio(scatterPerSecond, scatterBase));
    PrintTitle("An hour of the scatter (144000 passes, each painted), resident memory (baseline: after its "
               "first minute)");
    PrintRow("resident memory after the hour", Format("%.1f MiB", hourMiB), Format("%.1f MiB", minuteMiB),
             Format("%+.1f MiB", hourMiB - minuteMiB), "within 2 MiB", Verdict(hourMiB - minuteMiB <= 2));
    PrintRow("  imprints kept (after the first minute)", Format("%.0f", static_cast<double>(hourImprints)),
             Format("%.0f", static_cast<double>(minuteImprints)));

    const WindowCelebration scatter = CelebrateInWindow(kClear);
    const WindowCelebration rowsShown = CelebrateInWindow(kSet);
    PrintTitle("Celebration in the real window, table " + std::to_string(scatter.table.width()) + "x"
               + std::to_string(scatter.table.height()) + ", " + QGuiApplication::platformName().toStdString()
               + ", " + std::to_string(kWindowSeconds)
               + " s of wall time each: processor time of the process per wall second");
    PrintRow("scatter, share of one core", Format("%.1f %%", scatter.coreShare * 100), "", "", "< 5 %",
             Verdict(scatter.coreShare < 0.05));
    PrintRow("  cards laid per second", Format("%.1f", scatter.changesPerSecond), "", "", "30 to 40",
             Verdict(scatter.changesPerSecond >= 30 && scatter.changesPerSecond <= 40));
    PrintRow("rows, share of one core", Format("%.1f %%", rowsShown.coreShare * 100), "", "", "< 5 %",
             Verdict(rowsShown.coreShare < 0.05));
    PrintRow("  drawing calls per second once drawn", Format("%.1f", rowsShown.changesPerSecond));
    return 0;
}
