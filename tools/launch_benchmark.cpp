// Start-up, memory and idle figures of a program on a real X server, beside
// the same figures of a minimal Qt Widgets window (the floor):
//
//   launch_benchmark GAME FLOOR [runs]
//
// FLOOR is minimal_window; it is also launched with --full-screen, a window
// as large as the game's, to show what the window's size alone costs.
//
// Needs DISPLAY (an Xvfb of 1920 x 1080 in `make bench`). Launch to map is
// timed from just before the fork to the MapNotify of a top-level window whose
// _NET_WM_PID is the child's: the server tells us, nothing polls. Peak memory
// is VmHWM once the window is mapped and has had time to paint; idle is the
// processor time the program uses over 5 s of no input at all.
#include "BenchTable.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr int kSettleMilliseconds = 1000; // after the map: the first paint, and then some
constexpr int kIdleSeconds = 5;
constexpr int kMapTimeoutMilliseconds = 20000;

double NowMilliseconds() { return 1e3 * bench::ClockSeconds(CLOCK_MONOTONIC); }

void SleepMilliseconds(int ms)
{
    timespec t{ms / 1000, (ms % 1000) * 1000000L};
    while (nanosleep(&t, &t) != 0) {
    }
}

// A window can vanish between its MapNotify and our question about it.
int IgnoreXError(Display*, XErrorEvent*) { return 0; }

class Server {
public:
    Server()
    {
        display_ = XOpenDisplay(nullptr);
        if (display_ == nullptr) {
            std::fprintf(stderr, "launch_benchmark: cannot open DISPLAY\n");
            std::exit(2);
        }
        XSetErrorHandler(IgnoreXError);
        root_ = DefaultRootWindow(display_);
        pidAtom_ = XInternAtom(display_, "_NET_WM_PID", False);
        XSelectInput(display_, root_, SubstructureNotifyMask);
        XSync(display_, False);
    }
    ~Server() { XCloseDisplay(display_); }

    void Drain()
    {
        XSync(display_, False);
        XEvent event;
        while (XPending(display_) > 0)
            XNextEvent(display_, &event);
    }

    // Milliseconds from `start` until a top-level window of `pid` is mapped;
    // negative when the child ends or nothing is mapped in time.
    double WaitForMap(pid_t pid, double start)
    {
        pollfd fd{ConnectionNumber(display_), POLLIN, 0};
        for (;;) {
            while (XPending(display_) > 0) {
                XEvent event;
                XNextEvent(display_, &event);
                if (event.type == MapNotify && event.xmap.event == root_ && WindowPid(event.xmap.window) == pid)
                    return NowMilliseconds() - start;
            }
            int status = 0;
            if (waitpid(pid, &status, WNOHANG) == pid)
                return -1;
            double left = kMapTimeoutMilliseconds - (NowMilliseconds() - start);
            if (left <= 0)
                return -1;
            poll(&fd, 1, static_cast<int>(std::min(left, 100.0)));
        }
    }

private:
    long WindowPid(Window window)
    {
        Atom type = None;
        int format = 0;
        unsigned long items = 0, after = 0;
        unsigned char* data = nullptr;
        long pid = -1;
        if (XGetWindowProperty(display_, window, pidAtom_, 0, 1, False, XA_CARDINAL, &type, &format, &items, &after,
                               &data)
                == Success
            && data != nullptr) {
            if (type == XA_CARDINAL && format == 32 && items == 1)
                pid = *reinterpret_cast<unsigned long*>(data);
            XFree(data);
        }
        return pid;
    }

    Display* display_ = nullptr;
    Window root_ = 0;
    Atom pidAtom_ = 0;
};

// A field of /proc/PID/status in kB.
long StatusKiB(pid_t pid, const std::string& field)
{
    std::ifstream in("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind(field + ":", 0) == 0)
            return std::strtol(line.c_str() + field.size() + 1, nullptr, 10);
    }
    return -1;
}

// utime + stime of /proc/PID/stat, in seconds.
double ProcessorSeconds(pid_t pid)
{
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The command name is in parentheses and may hold spaces; fields go on after the last ')'.
    std::istringstream rest(text.substr(text.rfind(')') + 2));
    std::string field;
    unsigned long long utime = 0, stime = 0;
    for (int i = 3; i <= 15 && rest >> field; ++i) {
        if (i == 14)
            utime = std::stoull(field);
        if (i == 15)
            stime = std::stoull(field);
    }
    return static_cast<double>(utime + stime) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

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
    pid_t pid = fork();
    if (pid == 0) {
        const char* path = program.path.c_str();
        if (program.argument.empty())
            execl(path, path, static_cast<char*>(nullptr));
        else
            execl(path, path, program.argument.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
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
    kill(pid, SIGTERM);
    int status = 0;
    waitpid(pid, &status, 0);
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

    Server server;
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
    PrintTitle("Start-up under Xvfb 1920x1080, " + std::to_string(runs)
               + " launches each, taking turns (baseline: minimal Qt Widgets window)");
    double gm = Median(g.map), fm = Median(f.map), fullm = Median(full.map);
    PrintRow("launch to window mapped, median", Format("%.1f ms", gm), Format("%.1f ms", fm), Ratio(gm, fm),
             "<= 1.15 x baseline", Verdict(gm <= 1.15 * fm));
    PrintRow("  fastest launch", Format("%.1f ms", Minimum(g.map)), Format("%.1f ms", Minimum(f.map)),
             Ratio(Minimum(g.map), Minimum(f.map)));
    PrintRow("  median, baseline window full-screen", Format("%.1f ms", gm), Format("%.1f ms", fullm),
             Ratio(gm, fullm));
    double gp = Median(g.peak), fp = Median(f.peak), fullp = Median(full.peak);
    PrintRow("peak RSS (VmHWM) 1 s after the map, median", Format("%.1f MiB", gp), Format("%.1f MiB", fp),
             Ratio(gp, fp), "< 40 MiB", Verdict(gp < 40));
    PrintRow("  baseline window full-screen", Format("%.1f MiB", gp), Format("%.1f MiB", fullp), Ratio(gp, fullp));
    PrintRow("processor time in 5 s idle, table dealt", Format("%.2f s", gameIdle.idleSeconds),
             Format("%.2f s", floorIdle.idleSeconds), "", "0 s", Verdict(gameIdle.idleSeconds == 0));
    std::printf("  launches, ms: quorvel%s\n                baseline%s\n                full-screen baseline%s\n",
                Runs(g.map).c_str(), Runs(f.map).c_str(), Runs(full.map).c_str());
    return 0;
}
