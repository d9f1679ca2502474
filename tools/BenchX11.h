#pragma once

// What the benchmarks on a real X server share: starting a program, hearing
// from the server when its window is mapped, and reading its processor time
// and memory from /proc.

#include "BenchTable.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

namespace bench {

inline double NowMilliseconds() { return 1e3 * ClockSeconds(CLOCK_MONOTONIC); }

inline void SleepMilliseconds(int ms)
{
    timespec t{ms / 1000, (ms % 1000) * 1000000L};
    while (nanosleep(&t, &t) != 0) {
    }
}

// A window can vanish between its MapNotify and our question about it.
inline int IgnoreXError(Display*, XErrorEvent*) { return 0; }

class Server {
public:
    explicit Server(const char* who)
    {
        display_ = XOpenDisplay(nullptr);
        if (display_ == nullptr) {
            std::fprintf(stderr, "%s: cannot open DISPLAY\n", who);
            std::exit(2);
        }
        XSetErrorHandler(IgnoreXError);
        root_ = DefaultRootWindow(display_);
        pidAtom_ = XInternAtom(display_, "_NET_WM_PID", False);
        XSelectInput(display_, root_, SubstructureNotifyMask);
        XSync(display_, False);
    }
    ~Server() { XCloseDisplay(display_); }
    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;

    Display* display() const { return display_; }

    // The screen's size, and the scale Qt programs are told to draw at when
    // it is not 1: "3840x2160, device pixel ratio 2".
    std::string ScreenLabel() const
    {
        const int screen = DefaultScreen(display_);
        std::string label = std::to_string(DisplayWidth(display_, screen)) + "x"
            + std::to_string(DisplayHeight(display_, screen));
        const char* scale = std::getenv("QT_SCALE_FACTOR");
        if (scale != nullptr && *scale != '\0' && std::string(scale) != "1")
            label += std::string(", device pixel ratio ") + scale;
        return label;
    }

    // The window the last WaitForMap heard of.
    Window Mapped() const { return mapped_; }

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
        constexpr double kTimeoutMilliseconds = 20000;
        pollfd fd{ConnectionNumber(display_), POLLIN, 0};
        for (;;) {
            while (XPending(display_) > 0) {
                XEvent event;
                XNextEvent(display_, &event);
                // Under a window manager the program's window is put in a
                // frame first; the frame's map is what shows it.
                if (event.type == ReparentNotify && event.xreparent.parent != root_
                    && WindowPid(event.xreparent.window) == pid) {
                    client_ = event.xreparent.window;
                    frame_ = TopLevelOf(event.xreparent.parent);
                }
                if (event.type == MapNotify && event.xmap.event == root_
                    && ((frame_ != 0 && event.xmap.window == frame_) || WindowPid(event.xmap.window) == pid)) {
                    mapped_ = event.xmap.window == frame_ ? client_ : event.xmap.window;
                    client_ = frame_ = 0;
                    return NowMilliseconds() - start;
                }
            }
            int status = 0;
            if (waitpid(pid, &status, WNOHANG) == pid)
                return -1;
            double left = kTimeoutMilliseconds - (NowMilliseconds() - start);
            if (left <= 0)
                return -1;
            poll(&fd, 1, static_cast<int>(std::min(left, 100.0)));
        }
    }

private:
    // The child of the root that holds window: a window manager's frame.
    Window TopLevelOf(Window window)
    {
        for (;;) {
            Window root = 0, parent = 0;
            Window* children = nullptr;
            unsigned int count = 0;
            if (XQueryTree(display_, window, &root, &parent, &children, &count) == 0)
                return window;
            if (children != nullptr)
                XFree(children);
            if (parent == root_ || parent == 0)
                return window;
            window = parent;
        }
    }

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
    Window client_ = 0;
    Window frame_ = 0;
    Window root_ = 0;
    Atom pidAtom_ = 0;
    Window mapped_ = 0;
};

// Starts `path`, with one argument unless it is empty.
inline pid_t StartProgram(const std::string& path, const std::string& argument = "")
{
    pid_t pid = fork();
    if (pid == 0) {
        if (argument.empty())
            execl(path.c_str(), path.c_str(), static_cast<char*>(nullptr));
        else
            execl(path.c_str(), path.c_str(), argument.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    return pid;
}

inline void StopProgram(pid_t pid)
{
    kill(pid, SIGTERM);
    int status = 0;
    waitpid(pid, &status, 0);
}

// A field of /proc/PID/status in kB.
inline long StatusKiB(pid_t pid, const std::string& field)
{
    std::ifstream in("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind(field + ":", 0) == 0)
            return std::strtol(line.c_str() + field.size() + 1, nullptr, 10);
    }
    return -1;
}

// utime + stime of /proc/PID/stat, in seconds: every thread, even those that
// have ended, but only to the clock tick (10 ms).
inline double ProcessorSeconds(pid_t pid)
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

// The scheduler's processor time of every living thread of `pid`, to the
// nanosecond: a Qt program on X reads the server's events in a thread of its
// own, so the main thread alone would leave part of the cost out.
inline double ThreadsProcessorSeconds(pid_t pid)
{
    namespace fs = std::filesystem;
    std::error_code error;
    double seconds = 0;
    for (const auto& task : fs::directory_iterator("/proc/" + std::to_string(pid) + "/task", error)) {
        std::ifstream in(task.path() / "schedstat");
        unsigned long long nanoseconds = 0;
        if (in >> nanoseconds)
            seconds += static_cast<double>(nanoseconds) / 1e9;
    }
    return seconds;
}

} // namespace bench
