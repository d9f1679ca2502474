// Draws every card picture onto one sheet on the table's colour, so the art
// can be judged by eye: the four suits, the extra faces and jokers, the backs
// and the slot marks, then columns of overlapping cards as the table shows
// them. Prints how long rendering took.
//
//   card_gallery [out.png] [device pixel ratio]
#include "BenchTable.h"

#include "cardlib/CardArt.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <vector>

using namespace quorvel;

namespace {

constexpr int kMargin = 12;
constexpr int kPitchX = 80;
constexpr int kPitchY = 106;
constexpr int kStep = 16;

double threadMilliseconds() { return bench::ClockSeconds(CLOCK_THREAD_CPUTIME_ID) * 1e3; }

// Processor time rather than wall time: the figures then hold on a busy machine.
double millisecondsFor(const std::function<void()>& work)
{
    double start = threadMilliseconds();
    work();
    return threadMilliseconds() - start;
}

} // namespace

int main(int argc, char** argv)
{
    if (std::getenv("QT_QPA_PLATFORM") == nullptr)
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QGuiApplication app(argc, argv);
    const char* path = argc > 1 ? argv[1] : "card_gallery.png";
    qreal dpr = argc > 2 ? std::atof(argv[2]) : 1.0;
    if (dpr <= 0) {
        std::fprintf(stderr, "device pixel ratio must be positive\n");
        return 2;
    }

    // What start-up draws: the deck, the jokers and the two slot marks. The
    // very first picture also loads the fonts and builds the suit shapes.
    auto startUpSet = [&] {
        for (int id = 1; id <= 52; ++id)
            RenderCardFace(id, dpr);
        RenderCardFace(110, dpr);
        RenderCardFace(111, dpr);
        RenderSymbol(1, dpr);
        RenderSymbol(3, dpr);
    };
    double setUp = millisecondsFor([&] { RenderCardFace(13, dpr); });
    double first = millisecondsFor(startUpSet);
    double again = millisecondsFor(startUpSet);
    std::printf("at %.2gx: first picture (fonts, shapes) %.1f ms; 56 start-up pictures %.1f ms, again %.1f ms (processor time)\n",
                dpr, setUp, first, again);

    const int columns = 13;
    const int stripHeight = 96 + 12 * kStep;
    QSize logical(2 * kMargin + columns * kPitchX - (kPitchX - 71), 2 * kMargin + 6 * kPitchY + stripHeight);
    QImage sheet(logical * dpr, QImage::Format_ARGB32_Premultiplied);
    sheet.setDevicePixelRatio(dpr);
    sheet.fill(QColor(0x40, 0x40, 0x40));
    QPainter p(&sheet);
    auto place = [&](const QImage& picture, int column, int y) {
        if (picture.isNull()) {
            std::fprintf(stderr, "missing picture at column %d, y %d\n", column, y);
            return;
        }
        p.drawImage(QPointF(kMargin + column * kPitchX, y), picture);
    };

    for (int suit = 1; suit <= 4; ++suit)
        for (int value = 1; value <= 13; ++value)
            place(RenderCardFace(13 * (suit - 1) + value, dpr), value - 1, kMargin + (suit - 1) * kPitchY);
    int row = kMargin + 4 * kPitchY;
    for (int id = 53; id <= 61; ++id)
        place(RenderCardFace(id, dpr), id - 53, row);
    place(RenderCardFace(110, dpr), 10, row);
    place(RenderCardFace(111, dpr), 11, row);
    row += kPitchY;
    for (int design = 1; design <= 4; ++design)
        place(RenderCardBack(design, dpr), design - 1, row);
    for (int symbol = 1; symbol <= 3; ++symbol)
        place(RenderSymbol(symbol, dpr), 4 + symbol, row);

    // Columns as the table lays them, each card 16 pixels below the one it
    // covers: one suit from king down per column, then alternating runs.
    row += kPitchY;
    std::vector<std::vector<int>> piles;
    for (int suit = 1; suit <= 4; ++suit) {
        std::vector<int> pile;
        for (int value = 13; value >= 1; --value)
            pile.push_back(13 * (suit - 1) + value);
        piles.push_back(pile);
    }
    for (int start = 0; start < 4; ++start) {
        std::vector<int> pile;
        for (int value = 13; value >= 1; --value) {
            int suit = (start + value) % 4 + 1;
            pile.push_back(13 * (suit - 1) + value);
        }
        piles.push_back(pile);
    }
    for (int column = 0; column < static_cast<int>(piles.size()); ++column)
        for (int i = 0; i < static_cast<int>(piles[column].size()); ++i)
            place(RenderCardFace(piles[column][i], dpr), column, row + i * kStep);
    // Free cells and foundations as on the table, some empty, some taken.
    place(RenderSymbol(3, dpr), 9, row);
    place(RenderCardFace(23, dpr), 10, row);
    place(RenderSymbol(1, dpr), 11, row);
    place(RenderCardFace(39, dpr), 12, row);
    place(RenderCardFace(110, dpr), 9, row + kPitchY + 20);
    place(RenderCardFace(111, dpr), 11, row + kPitchY + 20);
    p.end();

    if (!sheet.save(QString::fromLocal8Bit(path))) {
        std::fprintf(stderr, "could not write %s\n", path);
        return 1;
    }
    std::printf("wrote %s (%dx%d)\n", path, sheet.width(), sheet.height());
    return 0;
}
