// Drag figures through a real X server, as a player's drag pays them: every
// move of the pointer goes from the server to the game, and every repaint
// goes back to the server.
//
//   xdrag_benchmark GAME FLOOR [SERVER_PID]
//
// Starts GAME on DISPLAY, waits for its window to be mapped, and moves the
// real pointer with the XTest extension: a press on a card, sweeps corner to
// corner of the window, and a release on bare table, where the card goes
// back. Processor time of all GAME's threads per 100 moves, beside the same
// moves with the button down over bare table and nothing carried. FLOOR is
// minimal_window, full-screen: the same moves over it show what the
// pointer's events cost any Qt program. Given the X server's process id, its
// processor time is printed beside.
//
// The deal is random, so the card is found in a picture of the window: the
// lowest card in the left quarter is the top card of one of the columns 1 to
// 4, which a fresh deal gives 7 cards each, at any scale of the table. A
// second picture, with the pointer over bare table at the end of the sweeps,
// tells whether the card came along.
//
// Prints figures; judges nothing.
#include "BenchX11.h"

#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using namespace bench;

constexpr int kMovesPerSweep = 100;
constexpr int kSweeps = 10;
constexpr int kMoveMilliseconds = 10; // a mouse reports about 100 times a second
constexpr int kSettleMilliseconds = 1000; // after the map: the first paint, and then some
constexpr int kLeftButton = 1;

struct Point {
    int x = -1;
    int y = -1;
};

// The game's window: its id, where its client area starts on the root
// window, and its size, all in the server's (device) pixels.
struct Client {
    Window window = 0;
    Point origin;
    int width = 0;
    int height = 0;
};

Client ClientArea(Display* display, Window window)
{
    XWindowAttributes attributes{};
    XGetWindowAttributes(display, window, &attributes);
    Client client{window, {}, attributes.width, attributes.height};
    Window child = 0;
    XTranslateCoordinates(display, window, DefaultRootWindow(display), 0, 0, &client.origin.x, &client.origin.y,
                          &child);
    return client;
}

// The window's pixels as the server holds them.
class Picture {
public:
    Picture(Display* display, const Client& client)
        : image_(XGetImage(display, client.window, 0, 0, client.width, client.height, AllPlanes, ZPixmap))
    {
    }
    ~Picture()
    {
        if (image_ != nullptr)
            XDestroyImage(image_);
    }
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    bool Valid() const { return image_ != nullptr; }
    unsigned long At(Point p) const { return XGetPixel(image_, p.x, p.y); }

private:
    XImage* image_;
};

// Bare table at any scale: near the bottom right corner, right of column 8
// and below the longest column of a fresh deal.
Point BareTable(const Client& c) { return {c.width - c.width / 32, c.height - c.height / 32}; }

// A point near the bottom of the lowest card in the left quarter of the
// window, the top card of a column; none when no card is there.
Point TopCard(const Picture& picture, const Client& c, unsigned long felt)
{
    int lowest = -1, left = 0, right = 0;
    for (int x = 0; x < c.width / 4; ++x) {
        int y = c.height - 1;
        while (y >= 0 && picture.At({x, y}) == felt)
            --y;
        if (y > lowest) {
            lowest = y;
            left = right = x;
        } else if (y == lowest && right == x - 1) {
            right = x;
        }
    }
    if (lowest < c.height / 8)
        return {};
    return {(left + right) / 2, lowest - 10};
}

// Where the pointer is after `i` of the moves of a sweep: corner to corner of
// the window below its menu bar, alternately one way and back, never twice at
// one place in a row.
Point SweepPoint(const Client& c, int sweep, int i)
{
    double f = static_cast<double>(i) / kMovesPerSweep;
    if (sweep % 2 == 1)
        f = 1 - f;
    const int left = c.width / 32, top = c.height / 8;
    const int right = c.width - c.width / 32, bottom = c.height - c.height / 32;
    return {static_cast<int>(left + f * (right - left)), static_cast<int>(top + f * (bottom - top))};
}

struct DragFigures {
    std::vector<double> gameSecondsPer100;
    std::vector<double> serverSecondsPer100;
    bool carried = false; // something not bare table under the pointer at the end
};

class Pointer {
public:
    Pointer(Display* display, const Client& client) : display_(display), client_(client) {}

