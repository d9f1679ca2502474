// Start-up, memory and idle figures of a program on a real X server, beside
// the same figures of a minimal Qt Widgets window (the floor):
//
//   launch_benchmark GAME FLOOR [runs]
//
// FLOOR is minimal_window; it is also launched with --full-screen, a window
// as large as the game's, to show what the window's size alone costs.
//
// Needs DISPLAY: in `make bench` an Xvfb of 1920 x 1080, then one of
// 3840 x 2160 with QT_SCALE_FACTOR=2, which both programs inherit. Launch to
// map is timed from just before the fork to the MapNotify of a top-level
// window whose _NET_WM_PID is the child's: the server tells us, nothing
// polls. Peak memory is VmHWM once the window is mapped and has had time to
// paint; idle is the processor time the program uses over 5 s of no input at
// all.
#include "BenchX11.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using bench::NowMilliseconds;
using bench::ProcessorSeconds;
using bench::Server;
using bench::SleepMilliseconds;
using bench::StatusKiB;

constexpr int kSettleMilliseconds = 1000; // after the map: the first paint, and then some
constexpr int kIdleSeconds = 5;

struct Launch {
    double mapMilliseconds = -1;
    double peakMiB = -1;
    double idleSeconds = -1;
};

struct Program {
    std::string path;
    std::string argument; // one, or none when empty
};

Launch LaunchOnce(Server& server, const Program& program, bool idle)
{
    Launch launch;
    server.Drain();
    double start = NowMilliseconds();
    pid_t pid = bench::StartProgram(program.path, program.argument);
    launch.mapMilliseconds = server.WaitForMap(pid, start);
    if (launch.mapMilliseconds >= 0) {
        SleepMilliseconds(kSettleMilliseconds);
        launch.peakMiB = StatusKiB(pid, "VmHWM") / 1024.0;
        if (idle) {
            double before = ProcessorSeconds(pid);
            SleepMilliseconds(kIdleSeconds * 1000);
            launch.idleSeconds = ProcessorSeconds(pid) - before;
        }
    } else {
        std::fprintf(stderr, "launch_benchmark: %s put up no window\n", program.path.c_str());
    }
    bench::StopProgram(pid);
    return launch;
}

std::string Runs(const std::vector<double>& values)
{
    std::string out;
    for (double v : values)
        out += bench::Format(" %.0f", v);
    return out;
}

struct Figures {
    std::vector<double> map;
    std::vector<double> peak;
    void Add(const Launch& l)
    {
        if (l.mapMilliseconds < 0)
            return;
        map.push_back(l.mapMilliseconds);
        peak.push_back(l.peakMiB);
    }
};

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: launch_benchmark GAME FLOOR [runs]\n");
        return 2;
    }
    const Program game{argv[1], ""};
    const Program floor{argv[2], ""};
    const Program fullFloor{argv[2], "--full-screen"};
    const int runs = argc > 3 ? std::max(1, std::atoi(argv[3])) : 10;

    Server server("launch_benchmark");
    // One launch of each first, unmeasured, so all start from warm file caches.
    for (const Program* p : {&floor, &fullFloor, &game})
        LaunchOnce(server, *p, false);

    // Taking turns, so a busy moment of the machine falls on each alike.
    Figures g, f, full;
    for (int i = 0; i < runs; ++i) {
        f.Add(LaunchOnce(server, floor, false));
        full.Add(LaunchOnce(server, fullFloor, false));
        g.Add(LaunchOnce(server, game, false));
    }
    Launch floorIdle = LaunchOnce(server, floor, true);
    Launch gameIdle = LaunchOnce(server, game, true);
    if (g.map.empty() || f.map.empty() || full.map.empty())
        return 1;

    using namespace bench;
    PrintTitle("Start-up under Xvfb " + server.ScreenLabel() + ", " + std::to_string(runs)
               + " launches each, taking turns (baseline: minimal Qt Widgets window)");
    double gm = Median(g.map), fm = Median(f.map), fullm = Median(full.map);
    PrintRow("launch to window mapped, median", Format("%.1f ms", gm), Format("%.1f ms", fm), Ratio(gm, fm),
             "<= 1.15 x baseline", Verdict(gm <= 1.15 * fm));
    PrintRow("  fastest launch", Format("%.1f ms", Minimum(g.map)), Format("%.1f ms", Minimum(f.map)),
             Ratio(Minimum(g.map), Minimum(f.map)));
    PrintRow("  median, baseline window full-screen", Format("%.1f ms", gm), Format("%.1f ms", fullm),
             Ratio(gm, fullm), "<= 1.25 x baseline", Verdict(gm <= 1.25 * fullm));
    double gp = Median(g.peak), fp = Median(f.peak), fullp = Median(full.peak);
    PrintRow("peak RSS (VmHWM) 1 s after the map, median", Format("%.1f MiB", gp), Format("%.1f MiB", fp),
             Ratio(gp, fp), "< 40 MiB", Verdict(gp < 40));
    PrintRow("  baseline window full-screen", Format("%.1f MiB", gp), Format("%.1f MiB", fullp), Ratio(gp, fullp),
             "<= 1.05 x baseline", Verdict(gp <= 1.05 * fullp));
    PrintRow("processor time in 5 s idle, table dealt", Format("%.2f s", gameIdle.idleSeconds),
             Format("%.2f s", floorIdle.idleSeconds), "", "0 s", Verdict(gameIdle.idleSeconds == 0));
    std::printf("  launches, ms: quorvel%s\n                baseline%s\n                full-screen baseline%s\n",
                Runs(g.map).c_str(), Runs(f.map).c_str(), Runs(full.map).c_str());
    return 0;
}