    void MoveTo(Point p)
    {
        XTestFakeMotionEvent(display_, -1, client_.origin.x + p.x, client_.origin.y + p.y, CurrentTime);
        XSync(display_, False);
    }
    void Button(bool down)
    {
        XTestFakeButtonEvent(display_, kLeftButton, down ? True : False, CurrentTime);
        XSync(display_, False);
    }

private:
    Display* display_;
    const Client& client_;
};

// Presses at `grab`, sweeps the window kSweeps times, looks whether anything
// is carried over bare table, and releases there.
DragFigures Drag(Display* display, const Client& client, pid_t game, pid_t server, Point grab, unsigned long felt)
{
    Pointer pointer(display, client);
    pointer.MoveTo(grab);
    SleepMilliseconds(100);
    pointer.Button(true);
    SleepMilliseconds(100);
    DragFigures f;
    for (int sweep = 0; sweep < kSweeps; ++sweep) {
        const double gameBefore = ThreadsProcessorSeconds(game);
        const double serverBefore = server > 0 ? ThreadsProcessorSeconds(server) : 0;
        for (int i = 0; i < kMovesPerSweep; ++i) {
            pointer.MoveTo(SweepPoint(client, sweep, i));
            SleepMilliseconds(kMoveMilliseconds);
        }
        const double scale = 100.0 / kMovesPerSweep;
        f.gameSecondsPer100.push_back((ThreadsProcessorSeconds(game) - gameBefore) * scale);
        if (server > 0)
            f.serverSecondsPer100.push_back((ThreadsProcessorSeconds(server) - serverBefore) * scale);
    }
    const Point bare = BareTable(client);
    pointer.MoveTo(bare);
    SleepMilliseconds(300);
    Picture picture(display, client);
    f.carried = picture.Valid() && picture.At(bare) != felt;
    pointer.Button(false);
    SleepMilliseconds(300);
    return f;
}

std::string Seconds(double s) { return Format("%.4f s", s); }

std::string Milliseconds(const std::vector<double>& seconds)
{
    std::string out;
    for (double s : seconds)
        out += Format(" %.0f", s * 1e3);
    return out;
}

// Starts a program and waits until its window is mapped and painted; no
// client window when it puts up none.
Client StartAndShow(Server& server, pid_t& pid, const std::string& path, const std::string& argument = "")
{
    server.Drain();
    pid = StartProgram(path, argument);
    if (server.WaitForMap(pid, NowMilliseconds()) < 0) {
        std::fprintf(stderr, "xdrag_benchmark: %s put up no window\n", path.c_str());
        return {};
    }
    SleepMilliseconds(kSettleMilliseconds);
    return ClientArea(server.display(), server.Mapped());
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: xdrag_benchmark GAME FLOOR [SERVER_PID]\n");
        return 2;
    }
    const pid_t serverPid = argc > 3 ? static_cast<pid_t>(std::atoi(argv[3])) : 0;
    Server server("xdrag_benchmark");
    Display* display = server.display();
    int event = 0, error = 0, major = 0, minor = 0;
    if (!XTestQueryExtension(display, &event, &error, &major, &minor)) {
        std::fprintf(stderr, "xdrag_benchmark: the X server has no XTest extension\n");
        return 2;
    }

    pid_t game = 0;
    Client client = StartAndShow(server, game, argv[1]);
    Point grab;
    unsigned long felt = 0;
    if (client.window != 0) {
        Picture picture(display, client);
        if (picture.Valid()) {
            // No card reaches the window's right edge halfway down at any
            // scale. The table ends where that edge stops being felt: the
            // status line lies below it, and the drags stay above.
            felt = picture.At({client.width - 1, client.height / 2});
            int bottom = client.height / 2;
            while (bottom + 1 < client.height && picture.At({client.width - 1, bottom + 1}) == felt)
                ++bottom;
            client.height = bottom + 1;
            if (picture.At(BareTable(client)) == felt)
                grab = TopCard(picture, client, felt);
        }
        if (grab.x < 0)
            std::fprintf(stderr, "xdrag_benchmark: no card, or no bare table, found in the %dx%d window\n",
                         client.width, client.height);
    }
    if (grab.x < 0) {
        StopProgram(game);
        return 1;
    }
    const DragFigures card = Drag(display, client, game, serverPid, grab, felt);
    const DragFigures table = Drag(display, client, game, serverPid, BareTable(client), felt);
    StopProgram(game);

    // The same moves over a bare Qt window as large as the game's: what the
    // pointer's events cost any Qt program here.
    pid_t floor = 0;
    const Client floorClient = StartAndShow(server, floor, argv[2], "--full-screen");
    DragFigures bare;
    if (floorClient.window != 0) {
        Picture picture(display, floorClient);
        const unsigned long background = picture.Valid() ? picture.At(BareTable(floorClient)) : 0;
        bare = Drag(display, floorClient, floor, 0, BareTable(floorClient), background);
    }
    StopProgram(floor);

    // And over a bare Qt window that repaints a card-sized rectangle following
    // the pointer: what showing anything that follows the pointer costs.
    pid_t follower = 0;
    const Client followerClient = StartAndShow(server, follower, argv[2], "--full-screen-repaint");
    DragFigures repainted;
    if (followerClient.window != 0)
        repainted = Drag(display, followerClient, follower, 0, BareTable(followerClient), 0);
    StopProgram(follower);

    PrintTitle("Drag through the X server (Xvfb " + server.ScreenLabel() + ", XTest pointer events "
               + std::to_string(kMoveMilliseconds) + " ms apart, " + std::to_string(kSweeps)
               + " sweeps of 100 moves; baseline: button down over bare table, nothing carried)");
    const double m = Median(card.gameSecondsPer100), b = Median(table.gameSecondsPer100);
    PrintRow("one card: CPU per 100 moves, median", Seconds(m), Seconds(b), Ratio(m, b), "< 0.02 s",
             Verdict(m < 0.02));
    if (serverPid > 0) {
        const double sm = Median(card.serverSecondsPer100), sb = Median(table.serverSecondsPer100);
        PrintRow("  the X server's CPU per 100 moves, median", Seconds(sm), Seconds(sb), Ratio(sm, sb));
    }
    if (!bare.gameSecondsPer100.empty()) {
        const double f = Median(bare.gameSecondsPer100);
        PrintRow("  one card, beside the floor window full-screen", Seconds(m), Seconds(f), Ratio(m, f),
                 "<= 2.0 x baseline", Verdict(m <= 2.0 * f));
        PrintRow("  nothing carried, beside the floor window", Seconds(b), Seconds(f), Ratio(b, f));
    }
    if (!repainted.gameSecondsPer100.empty()) {
        const double r = Median(repainted.gameSecondsPer100);
        PrintRow("  one card, beside the floor repainting a card's rectangle", Seconds(m), Seconds(r), Ratio(m, r));
    }
    // Another process on the machine can slow a few sweeps several times
    // over; the fastest sweep of each is what the moves cost undisturbed.
    if (!bare.gameSecondsPer100.empty()) {
        const double fm = Minimum(card.gameSecondsPer100), ff = Minimum(bare.gameSecondsPer100);
        PrintRow("  fastest sweep, one card beside the floor window", Seconds(fm), Seconds(ff), Ratio(fm, ff),
                 "<= 2.0 x baseline", Verdict(fm <= 2.0 * ff));
        if (!repainted.gameSecondsPer100.empty()) {
            const double fr = Minimum(repainted.gameSecondsPer100);
            PrintRow("  fastest sweep, one card beside the repainting floor", Seconds(fm), Seconds(fr), Ratio(fm, fr));
        }
    }
    PrintRow("  a card followed the pointer / nothing did", card.carried ? "yes" : "NO",
             table.carried ? "NO" : "yes");
    std::printf("  pressed at %d,%d of the %dx%d window\n", grab.x, grab.y, client.width, client.height);
    std::printf("  sweeps, ms per 100 moves: one card%s\n                            baseline%s\n"
                "                            floor%s\n                            repainting floor%s\n",
                Milliseconds(card.gameSecondsPer100).c_str(), Milliseconds(table.gameSecondsPer100).c_str(),
                Milliseconds(bare.gameSecondsPer100).c_str(), Milliseconds(repainted.gameSecondsPer100).c_str());
    return card.carried && !table.carried ? 0 : 1;
}
